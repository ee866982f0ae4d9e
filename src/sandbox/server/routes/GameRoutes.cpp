#include <algorithm>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "sandbox/server/games/Game.h"

namespace sandbox {
namespace {

/// The first reward of the latest end, and what that end offered as `doubled` as long as the offer stands.
constexpr std::string_view kLastWon = "lastWon";
constexpr std::string_view kDoubleOffer = "doubleOffer";
/// What the double of the latest end granted, so that asking again answers the same.
constexpr std::string_view kLastDouble = "lastDouble";

Play PlayOf(Call& call, std::string code) {
    return {call, *call.account, call.backend.dice, std::move(code)};
}

const Game& GameOf(const Play& play) {
    return play.call.backend.catalog.FindGame(play.code);
}

Json Answer(const Play& play, const GameBlock& block) {
    return Json::Object({{"vid", "sandbox"}, {"adv", block.ToJson(play.account)}});
}

Json Begin(Call& call) {
    Play play = PlayOf(call, call.Text("game"));
    return Answer(play, GameOf(play).Begin(play));
}

Json End(Call& call) {
    Play play = PlayOf(call, call.Text("game"));
    const GameBlock block = GameOf(play).End(play);
    if (block.paidBefore) return Answer(play, block);
    for (const Reward& reward : block.rewards) play.account.Credit(reward);

    play.account.Forget(play.Key(kDoubleOffer));
    play.account.Forget(play.Key(kLastDouble));
    if (block.doubled > 0 && !block.rewards.empty()) {
        play.Remember(kLastWon, block.rewards.front());
        play.account.SetText(play.Key(kDoubleOffer), platform::NumberText(block.doubled));
    }
    return Answer(play, block);
}

Json DoubleAnswer(const Play& play, const Reward& entry) {
    return Json::Object({{"rewards", RewardsJson({entry})}, {"balances", BalancesJson(play.account)}});
}

Json Double(Call& call) {
    Play play = PlayOf(call, call.argument);
    const Game& game = GameOf(play);
    const std::optional<double> offer = platform::ParseDouble(play.account.Text(play.Key(kDoubleOffer)));
    const std::optional<Reward> won = play.Recall(kLastWon);
    if (!offer || !won) {
        // Asked again once it was doubled: the same answer, with the balances as they are now.
        if (const std::optional<Reward> doubled = play.Recall(kLastDouble)) return DoubleAnswer(play, *doubled);
        throw Refusal(ErrorCode::NothingToDouble, "there is no reward to double");
    }

    play.account.Forget(play.Key(kDoubleOffer));
    const Reward entry = game.Double(play, *won, *offer);
    play.Remember(kLastDouble, entry);
    return DoubleAnswer(play, entry);
}

Json Config(Call& call) {
    const std::string asked = call.body["biz_codes"].Text();
    const std::vector<std::string> ids = platform::Split(asked, ',');
    Json list = Json::Array();
    for (const auto& [id, config] : call.backend.catalog.Configs().Members()) {
        if (asked.empty() || std::ranges::count(ids, id) > 0) list.Push(Json::Object({{"id", id}, {"config", config}}));
    }
    return Json::Object({{"list", list}});
}

}  // namespace

void AddGameRoutes(Catalog& catalog) {
    catalog.AddRoute({"POST", "/game/config", Config, Route::Access::Anyone});
    catalog.AddRoute({"POST", "/game/event/begin", Begin});
    catalog.AddRoute({"POST", "/game/event/end", End});
    catalog.AddRoute({"POST", "/game/*/doubled", Double});
}

}  // namespace sandbox
