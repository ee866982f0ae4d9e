/*
 * Opens the games that the dispatcher's block names among its extensions. For each member, OpenAll
 * finds the first row of kGames whose prefix fits, builds a data source, runs the row's
 * preparation if it has one, checks for views in the way and calls the row's opener. An unknown
 * name is tracked and skipped, while a view in the way ends the run. The openers differ in the
 * order of showing and tracking, and in what they tell the delegate.
 */
#include "rewardgames/chest/multiple/DispatchedGames.h"

#include "core/datasource/BIDataSource.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/view/Global.h"
#include "platform/text/Strings.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/card/CardGameController.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/multiple/MultipleGameController.h"
#include "rewardgames/chest/pick/PickOneGameController.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"
#include "rewardgames/spin/slot/GameSlotController.h"
#include "rewardgames/spin/wheel/GameWheelController.h"

namespace Torvane::SDK::DispatchedGames {

using namespace platform;

namespace {

// Holds references to the caller's block and delegate, so it must not outlive the call to OpenAll.
struct Opening {
    DataSourcePtr dataSource;
    const Adv& adv;
    const DelegatePtr& viewImp;
};

struct Game {
    /// What the name of its payload begins with.
    const char* prefix;
    /// What the names of its ad placements begin with.
    const char* placement;
    /// In the way, besides the chest, the result dialog and the offline gift.
    const char* ownView;
    void (*open)(const Opening&);
    /// Runs even when a view is in the way.
    void (*prepare)(const Opening&) = nullptr;
    bool ignoresCase = true;
    /// Where the banner's placement is spelt differently.
    const char* banner = nullptr;
    /// Whether its touch-off events carry "result".
    bool tracksResult = true;

