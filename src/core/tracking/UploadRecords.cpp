#include "core/tracking/UploadRecords.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/GameUtils.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

using platform::DateTime;
using platform::Json;
using Phone = PhoneInfoWrapper;

constexpr int kMaxFailures = 4;
constexpr double kServerZoneHours = 8;

void FillHead(ODS_Head& head) {
    const DateTime utc = DateTime::FromUnixMilliseconds(platform::TheClock().UtcMilliseconds());
    head.log_time = utc.AddHours(kServerZoneHours).Format();
    head.create_date = head.log_time;
    head.sdk_version_code = SDKConfigSetting::sdk_Version_Code;
    head.sdk_version_name = SDKConfigSetting::sdk_Version_Name;
    head.product_version_code = Phone::VersionCode();
    head.product_version_name = Phone::VersionName();
    head.imei_id = Phone::imei();
    head.android_id = Phone::androidId();
    head.google_id = Phone::gaid();
    head.bat_id = Phone::batid();
    head.appkey = SDKConfigSetting::Required().appKey;
}

void FillFromMap(ODS_User_Event& event, const EventMap& dic) {
    const std::string* info = dic.Find("event_info");
    event.event_info = info ? *info : dic.ToJson().Dump();
    if (const std::string* value = dic.Find("event_value")) event.event_value = *value;
    if (const std::string* status = dic.Find("event_status")) {
        event.event_status = platform::ParseInt(*status).value_or(0);
    }
    if (const std::string* error = dic.Find("error_msg")) event.error_msg = *error;
}

std::string InstalledApps() {
    const auto installed = [](const char* package) { return Phone::getAppInstall(package) ? 1 : 0; };
    return Json::Object({{"facebook", installed("com.facebook.katana")},
                         {"messenger", installed("com.facebook.orca")},
                         {"instagram", installed("com.instagram.android")}})
        .Dump();
}

/// Takes a record's list of fields and needs only their values, which is several times faster than making its JSON.
struct RowWriter {
    void Add(std::string_view /*names*/, std::initializer_list<platform::FieldRef> fields) {
        for (const platform::FieldRef& field : fields) AddColumn(field.write(field.address).Text());
    }

    /// The separators become blanks, so that no text can shift the columns or begin a record.
    void AddColumn(std::string text) {
        for (char& c : text) {
            if (c == '\x01' || c == '\x02') c = ' ';
        }
        if (!row.empty()) row += '\x01';
        row += text.empty() ? std::string_view("null") : text;
    }

    std::string row;
};

template <class Payload>
std::string RowOf(Payload payload) {
    RowWriter writer;
    payload.ListFields(writer);
    return std::move(writer.row);
}

}  // namespace

bool BISaveData::CanBeSent(DateTime now) const {
    const DateTime queued = DateTime::Parse(date).value_or(DateTime::Earliest());
    return (userInfo || userEvent) && times <= kMaxFailures && queued.AddDays(1) >= now;
}

std::string BISaveData::Row() const {
    return userInfo ? RowOf(*userInfo) : RowOf(*userEvent);
}

ODS_User_Event packUserEvent(const std::string& eventName, const std::optional<EventMap>& dic) {
    ODS_User_Event event;
    FillHead(event);
    event.event_name = eventName;
    if (dic) FillFromMap(event, *dic);
    event.event_id = static_cast<int>(platform::ParseEnum<eventGameTrack>(eventName).value_or(eventGameTrack{}));
    event.request_id = GameUtils::getuuId();
    event.od_id = Phone::oaid();
    event.idfa = Phone::idfa();
    event.idfv = Phone::idfv();
    return event;
}

ODS_User_Info packUserInfo(const std::string& userId) {
    ODS_User_Info info;
    FillHead(info);
    info.channel_code = Phone::afChannel().channel;
    info.country_code_client = Phone::country();
    info.languange = Phone::language();
    info.brand = Phone::brand();
    info.model = Phone::deviceModel();
    info.model_type = Phone::isIpad() ? 2 : 1;
    info.network_type = Phone::getNetworkType();
    info.resolution = Phone::getPhoneScreen();
    info.operators = Phone::getOperator();
    info.platform = platform::TheEnvironment().kind == platform::PlatformKind::Android ? 1 : 2;
    info.os_version_code = Phone::getOsVersionCode();
    info.os_version_name = Phone::getOsVersionName();
    info.fb_install = InstalledApps();
    info.oa_id = Phone::oaid();
    info.request_id = GameUtils::getuuId();
    info.user_id = userId;
    info.installer = Phone::afInstaller();
    info.mac = Phone::getMac();
    info.idfa = Phone::idfa();
    info.idfv = Phone::idfv();
    info.agency = Phone::afChannel().agency;
    info.extend_data = Phone::afInfo();
    return info;
}

}  // namespace Torvane::SDK
