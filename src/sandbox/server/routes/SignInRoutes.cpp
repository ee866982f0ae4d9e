#include "sandbox/server/routes/SignInRoutes.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/text/DateTime.h"
#include "platform/text/Strings.h"
#include "sandbox/server/Call.h"
#include "sandbox/server/Credentials.h"
#include "sandbox/server/Words.h"

namespace sandbox {
namespace {

constexpr std::string_view kSignIns = "signIn.count";
constexpr std::string_view kActiveDays = "signIn.activeDays";

std::string DateText(std::int64_t unixSeconds) {
    return platform::DateTime::FromUnixSeconds(unixSeconds).Format();
}

/// Empty, or made only of zeros and dashes, as a device that denies tracking reports its advertising id: the same on
/// every such device, so it identifies none.
bool IdentifiesNobody(std::string_view identifier) {
    return identifier.find_first_not_of("0-") == std::string_view::npos;
}

/// The most lasting of the identifiers that the device has. A device without any is refused: it could never come back
/// to an account of its own, and one account for all of them would hand each one the others' cash.
std::optional<std::string> FindDeviceIdentity(const Call& call) {
    for (const char* name : {"android_id", "idfv", "google_id", "idfa", "oaid", "imei", "bid"}) {
        if (!IdentifiesNobody(call.body[name].Text())) return fmt::format("{}:{}", name, call.Text(name));
    }
    return std::nullopt;
}

std::string DeviceIdentity(const Call& call) {
    std::optional<std::string> device = FindDeviceIdentity(call);
    if (!device) throw Refusal(ErrorCode::BadRequest, "no device identifier");
    return std::move(*device);
}

Json Login(Call& call) {
    const std::string token = MakeSecret();
    Account account = call.backend.ledger.SignIn(DeviceIdentity(call), token, call.now);
    if (account.CountToday(kSignIns) == 1) account.Count(kActiveDays);

    const std::int64_t registeredAt = account.RegisteredAt();
    const std::int64_t registerDays = std::max<std::int64_t>(1, account.Today() - registeredAt / kSecondsPerDay + 1);
    const Json extensions = Json::Object({{"balance_coin", account.Balance(Currency::Coins).ToText()},
                                          {"balance_cash", account.Balance(Currency::Cash).ToNumber()},
                                          {"create_time", DateText(registeredAt)},
                                          {"active_days", ActiveDays(account)},
                                          {"register_days", registerDays},
                                          {"sign_ins", account.Count(kSignIns)}});
    return Json::Object({{"access_token", token},
                         {"uk", account.UserKey()},
                         {"status", 0},
                         {"yaoqinma", account.InviteCode()},
                         {"zhuceshijian", DateText(registeredAt)},
                         {"now", DateText(call.now)},
                         {"country", call.body["country"].Text()},
                         {"currency", WireName(Currency::Cash)},
                         {"shiqu", "GMT+00:00"},
                         {"zhanghuyue", NumericBalancesJson(account)},
                         {"extensions", extensions}});
}

/// This request carries no token; it hands back the `extensions` of the login answer instead.
Json Strategy(Call& call) {
    const Json& known = call.body["extensions"];
    const std::string lang = call.body["lang"].Text();
    // The device's account hears its language, for the texts of its later requests.
    if (const std::optional<std::string> device = FindDeviceIdentity(call)) {
        if (std::optional<Account> account = call.backend.ledger.FindByDevice(*device, call.now)) {
            HearLanguage(*account, lang);
        }
    }
    const Audience audience{known["sign_ins"].AsInt().value_or(1), known["active_days"].AsInt().value_or(1),
                            LanguageCode(lang)};
    const std::string asked = call.body["biz_codes"].Text();
    const std::vector<std::string> askedCodes = platform::Split(asked, ',');

    std::map<std::string, Json> fieldsByBiz;
    for (const StrategyField& field : call.backend.catalog.StrategyFields()) {
        if (!asked.empty() && std::ranges::count(askedCodes, field.biz) == 0) continue;
        const std::string value = field.value(audience);
        if (!value.empty()) fieldsByBiz[field.biz].Push(Json::Object({{"fkey", field.key}, {"fvalue", value}}));
    }
    Json groups = Json::Array();
    for (const auto& [biz, fields] : fieldsByBiz) {
        groups.Push(Json::Object({{"vid", "sandbox"}, {"biz", biz}, {"fields", fields}}));
    }
    return groups;
}

}  // namespace

int ActiveDays(const Account& account) {
    return static_cast<int>(account.Number(kActiveDays));
}

void AddSignInRoutes(Catalog& catalog) {
    catalog.AddRoute({"POST", "/user/login", Login, Route::Access::Anyone});
    catalog.AddRoute({"POST", "/ab", Strategy, Route::Access::Anyone});
    catalog.SetStrategyField("entrance", "RewardModel", "1");
}

}  // namespace sandbox
