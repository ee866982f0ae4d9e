// The analytics queue's file, as the queue loads it at a start and then works on it: the file is one line of the
// transport cipher over a JSON list of records.
//
// The input is the deciphered list. It is stored enciphered, as the queue writes it, and then as it came. A queue that
// loads must hand out, count, replace and drop its records, write itself out, and load again to the same records,
// less those that counting has spent. Then the three queues of the uploader start from that file, once with a server
// that takes every batch and once with one that refuses them.

#include "core/login/LoginUserInfo.h"
#include "core/tracking/UploadDataManager.h"
#include "core/tracking/UploadQueue.h"
#include "core/tracking/UploadRecords.h"
#include "frame/net/EncryUtil.h"
#include "fuzz/FuzzGround.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"

using namespace Torvane::SDK;

namespace {

constexpr const char* kFile = "FuzzQueue.txt";
constexpr std::size_t kBatch = 3;

/// Of those that a queue loaded now would keep.
std::string IdsOf(const UploadQueue::Records& records) {
    const auto now = platform::DateTime::FromUnixMilliseconds(platform::TheClock().LocalMilliseconds());
    std::string ids;
    for (const UploadQueue::Record& record : records) {
        if (record->CanBeSent(now)) ids += record->id + '\n';
    }
    return ids;
}

void Load(const std::string& file) {
    platform::DataFolder& files = platform::TheFiles();
    files.Write(kFile, file);

    UploadQueue queue(kFile);
    const UploadQueue::Records all = queue.getData(SIZE_MAX);
    for (const UploadQueue::Record& record : all) {
        fuzz::Require(record != nullptr, "a queue holds an empty record");
        record->Row();
    }
    const UploadQueue::Records batch = queue.getData(kBatch);
    queue.UpdateDataTimes(batch);
    if (!batch.empty()) queue.Replace(batch.front());
    queue.DeleteData(queue.getData(1));
    const std::string kept = IdsOf(queue.getData(SIZE_MAX));

    fuzz::Require(files.Flush(), "the queue could not be written");
    const UploadQueue again(kFile);
    fuzz::Require(IdsOf(again.getData(SIZE_MAX)) == kept, "a saved queue does not load to the same records");
    files.Remove(kFile);
}

/// The uploader as a start after a sign-in finds it: it sends what the files hold, and an urgent event at once.
void Upload(fuzz::Ground& ground, const std::string& file, std::string_view answer) {
    ground.Restart();
    for (const char* table :
         {UploadDataManager::userInfoTable, UploadDataManager::userEventTable, UploadDataManager::userKeyEventTable}) {
        platform::TheFiles().Write(table, file);
    }
    ground.Answer({.status = 200, .body = EncryUtil::EntryData(answer)}, [] {
        LoginUserInfo::SetVRXState(SDKState::Success);
        UploadDataManager::Inst().UploadUserEvent("app_open", std::nullopt);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Ground& ground = fuzz::Ground::Get();
    ground.Restart();
    const std::string list(fuzz::BytesOf(data, size));
    Load(EncryUtil::EntryData(list) + "\n");
    Load(list);
    ground.EndInput();
    for (const char* answer : {R"({"code":0,"msg":"ok"})", R"({"code":1001,"msg":"refused"})"}) {
        Upload(ground, EncryUtil::EntryData(list) + "\n", answer);
    }
    return 0;
}
