/*
 * Plays through the achievement reward from the launched game to the payout, against a scripted
 * server and scripted ads. Showing an achievement asks the server for a settlement, opens the
 * view, and pays when the player claims or declines. The tests watch three results: the rewards
 * handed to the callback, the messages the opener hears, and what the view shows. Scripts apply to
 * the next matching request, so they are set before the step that sends it.
 */
#include "core/ads/AdAdapter.h"
#include "core/facade/TvSDK.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"
#include "support/HeardDelegate.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::AdMode;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr char kDouble[] = "/game/achievement/doubled";
constexpr char kView[] = "GameAchievementsView";
constexpr char kClaim[] = "GameAchievementsView/Root/btn_unlock";
constexpr char kNoThanks[] = "GameAchievementsView/Root/btn_close";

class AchievementJourney : public GameTest {
protected:
    AchievementJourney() { LaunchToBoard(); }

    /// The last milestone, which pays 1 in cash unless the script says otherwise.
    void Reach(Script script = Script::Real()) {
        // The script has to be in place before Show, which sends the request.
        Network().Next(kEnd, std::move(script));
        const auto note = [this](const AchievementBackData& data) {
            paid.emplace_back(data.reward.type, data.reward.total);
        };
        TvSDK::Achievement::Show(true, note, opener);
        Wait(0.7);
    }

    // Take returns the messages heard so far and clears them, so a test can check one round at a
    // time.
    std::shared_ptr<HeardDelegate> opener = std::make_shared<HeardDelegate>();
    std::vector<std::pair<int, float>> paid;
};

TEST_F(AchievementJourney, GivesTheMilestones) {
    std::vector<AchievementConfig> answers;
    // The script covers a single request, so the first fails and the second gets the real answer.
    Network().Next(kBegin, Script::Drop().ForGame("achievement"));
    for (int request = 0; request < 2; ++request) {
        TvSDK::Achievement::GetRewardLevel([&](const AchievementConfig& config) { answers.push_back(config); });
        Wait(0.2);
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].code, ResultType::NetError);
    // A good answer also carries Unknown as its code, so callers can tell success from the
    // milestones but not from this code.
    EXPECT_EQ(answers[1].code, ResultType::Unknown);
    EXPECT_THAT(answers[1].arry, ElementsAre(1000, 5000, 20000, 50000, 100000));
}

TEST_F(AchievementJourney, DoublesAfterEveryFailureWithOneVideo) {
    Reach();
    // The button to decline appears with a delay, so right after opening it is not there yet.
    EXPECT_FALSE(IsShown(kNoThanks));
    // Neither mode earns the double, and the claim button must be usable again after each. One of
    // the two attempts is tracked as a finished video.
    for (const AdMode mode : {AdMode::Early, AdMode::None}) {
        GetDevice().SetAdMode(mode);
        Tap(kClaim);
        Wait(3.5);
    }
    EXPECT_EQ(Tracked("achievement_settleui_double_complete"), 1);

    GetDevice().SetAdMode(AdMode::Reward);
    // This time the video is watched to its end, but the request to double is lost on the way.
    Network().Next(kDouble, Script::Drop());
    Tap(kClaim);
    WaitUntil([this] { return Tracked("achievement_settleui_double_complete") == 2; });
    // With no ad left to show, the retry can only succeed because the video already watched still
    // counts.
    GetDevice().SetAdMode(AdMode::None);
    TapWhenReady(kClaim);
    Wait(3);
    EXPECT_EQ(TextOf("rewardsRate"), "*2");
    EXPECT_EQ(TextOf("rewardsNum"), "2");
    EXPECT_FALSE(IsShown(kNoThanks));

    // The view stays open after doubling. This second claim closes it and pays 2, twice the
    // milestone's 1.
    Tap(kClaim);
    EXPECT_THAT(paid, ElementsAre(Pair(AssetType::kCash, 2)));
    // The doubling is reported to the opener last, after the view has been destroyed.
    EXPECT_THAT(opener->Take(),
                ElementsAre("OnShow", "OnSettleCompleted 1", "OnDestroy UserClose", "OnDoubleCompleted 1"));
    EXPECT_EQ(Server().Balance(sandbox::Currency::Cash), 2);
    EXPECT_FALSE(IsShown(kView) || AdAdapter::bannerPlaying());
}

TEST_F(AchievementJourney, HandsTheHostTheRewardItself) {
    std::vector<std::pair<int, int>> props;
    TvSDK::Prop::RegisterAward([&](int id, int count) { props.emplace_back(id, count); });
    const auto claim = [this](int assetType, const char* total) {
        // Without doubling, one tap on the claim button pays and closes the view.
        Reach(Script::Set({{"data.adv.doubled", 0},
                           {"data.adv.rewards.0.zichanleixing", assetType},
                           {"data.adv.rewards.0.total", total}}));
        // Read before the tap, because the view is gone afterwards.
        std::string shown = TextOf("rewardsNum");
        Tap(kClaim);
        return shown;
    };

    // The view shortens the number, while the callback below gets the full 1500.
    EXPECT_EQ(claim(AssetType::kCoins, "1500"), "1.5K");
    EXPECT_THAT(paid, ElementsAre(Pair(AssetType::kCoins, 1500)));
    // Coins are paid without a settle message, unlike the cash in the other tests.
    EXPECT_THAT(opener->Take(), ElementsAre("OnShow", "OnDestroy UserClose"));
    EXPECT_THAT(props, IsEmpty());

    claim(AssetType::kProp, "3");
    // A prop also goes to the registered award function, with the id the callback got as its type.
    // Coins did not, as checked above.
    EXPECT_THAT(props, ElementsAre(Pair(paid.back().first, 3)));
}

TEST_F(AchievementJourney, NoThanksClosesWhetherOrNotItsInterstitialShows) {
    const Script withInterstitial = Script::Set({{"data.adv.ads.reality.interstitial", 1}});
    Reach(withInterstitial);
    TapWhenReady(kNoThanks);
    WaitUntilGone(kView);
    // The interstitial comes after the view has closed, so its end is the last message.
    EXPECT_THAT(opener->Take(), ElementsAre("OnShow", "OnSettleCompleted 1", "OnDestroy UserClose", "OnInsFinish"));

    GetDevice().SetAdMode(AdMode::None);
    Reach(withInterstitial);
    TapWhenReady(kNoThanks);
    WaitUntilGone(kView);
    // Declining still pays the plain reward, once per round, even when no interstitial can be
    // shown.
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(AchievementJourney, AFailedEndOpensNothing) {
    Reach(Script::Refuse());
    EXPECT_FALSE(IsShown(kView));
    // The settle message comes without an amount and is followed by the failure. OnShow is missing
    // because no view was opened.
    EXPECT_THAT(opener->Take(), ElementsAre("OnSettleCompleted", "OnFailed NetError"));
    EXPECT_THAT(paid, IsEmpty());
}

}  // namespace
