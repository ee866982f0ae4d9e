#pragma once

#include "sandbox/server/Call.h"

namespace sandbox {

/// When declining a game leads to an interstitial.
struct InterstitialPacing {
    bool enabled = true;
    int mostPerDay = 10;
    /// The declines that pass without one after one was shown.
    int declinesBetween = 2;
    int declinesBeforeFirst = 3;
};

/// The `adv` of a begin or end answer. The route adds the balances.
struct GameBlock {
    /// The next play is paid for with a video.
    bool needsVideo = false;
    bool interstitialOnClaim = false;
    /// Plays allowed and plays done.
    int total = 0;
    int level = 0;
    int ttl = 0;
    /// Above 0, this end can be doubled once.
    double doubled = 0;
    /// Seconds before the first and before each later play.
    int beginCountdown = 0;
    int playCountdown = 0;
    InterstitialPacing pacing;
    /// Sent as JSON text.
    Json subAction = Json::Object();
    std::optional<Reward> preAward;
    /// The game's own payload, usually under its code.
    Json extensions = Json::Object();
    /// What an end grants. The route credits exactly these, so a game never does.
    std::vector<Reward> rewards;
    /// This end asks again for a prize that can be had once and was paid: `rewards` tells what it was, the route
    /// credits nothing, and the offer of a double stands as it was.
    bool paidBefore = false;

    Json ToJson(const Account& account) const;
};

/// One begin, end or double of one game by one player.
struct Play {
    Call& call;
    Account& account;
    Dice& dice;
    /// As requested, or as a game that stands in for this one names it. State is kept under it.
    std::string code;

    /// A member of the request's `exts`: "level", "pieceId", "raffleId", ...
    const Json& Extra(std::string_view name) const { return call.body["exts"][name]; }
    /// "CODE.NAME", a key of the account's store.
    std::string Key(std::string_view name) const;

    int PlaysToday() const;
    /// Counts this play, or refuses it when `mostPerDay` are done.
    void CountPlay(int mostPerDay);
    /// {envelope, dailyEnvelope, dailyEnvelopeMax}: plays ever, today and allowed a day.
    Json DailyLimitJson(int mostPerDay) const;

    /// The prize fixed in advance for the next end. It is drawn when there is none and stays until it is taken.
    Reward PreAward(const std::function<Reward()>& draw);
    Reward TakePreAward(const std::function<Reward()>& draw);

    /// The reward cut by the request's `discount`, of which 0 means none.
    Reward Discounted(const Reward& reward) const;

    /// A reward kept under `Key(name)`.
    std::optional<Reward> Recall(std::string_view name) const;
    void Remember(std::string_view name, const Reward& reward);
};

/// A reward game. It holds no state: all that changes lives in the account.
class Game {
public:
    virtual ~Game() = default;

    /// Describes the next play, and grants nothing.
    virtual GameBlock Begin(Play& play) const = 0;
    /// Settles one play and describes the next.
    virtual GameBlock End(Play& play) const = 0;
    /// Runs at most once for an end that offered `doubled`, with its first reward. Credits the bonus and returns the
    /// entry to answer with; by default both are `won` times `doubled`.
    virtual Reward Double(Play& play, const Reward& won, double doubled) const;
};

}  // namespace sandbox
