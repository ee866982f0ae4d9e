#pragma once

#include "core/tracking/TrackArgs.h"
#include "platform/json/Record.h"
#include "platform/text/DateTime.h"

// The order of the fields is the order of the columns that "/stat" receives.
namespace Torvane::SDK {

/// The columns that both tables begin with.
struct ODS_Head {
    /// Both in UTC+8.
    std::string log_time;
    std::string create_date;
    std::string sdk_version_code;
    std::string sdk_version_name;
    std::string product_version_code;
    std::string product_version_name;
    int service_version = 14;
    int data_version = 12;
    std::string imei_id;
    std::string android_id;
    std::string google_id;
    std::string bat_id;
    std::string appkey;
};

struct ODS_User_Event : ODS_Head {
    std::optional<std::string> conf_version_id;
    std::string event_name;
    std::optional<std::string> event_info;
    std::optional<std::string> event_value;
    int event_status = 1;
    std::optional<std::string> error_msg;
    int event_id = 0;
    std::string request_id;
    std::optional<std::string> od_id;
    std::optional<std::string> user_id;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    LUMO_FIELDS(log_time, create_date, sdk_version_code, sdk_version_name, product_version_code, product_version_name,
                service_version, data_version, imei_id, android_id, google_id, bat_id, appkey, conf_version_id,
                event_name, event_info, event_value, event_status, error_msg, event_id, request_id, od_id, user_id,
                idfa, idfv)
};

struct ODS_User_Info : ODS_Head {
    std::optional<std::string> usr_id;
    std::string channel_code;
    std::string country_code_client;
    std::optional<std::string> province;
    std::optional<std::string> city;
    std::optional<std::string> longitude;
    std::optional<std::string> latitude;
    std::string languange;
    std::string brand;
    std::string model;
    /// 1 a phone, 2 a tablet.
    int model_type = 0;
    std::string network_type;
    std::string resolution;
    std::string operators;
    /// 1 Android, 2 any other.
    int platform = 0;
    std::string os_version_code;
    std::string os_version_name;
    std::optional<std::string> biz_sdk_version;
    std::string fb_install;
    std::optional<std::string> oa_id;
    std::string request_id;
    std::string user_id;
    std::string installer;
    std::string mac;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::string agency;
    std::string extend_data;
    LUMO_FIELDS(log_time, create_date, sdk_version_code, sdk_version_name, product_version_code, product_version_name,
                ::platform::Named("service_sersion", service_version), data_version, imei_id, android_id, google_id,
                bat_id, appkey, usr_id, channel_code, country_code_client, province, city, longitude, latitude,
                languange, brand, model, model_type, network_type, resolution, operators, platform, os_version_code,
                os_version_name, biz_sdk_version, fb_install, oa_id, request_id, user_id, installer, mac, idfa, idfv,
                agency, extend_data)
};

/// One queued record. It has one of the two payloads.
struct BISaveData {
    std::shared_ptr<const ODS_User_Info> userInfo;
    std::shared_ptr<const ODS_User_Event> userEvent;
    /// The failed batches it was in.
    int times = 0;
    /// When it was queued, in local time.
    std::string date;
    std::string id;
    LUMO_FIELDS(userInfo, userEvent, times, date, id)

    /// Not after a day, nor after five failures.
    bool CanBeSent(platform::DateTime now) const;
    /// The payload's fields, joined by U+0001.
    std::string Row() const;
};

ODS_User_Event packUserEvent(const std::string& eventName, const std::optional<EventMap>& dic);
ODS_User_Info packUserInfo(const std::string& userId);

}  // namespace Torvane::SDK
