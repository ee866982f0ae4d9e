#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/Enum.h"

namespace Torvane::SDK {

/// Which reward features are switched on for this user.
class TvEntrance {
public:
    LUMO_NESTED_ENUM(EntranceType, Other, Turntable, Scratcher, Slot, WithdrawCoin, WithdrawMoney, DailyTask, SignIn,
                     Bubble, Pass, Float, Multiple, Auto, Offline, PickOne, Card, Invite, NoviceWithdraw, Fragment,
                     ThreeDayGift, Consume, ScoreArchivement, WithdrawMoneyCanEnter, WithdrawCoinCanEnter);

    class Table {
    public:
        /// A type that was never set is off.
        bool operator[](EntranceType type) const;
        void Set(EntranceType type, bool on) { m_switches[type] = on; }

    private:
        std::map<EntranceType, bool> m_switches;
    };

    /// Built by the first call and fixed for the run: asked before sign-in, it stays all off.
    static const Table& Available();
    /// Sets to `show` every type whose server code is among `types`.
    static void CheckForce(Table& dict, const std::vector<std::string>& types, bool show);
};

}  // namespace Torvane::SDK
