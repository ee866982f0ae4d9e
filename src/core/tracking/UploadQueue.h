#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Torvane::SDK {

struct BISaveData;

/// Records that wait for upload, oldest first, and the enciphered file that keeps them across runs.
///
/// A record is never changed, only replaced. So a change costs the frame a copy of the pointers, and the data folder's
/// thread writes out and enciphers that copy.
class UploadQueue {
public:
    using Record = std::shared_ptr<const BISaveData>;
    using Records = std::vector<Record>;

    /// Loads the file, without the records that can never be sent again. One that cannot be read is set aside.
    explicit UploadQueue(std::string fileName);

    /// Gives the record its date and id.
    void Add(BISaveData record);
    /// At most `limit` from the front.
    Records getData(std::size_t limit) const;

    // These find their records by id and pass over those that have left.

    void DeleteData(const Records& records);
    /// Counts a failed batch.
    void UpdateDataTimes(const Records& records);
    /// The file follows with the next change.
    void Replace(const Record& record);

private:
    void initData();
    void saveData() const;
    Records::iterator Find(const std::string& id);

    std::string m_fileName;
    Records m_records;
};

}  // namespace Torvane::SDK
