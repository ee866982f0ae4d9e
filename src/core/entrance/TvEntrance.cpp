#include "core/entrance/TvEntrance.h"

#include <algorithm>

#include "core/login/LoginUserInfo.h"
#include "core/login/SDKLogin.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

using Type = TvEntrance::EntranceType;

/// What the strategy's lists call each type. `Other`, `PickOne` and `Card` cannot be forced.
constexpr std::pair<std::string_view, Type> kServerCodes[] = {
    {"1", Type::Turntable},
    {"2", Type::Slot},
    {"3", Type::Scratcher},
    {"4", Type::DailyTask},
    {"5", Type::SignIn},
    {"6", Type::WithdrawCoin},
    {"7", Type::WithdrawMoney},
    {"8", Type::Invite},
    {"9", Type::NoviceWithdraw},
    {"10", Type::Fragment},
    {"11", Type::ThreeDayGift},
    {"12", Type::Consume},
    {"13", Type::ScoreArchivement},
    {"14", Type::Bubble},
    {"15", Type::Float},
    {"16", Type::Offline},
    {"17", Type::Pass},
    {"18", Type::Auto},
    {"19", Type::Multiple},
    {"20", Type::WithdrawMoneyCanEnter},
    {"21", Type::WithdrawCoinCanEnter},
};

struct Entrances {
    Entrances() {
        for (const Type type : platform::MembersOf<Type>()) entranceDict.Set(type, LoginUserInfo::Identity());
        TvEntrance::CheckForce(entranceDict, SDKLogin::ForceDisplay(), true);
        TvEntrance::CheckForce(entranceDict, SDKLogin::ForceHide(), false);
    }

    TvEntrance::Table entranceDict;
};

}  // namespace

bool TvEntrance::Table::operator[](EntranceType type) const {
    const auto found = m_switches.find(type);
    return found != m_switches.end() && found->second;
}

const TvEntrance::Table& TvEntrance::Available() {
    return platform::Slot<Entrances>().entranceDict;
}

void TvEntrance::CheckForce(Table& dict, const std::vector<std::string>& types, bool show) {
    for (const auto& [code, type] : kServerCodes) {
        if (std::ranges::count(types, code) > 0) dict.Set(type, show);
    }
}

}  // namespace Torvane::SDK
