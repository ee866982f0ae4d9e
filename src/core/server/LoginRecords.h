#pragma once

#include "frame/net/MsgAckRoot.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The request of "/user/login". An id that the device does not have goes out as null.
struct SendLoginVRX {
    std::optional<std::string> google_id;
    std::optional<std::string> oaid;
    std::optional<std::string> bid;
    std::optional<std::string> android_id;
    std::optional<std::string> imei;
    /// The channel, which is not known this early.
    std::optional<std::string> qudao;
    std::optional<std::string> country;
    /// The time zone, as "GMT+07:00".
    std::optional<std::string> shiqu;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    LUMO_FIELDS(google_id, oaid, bid, android_id, imei, qudao, country, shiqu, idfa, idfv)
};

struct UserAccount {
    /// The asset type.
    int zichanleixing = 0;
    std::string currency;
    float total = 0;
    LUMO_FIELDS(zichanleixing, currency, total)
};

struct LoginVRXResponseData {
    std::string access_token;
    /// The user's id.
    std::string uk;
    int status = 0;
    /// The user's own invite code.
    std::string yaoqinma;
    /// When the user registered.
    std::string zhuceshijian;
    /// The server's time.
    std::string now;
    std::string country;
    /// The name of the account's cash currency.
    std::string currency;
    /// The time zone.
    std::string shiqu;
    /// The balances.
    std::vector<UserAccount> zhanghuyue;
    /// An object with the keys of `Login::Extensions`; null when the server sent none.
    platform::Json extensions;
    LUMO_FIELDS(access_token, uk, status, yaoqinma, zhuceshijian, now, country, currency, shiqu, zhanghuyue, extensions)
};

struct LoginVRXResponse : MsgAckRoot {
    std::optional<LoginVRXResponseData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// The keys of the two `extensions` objects.
namespace Login::Extensions {

// The login reply brings these, and the strategy request hands them back.
inline constexpr char balance_coin[] = "balance_coin";
inline constexpr char balance_cash[] = "balance_cash";
inline constexpr char create_time[] = "create_time";
inline constexpr char active_days[] = "active_days";
inline constexpr char register_days[] = "register_days";
inline constexpr char test[] = "test";

// The strategy request adds these.
inline constexpr char vpn[] = "vpn";
inline constexpr char root[] = "root";
inline constexpr char agency[] = "agency";
inline constexpr char debug[] = "debug";
inline constexpr char white_list[] = "white_list";
inline constexpr char channel_sea[] = "channel_sea";
inline constexpr char productversioncode[] = "productversioncode";
inline constexpr char productversionname[] = "productversionname";

}  // namespace Login::Extensions

/// The request of "/ab".
struct SendLoginAB {
    std::optional<std::string> biz_codes;
    std::optional<std::string> google_id;
    std::optional<std::string> android_id;
    std::optional<std::string> oaid;
    std::optional<std::string> imei;
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> pkg;
    std::optional<std::string> sdk_version_code;
    std::optional<std::string> product_version_name;
    std::optional<std::string> product_version_code;
    std::optional<std::string> country;
    std::optional<std::string> brand;
    std::optional<std::string> model;
    std::optional<std::string> lang;
    platform::Json extensions;
    LUMO_FIELDS(biz_codes, google_id, android_id, oaid, imei, idfa, idfv, pkg, sdk_version_code, product_version_name,
                product_version_code, country, brand, model, lang, extensions)
};

/// One strategy switch.
struct ABDataFiled {
    std::string fkey;
    std::string fvalue;
    LUMO_FIELDS(fkey, fvalue)
};

/// One strategy group.
struct LoginABData {
    std::string vid;
    std::string biz;
    std::vector<ABDataFiled> fields;
    LUMO_FIELDS(vid, biz, fields)
};

struct LoginABResponse : MsgAckRoot {
    std::optional<std::vector<LoginABData>> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

}  // namespace Torvane::SDK
