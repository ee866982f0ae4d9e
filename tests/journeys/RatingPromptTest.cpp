/*
 * Checks when the player is asked to rate the game, what each answer leads to, and how the prompt
 * shares the screen with flying rewards and the banner. The first test reaches the prompt by
 * claiming a chest; the others call AsksAfter, which hands the controller a made-up reward. What
 * was asked and answered is stored with its date, so tests move the clock by days to be asked
 * again.
 */
#include "core/ads/AdAdapter.h"
#include "core/server/GameRecords.h"
#include "frame/view/Global.h"
#include "game/collect/RewardCollectMgr.h"
#include "platform/input/Probe.h"
#include "platform/storage/Prefs.h"
#include "rewardgames/spin/rating/CommentController.h"
#include "support/ChestTest.h"

using namespace Torvane::SDK;
using namespace testing;

namespace {

// In seconds, the unit Skip takes.
constexpr double kDay = 24 * 60 * 60;

class RatingPromptJourney : public ChestTest {
protected:
    RatingPromptJourney() {
        SetSetting("SDKConfigSetting", "appReview", true);
        Server().SetBalance(sandbox::Currency::Cash, 10);
    }

    // Tells whether the prompt is up right after the check. When it is, it stays open, so a caller
    // that goes on to another day has to close it first.
    static bool AsksAfter(const std::string& total, int assetType = AssetType::kCash) {
        Adv adv;
        adv.rewards = {{.zichanleixing = assetType, .total = total}};
        Global::GetController<CommentController>().CheckComment(adv, nullptr);
        return IsShown("CommentView");
    }
};

TEST_F(RatingPromptJourney, AGoodRatingAfterAClaimLeadsToTheStoreAndIsNeverAskedForAgain) {
    // 100 cents is exactly the least that leads to the prompt; 0.99 is refused further down.
    chest->prize = sandbox::Reward::Cents(100);
    Start();
    ReachResult();
    Tap("btn_claim");
    EXPECT_FALSE(IsShown("Commit_btn"));
    // The choice can be changed until it is committed: only the 5 shows up in the events and the
    // stored record.
    TapWhenReady("StarBtn/2");
    Tap("StarBtn/5");
    TapWhenReady("Commit_btn");
    // A good rating keeps the window up for a moment, while a poor one closes it at once.
    EXPECT_TRUE(IsShown("CommentView"));
    WaitUntilGone("CommentView");
    EXPECT_FALSE(AdAdapter::bannerPlaying()) << "the chest's banner outlived the chest";
    EXPECT_THAT(GetDevice().GetJournal().addresses, SizeIs(1));
    EXPECT_THAT(Events("Rate_"), ElementsAre("Rate_touchOff1", "Rate_rateStarUserSum", "Rate_rateStarUser5"));
    EXPECT_EQ(platform::ThePrefs().GetString("comment"), R"({"date":"2026-01-15","result":5,"index":1})");

    Skip(2 * kDay);
    EXPECT_FALSE(AsksAfter("1"));
}

TEST_F(RatingPromptJourney, APromptThatOpensWhileAnAmountRisesHidesIt) {
    Start();
    SDKWrapper::RewardCollectMgr::Instance().Play(AssetType::kCash, {0, 0}, nullptr, "0.5");
    WaitFor("m_amountObj/label/m_amountText");
    ASSERT_TRUE(AsksAfter("1"));
    EXPECT_FALSE(IsShown("m_amountObj")) << "it is drawn above every window";
}

// The rewards fly on unseen, and land, but bring no amount over the prompt: whether it opens as they fly or in the
// frame they set off, as one that follows the result they come from does.
TEST_F(RatingPromptJourney, APromptHidesTheRewardsOnTheirWayAndTheAmountTheyBring) {
    Start();
    // Goes by alpha because hidden pictures remain in the tree and go on flying.
    const auto picturesSeen = [] {
        return std::ranges::count_if(platform::Probe::FindAll("RewardCollectMgr/m_ori"),
                                     [](const platform::Node* picture) { return picture->Alpha() > 0; });
    };
    auto& rewards = SDKWrapper::RewardCollectMgr::Instance();
    // The first pass opens the prompt when the rewards are already in flight and visible, the
    // second just before they set off in the same frame.
    for (const bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame);
        if (sameFrame) {
            ASSERT_TRUE(AsksAfter("1"));
        }
        rewards.Play(AssetType::kCash, {0, 0}, nullptr, "0.5");
        if (!sameFrame) {
            Step();
            EXPECT_GT(picturesSeen(), 0);
            ASSERT_TRUE(AsksAfter("1"));
        }
        Step();
        EXPECT_EQ(picturesSeen(), 0);
        WaitUntil([&] { return !rewards.IsFlying(); }, 5, "the rewards to land");
        Wait(0.5);
        EXPECT_FALSE(IsShown("m_amountObj"));
        TapWhenReady("Later_btn");
        // A prompt put off comes back on another day, so without the skip the second pass would
        // not be asked.
        Skip(kDay);
    }
}

TEST_F(RatingPromptJourney, APoorRatingClosesAtOnceAndGivesTheBannerBack) {
    Start();
    // The banner has to be playing beforehand, or there would be nothing to give back.
    AdAdapter::ShowBanner(nullptr);
    Wait(1);
    ASSERT_TRUE(AsksAfter("1"));
    EXPECT_FALSE(AdAdapter::bannerPlaying());
    TapWhenReady("StarBtn/3");
    TapWhenReady("Commit_btn");
    EXPECT_FALSE(IsShown("CommentView"));
    EXPECT_TRUE(AdAdapter::bannerPlaying());
    EXPECT_THAT(GetDevice().GetJournal().addresses, IsEmpty());
}

TEST_F(RatingPromptJourney, ItAsksOnThreeDaysAtMostAndOnlyAfterEnoughCash) {
    Start();
    EXPECT_FALSE(AsksAfter("0.99"));
    EXPECT_FALSE(AsksAfter("100", AssetType::kCoins));
    // The stars picked here are never committed, so each round counts as putting it off, the close
    // button included. The second try in a round is refused because it is the same day.
    for (const char* later : {"Later_btn", "bg/close_btn", "Later_btn"}) {
        ASSERT_TRUE(AsksAfter("1.00"));
        TapWhenReady("StarBtn/4");
        TapWhenReady(later);
        EXPECT_FALSE(AsksAfter("1.00"));
        Skip(kDay);
    }
    // A new day has begun, so this refusal comes from the three earlier prompts.
    EXPECT_FALSE(AsksAfter("1.00"));
    EXPECT_THAT(Events("Rate_click"), ElementsAre("Rate_clickLater1", "Rate_clickLater2", "Rate_clickLater3"));
}

TEST_F(RatingPromptJourney, AnIPhoneIsAskedForItsOwnReviewEverySecondDay) {
    GetEnvironment().kind = platform::PlatformKind::IPhone;
    Start();
    for (int day = 0; day < 3; ++day) {
        // False even when the review is requested, since the game's own window stays closed on
        // this platform. Three days give two requests, on the first and the third.
        EXPECT_FALSE(AsksAfter("1"));
        Skip(kDay);
    }
    EXPECT_THAT(Events("Rate_"), ElementsAre("Rate_touchOff1", "Rate_touchOff2"));
}

}  // namespace