    // The payload's name is lowered but the prefix is not, so a prefix that ignores case must
    // itself be in lower case. "Slot_3" fits "slot", but "plumplum__auto" does not fit the
    // case-sensitive "plumplum__Auto".
    bool Matches(const std::string& name) const { return (ignoresCase ? ToLower(name) : name).starts_with(prefix); }
};

void TrackTouchOff(const TrackArgs& args) {
    AppsFlyerEventTracker::Track(eventGameTrack::multiple_touchoff, args);
}

void TrackOpened() {
    TrackTouchOff({{"result", 1}});
}

template <class Controller>
void Show(const Opening& opening) {
    Global::GetController<Controller>().Show(opening.dataSource, opening.adv, opening.viewImp);
}

template <class Controller>
void ShowAndTrack(const Opening& opening) {
    Show<Controller>(opening);
    TrackOpened();
}

void PrepareChest(const Opening& opening) {
    BoxGameModel::Inst().FileSettings(opening.dataSource->GetGameCode(), opening.adv);
    // Uses the group of the automatic chest's entrance, so the chest's events are named alike on
    // both routes.
    ChestRules::NameChestEvents(*opening.dataSource, "complex");
}

void OpenChest(const Opening& opening) {
    // The chest does not open on a block without `ads`, and the caller would wait for its closing in vain.
    if (!opening.adv.ads) {
        Global::GetController<MultipleGameController>().SendBegin(opening.dataSource->GetGameCode());
        return ChestRules::Refuse(ChestRules::kNoGameBlock, eventGameTrack::multiple_touchoff, opening.viewImp);
    }
    ShowAndTrack<BoxGameController>(opening);
    // Among the openers here, this is the one that tells the delegate of the showing itself.
    opening.viewImp->OnShow();
}

void OpenCard(const Opening& opening) {
    // Tracked before the game is shown, the reverse of ShowAndTrack, so the touch-off precedes
    // anything that Show may track.
    TrackOpened();
    Show<CardGameController>(opening);
}

void OpenScratch(const Opening& opening) {
    Show<ScratchGameController>(opening);
    // Carries no "result", in keeping with this game's row in the table.
    TrackTouchOff({});
}

// The first fitting row wins, so a prefix that begins another one would have to come after it; as
// they stand, no two overlap.
constexpr Game kGames[] = {
    {.prefix = "plumplum__Auto",
     .placement = "auto",
     .ownView = "",
     .open = OpenChest,
     .prepare = PrepareChest,
     .ignoresCase = false},
    {.prefix = "plumplum__pickone",
     .placement = "pickone",
     .ownView = "PickOneGameView",
     .open = ShowAndTrack<PickOneGameController>},
    {.prefix = "plumplum__card", .placement = "card", .ownView = "CardGameView", .open = OpenCard},
    {.prefix = "scratch",
     .placement = "scratch",
     .ownView = "ScratchGameView",
     .open = OpenScratch,
     .tracksResult = false},
    {.prefix = "slot", .placement = "slot", .ownView = "GameSlotView", .open = ShowAndTrack<GameSlotController>},
    {.prefix = "roulette",
     .placement = "turntable",
     .ownView = "GameWheelView",
     .open = ShowAndTrack<GameWheelController>,
     .banner = "truntable_banner"},
};

/// The payload's name is its scene; the dispatcher's code is its game code, and prefixes its placements and events.
DataSourcePtr MakeDataSource(const Game& game, const std::string& name, const std::string& gameCode) {
    const std::string placement = game.placement;
    // For the card game this gives "card_video", "card_double", "card_ins" and "card_banner"; the
    // wheel's row replaces the last with its own "truntable_banner".
    auto source = std::make_shared<BIDataSource>(name, placement + "_video", placement + "_double", placement + "_ins",
                                                 game.banner ? game.banner : placement + "_banner");
    source->IsMutiple = true;
    source->multiple_settle_uidisplay = NameOf(eventGameTrack::multiple_settleui_uidisplay);
    source->multiple_settle_double_uidisplay = NameOf(eventGameTrack::multiple_settleui_double_uidisplay);

    // Holds its own copy of the code, as the source may ask for it after OpenAll has returned.
    const auto code = [gameCode] { return gameCode; };
    source->AddGameCodeCallBack(code);
    source->AddVideoCallBack(code);
    source->AddDoubleCallBack(code);
    source->AddInsCallBack(code);
    source->AddBannCallBack(code);
    return source;
}

void ReportViewInTheWay(const Game& game, const DelegatePtr& viewImp) {
    TrackArgs args = game.tracksResult ? TrackArgs{{"result", "0"}} : TrackArgs();
    TrackTouchOff(args.Add("reason", ChestRules::kViewInTheWay.reason));
    viewImp->OnFailed(ChestRules::kViewInTheWay.result);
}

}  // namespace

void OpenAll(const std::string& gameCode, const Adv& adv, const DelegatePtr& viewImp) {
    for (const auto& [payloadName, payload] : adv.extensions.Members()) {
        // A plain reference for the lambda below, since some compilers do not let it capture a
        // structured binding.
        const std::string& name = payloadName;
        const Game* game = std::ranges::find_if(kGames, [&name](const Game& each) { return each.Matches(name); });
        if (game == std::end(kGames)) {
            TrackTouchOff({{"result", 0}, {"reason", "没有匹配的场景"}});
            continue;
        }
        const Opening opening{MakeDataSource(*game, name, gameCode), adv, viewImp};
        if (game->prepare) game->prepare(opening);
        if (ChestRules::IsViewInTheWay("MultipleGameController", ColorType::Multile, game->ownView)) {
            // Leaves the remaining payloads unopened, while games opened for earlier ones stay.
            // The delegate is called there without a check, so it must not be null.
            return ReportViewInTheWay(*game, viewImp);
        }
        game->open(opening);
    }
}

// Nothing here records which games OpenAll opened, so every controller behind the table is asked.
// A new row in kGames needs its controller added here as well.
void RemoveAll(eGameCode gameCode) {
    Global::GetController<BoxGameController>().Remove(gameCode);
    Global::GetController<PickOneGameController>().Remove(gameCode);
    Global::GetController<CardGameController>().Remove(gameCode);
    Global::GetController<GameSlotController>().Remove(gameCode);
    Global::GetController<ScratchGameController>().Remove(gameCode);
    Global::GetController<GameWheelController>().Remove(gameCode);
}

}  // namespace Torvane::SDK::DispatchedGames
