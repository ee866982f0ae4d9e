#include "core/tracking/UploadDataManager.h"

#include <algorithm>
#include <limits>

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/ServerNet.h"
#include "core/server/StatRecords.h"
#include "core/tracking/UploadRecords.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/log/TvDebug.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

using Record = UploadQueue::Record;
using Records = UploadQueue::Records;

constexpr std::size_t kEventsPerBatch = 100;
constexpr float kKeyEventSeconds = 10;
constexpr float kRetrySeconds = 5;

/// All that differs between uploading events and uploading user info.
struct Table {
    const char* name;
    int version;
    void (*send)(const Send_BI_Data&, ServerNet::CodeReply);
    const char* successLog;
    const char* failureLog;
};

constexpr Table table_event{"ods_common_user_event_1", 12, &ServerNet::SendUserEvent,
                            "事件打点成功:", "打点失败,保存等待重新上传"};
constexpr Table table_info{"ods_common_user_base_info_1", 14, &ServerNet::SendUserInfo, "用户打点成功:", nullptr};

bool IsUserLoggedIn() {
    return LoginUserInfo::VRXState() == SDKState::Success;
}

bool CanSendEvents() {
    return HttpProcess::NetAvailable() && !(PhoneInfoWrapper::gaid().empty() && PhoneInfoWrapper::batid().empty());
}

bool IsUrgent(const std::string& eventName) {
    const std::optional<eventGameTrack> event = platform::ParseEnum<eventGameTrack>(eventName);
    return event == eventGameTrack::app_open || event == eventGameTrack::app_front || event == eventGameTrack::app_exit;
}

BISaveData EventRecord(const std::string& eventName, const std::optional<EventMap>& dic) {
    BISaveData record;
    record.userEvent = std::make_shared<ODS_User_Event>(packUserEvent(eventName, dic));
    return record;
}

/// An event may have been queued before the device's ids were known.
bool HasOldIds(const BISaveData& record) {
    const auto& event = record.userEvent;
    return event && (event->google_id != PhoneInfoWrapper::gaid() || event->bat_id != PhoneInfoWrapper::batid());
}

Record WithCurrentIds(const BISaveData& record) {
    auto event = std::make_shared<ODS_User_Event>(*record.userEvent);
    event->google_id = PhoneInfoWrapper::gaid();
    event->bat_id = PhoneInfoWrapper::batid();
    auto refreshed = std::make_shared<BISaveData>(record);
    refreshed->userEvent = std::move(event);
    return refreshed;
}

std::vector<std::string> RowsOf(UploadQueue& queue, const Records& batch) {
    const auto now = platform::DateTime::FromUnixMilliseconds(platform::TheClock().LocalMilliseconds());
    std::vector<std::string> rows;
    for (Record record : batch) {
        if (!record->CanBeSent(now)) continue;
        if (HasOldIds(*record)) {
            record = WithCurrentIds(*record);
            queue.Replace(record);
        }
        rows.push_back(record->Row());
    }
    return rows;
}

/// The records that can no longer be sent leave, or are counted, with the rest of their batch.
void SendBatch(UploadQueue& queue, Records batch, const Table& table) {
    if (batch.empty()) return;
    const std::vector<std::string> rows = RowsOf(queue, batch);
    if (rows.empty()) return queue.DeleteData(batch);

    const Send_BI_Data body{.tb = table.name, .version = table.version, .logs = platform::Join(rows, "\x02")};
    std::string successLine = TvDebug::EnableLog() ? table.successLog + platform::ToJson(body).Dump() : "";
    table.send(body, [&queue, &table, batch = std::move(batch), successLine = std::move(successLine)](int code) {
        if (code == 0) {
            queue.DeleteData(batch);
            if (!successLine.empty()) TvDebug::Log(successLine, ColorType::Statistics);
            return;
        }
        if (table.failureLog) TvDebug::Log(table.failureLog, ColorType::Statistics);
        queue.UpdateDataTimes(batch);
    });
}

void sendUpload(UploadQueue& queue) {
    if (CanSendEvents()) SendBatch(queue, queue.getData(kEventsPerBatch), table_event);
}

}  // namespace

UploadDataManager::UploadDataManager() {
    onUpload();
    OnUploadKeyEvent();
}

void UploadDataManager::UploadUserEvent(const std::string& eventName, const std::optional<EventMap>& dic) {
    m_userEventList.Add(EventRecord(eventName, dic));
    if (IsUrgent(eventName)) nowSendUpload(eventName);
}

void UploadDataManager::UploadUserKeyEvent(const std::string& eventName, const std::optional<EventMap>& dic) {
    m_userKeyEventList.Add(EventRecord(eventName, dic));
}

void UploadDataManager::UploadUserInfo(const std::string& userid) {
    BISaveData record;
    record.userInfo = std::make_shared<ODS_User_Info>(packUserInfo(userid));
    m_userInfoList.Add(std::move(record));
    uploadUserInfo();
}

void UploadDataManager::setTimerPeriod(int time) {
    m_perTime = std::max(time, 1);
}

void UploadDataManager::onUpload() {
    platform::Guard([this] {
        if (!IsUserLoggedIn()) return;
        sendUpload(m_userEventList);
        uploadUserInfo();
    });
    Wait(static_cast<float>(m_perTime), [this] { onUpload(); });
}

void UploadDataManager::OnUploadKeyEvent() {
    platform::Guard([this] {
        if (IsUserLoggedIn()) sendUpload(m_userKeyEventList);
    });
    Wait(kKeyEventSeconds, [this] { OnUploadKeyEvent(); });
}

void UploadDataManager::nowSendUpload(const std::string& eventName) {
    if (!CanSendEvents()) return Wait(kRetrySeconds, [this, eventName] { nowSendUpload(eventName); });
    Records batch = m_userEventList.getData(kEventsPerBatch);
    std::erase_if(
        batch, [&](const Record& record) { return !record->userEvent || record->userEvent->event_name != eventName; });
    SendBatch(m_userEventList, std::move(batch), table_event);
}

void UploadDataManager::uploadUserInfo() {
    SendBatch(m_userInfoList, m_userInfoList.getData(std::numeric_limits<std::size_t>::max()), table_info);
}

}  // namespace Torvane::SDK
