#include "core/tracking/UploadQueue.h"

#include <algorithm>
#include <unordered_set>

#include "core/tracking/UploadRecords.h"
#include "frame/net/EncryUtil.h"
#include "frame/util/GameUtils.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

platform::DateTime Now() {
    return platform::DateTime::FromUnixMilliseconds(platform::TheClock().LocalMilliseconds());
}

}  // namespace

UploadQueue::UploadQueue(std::string fileName) : m_fileName(std::move(fileName)) {
    initData();
}

void UploadQueue::initData() {
    platform::DataFolder& files = platform::TheFiles();
    if (!files.Exists(m_fileName)) return;
    const std::string line = platform::Trim(files.Read(m_fileName).value_or(""));
    std::optional<Records> stored = SDKMiniJson::Deserialize<Records>(EncryUtil::DecrypData(line));
    if (!stored) return files.SetAside(m_fileName);

    m_records = std::move(*stored);
    const auto isSpent = [now = Now()](const Record& record) { return !record || !record->CanBeSent(now); };
    if (std::erase_if(m_records, isSpent) > 0) saveData();
}

void UploadQueue::saveData() const {
    platform::TheFiles().Write(m_fileName, [records = m_records, key = EncryUtil::PPPP(), iv = EncryUtil::VVVV()] {
        return EncryUtil::AesEncrypt(platform::ToJson(records).Dump(), key, iv).value() + "\n";
    });
}

void UploadQueue::Add(BISaveData record) {
    record.date = Now().Format();
    record.id = GameUtils::getuuId();
    m_records.push_back(std::make_shared<const BISaveData>(std::move(record)));
    saveData();
}

UploadQueue::Records UploadQueue::getData(std::size_t limit) const {
    return {m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(std::min(limit, m_records.size()))};
}

void UploadQueue::DeleteData(const Records& records) {
    std::unordered_set<std::string_view> ids;
    for (const Record& record : records) ids.insert(record->id);
    std::erase_if(m_records, [&ids](const Record& queued) { return ids.contains(queued->id); });
    saveData();
}

void UploadQueue::UpdateDataTimes(const Records& records) {
    for (const Record& record : records) {
        const auto queued = Find(record->id);
        if (queued == m_records.end()) continue;
        auto counted = std::make_shared<BISaveData>(**queued);
        ++counted->times;
        *queued = std::move(counted);
    }
    saveData();
}

void UploadQueue::Replace(const Record& record) {
    if (const auto queued = Find(record->id); queued != m_records.end()) *queued = record;
}

UploadQueue::Records::iterator UploadQueue::Find(const std::string& id) {
    return std::ranges::find_if(m_records, [&id](const Record& record) { return record->id == id; });
}

}  // namespace Torvane::SDK
