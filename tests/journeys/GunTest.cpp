/*
 * Tests the cash gun from the link that fires it to the credited reward, including failures on the
 * way and the change of level and skin. A test stores a gun state, relaunches so that the game
 * starts from it, and fires with a three-dot link on a fixed board. The reward view then offers a
 * claim, which takes a video, or giving up; a level gained leads on to a second choice about the
 * new skin. Balances are read from the sandbox server, so they show what was credited and not just
 * what was drawn.
 */
#include "game/save/GameArchive.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Particles.h"
#include "platform/input/Probe.h"
#include "platform/resources/Resources.h"
#include "platform/text/Numbers.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using Lumo::GameArchive;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;

// The gun is settled through the same route that ends a chest game, while its extra percentage is
// credited by a separate request to kCredit.
constexpr const char* kSettle = kEnd;
constexpr const char* kCredit = "/zhanghu/jiaoyi";
constexpr const char* kClaim = "GunSettleView/Root/m_claimBtn";
constexpr const char* kGiveUp = "GunSettleView/Root/closeArea/m_closeBtn";

/// In the sandbox's table level 2 brings the golden skin with 10 % extra, and takes two shots.
class GunJourney : public GameTest {
protected:
    // Runs before the test body and so before any launch. With 3 as a listed length, Fire's link
    // qualifies for a shot.
    GunJourney() { Server().SetConfigValue("RewardConfig.countForShot", Json::Array({3})); }

    // Writes the archive between two launches, so that the second starts from the stored values.
    // The skins are passed as text, which allows a malformed list.
    void LaunchWithGun(int level, int exp, std::string_view skins, int skinIndex = 0) {
        Launch();
        GameArchive::SetGunLevel(level);
        GameArchive::SetGunExp(exp);
        GameArchive::SetGunSkins(skins);
        GameArchive::SetSkinIndex(skinIndex);
        LaunchToBoard();
    }

    void Fire() {
        // The three 1s are the only equal neighbours on this board. They merge into a 4, far below
        // the 32s already present, so it is the length of the link that fires the gun and not a
        // new best.
        SetBoard({{4, 5, 4, 5, 4}, {2, 3, 2, 3, 2}, {4, 5, 4, 5, 4}, {2, 3, 2, 3, 2}, {1, 1, 1, 5, 4}});
        Link({{0, 0}, {0, 1}, {0, 2}});
        WaitFor("GunSettleView");
        // Lets the view finish appearing, so that callers can use a plain Tap on its claim button.
        Wait(1.6);
    }

    static double AmountShown(std::string_view symbol) {
        const std::string text = TextOf("m_rewardText");
        EXPECT_THAT(text, testing::StartsWith(std::string(symbol)));
        // If no number follows the symbol, value() throws and the test ends here instead of
        // comparing nonsense.
        return ParseDouble(text.substr(symbol.size())).value();
    }

    static bool Wears(const std::string& skin) {
        return Probe::Require("m_meshRenderer").Get<Image>()->GetSprite() == TheResources().LoadSprite("Gun/" + skin);
    }

    double Cash() { return Server().Balance(Currency::Cash); }
};

TEST_F(GunJourney, PaysWhatItShowsWithTheExtraInEachCurrency) {
    struct Case {
        const char* language;
        const char* symbol;
        bool localised;
        // Shown units for one unit of the server's cash: 15000 for localised rupiah, but 1 with
        // localisation off, although the symbol is still Rp.
        double rate;
        const char* note;
    };
    for (const Case& c : {Case{"en", "$", true, 1, "Kit/Note"}, Case{"id", "Rp", true, 15000, "Currency/Rupiah"},
                          Case{"id", "Rp", false, 1, "Currency/Rupiah"}}) {
        SCOPED_TRACE(c.language + std::to_string(c.rate));
        GetEnvironment().language = c.language;
        SetSetting("TvCurrencyConfig", "enableLocalization", c.localised);
        LaunchWithGun(2, 0, "[1,2]");
        Fire();
        EXPECT_THAT(Probe::Require("m_particleSystem").Get<Particles>()->Effect().sprites,
                    testing::ElementsAre(TheResources().LoadSprite(c.note)));
        EXPECT_EQ(TextOf("m_timesText"), "+10%");
        const double shown = AmountShown(c.symbol);
        const double before = Cash();
        const std::string balanceBefore = TextOf("Money/amount");

        Tap(kClaim);
        WaitUntilGone("GunSettleView");
        // The text is rounded to two decimals, so it may be off by 0.005; the rest of the
        // tolerance absorbs floating-point error.
        EXPECT_NEAR((Cash() - before) * c.rate, shown, 0.0051);
        WaitUntil([&] { return TextOf("Money/amount") != balanceBefore; }, 3, "the balance to be redrawn");
    }
}

TEST_F(GunJourney, ItsAmountRisesClearOfEveryText) {
    for (const char* language : {"en", "id"}) {
        GetEnvironment().language = language;
        LaunchWithGun(2, 0, "[1,2]");
        Fire();
        Tap(kClaim);
        EXPECT_THAT(WatchAmountRise(), testing::StartsWith("+")) << language;
    }
}

// The link's coins are credited as the shower's window opens over the board; they land unseen behind it.
TEST_F(GunJourney, TheLinksCoinsFlyUnseenBehindTheCashShower) {
    LaunchWithGun(2, 0, "[1,2]");
    const double coins = Server().Balance(Currency::Coins);
    // The same board as in Fire, but without the wait at its end, because the first 100 frames of
    // the view are the ones to watch.
    SetBoard({{4, 5, 4, 5, 4}, {2, 3, 2, 3, 2}, {4, 5, 4, 5, 4}, {2, 3, 2, 3, 2}, {1, 1, 1, 5, 4}});
    Link({{0, 0}, {0, 1}, {0, 2}});
    WaitFor("GunSettleView");
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        for (const Node* picture : Probe::FindAll("RewardCollectMgr/m_ori")) EXPECT_EQ(picture->Alpha(), 0) << frame;
        EXPECT_FALSE(IsShown("m_amountObj")) << frame;
    }
    // Without this check the loop would also pass if no coins had been credited at all.
    EXPECT_GT(Server().Balance(Currency::Coins), coins);
}

TEST_F(GunJourney, PaysOnceWhateverGoesWrongOnTheWay) {
    LaunchWithGun(2, 0, "[1,2]");
    Fire();
    const double shown = AmountShown("$");

    // Neither mode pays, and the claim button has to come back after each.
    for (const AdMode unpaid : {AdMode::Early, AdMode::None}) {
        GetDevice().SetAdMode(unpaid);
        TapWhenReady(kClaim);
        Wait(2);
    }
    GetDevice().SetAdMode(AdMode::Reward);
    // This time the video counts but the settlement is refused, so the cash is still 0 and the
    // claim can be repeated.
    Network().Next(kSettle, Script::Refuse());
    TapWhenReady(kClaim);
    Wait(2);
    EXPECT_EQ(Cash(), 0);

    // The overlay gives up after ten seconds, which bares the buttons while the credit is still out.
    Network().Next(kSettle, Script::Real().After(6));
    // The settlement takes 6 seconds and the credit another 7, about 13 in all and past the
    // overlay's ten. The next taps on claim and give-up therefore reach bare buttons in the middle
    // of the payment, and neither may start or end anything.
    Network().Next(kCredit, Script::Refuse().After(7));
    TapWhenReady(kClaim);
    Wait(2);
    const int videos = GetDevice().GetJournal().videos;
    TapWhenReady(kClaim);
    Tap(kGiveUp);
    Wait(4);
    ASSERT_TRUE(IsShown("GunSettleView"));
    // Only the base amount has arrived. With 10 % extra, a shown 1.10 would mean 1.00 settled and
    // 0.10 outstanding.
    EXPECT_NEAR(Cash() * 1.1, shown, 0.0051);

    // This claim repeats just the credit: the server still has one settlement on record, and no
    // further video has played.
    Tap(kClaim);
    WaitUntilGone("GunSettleView");
    EXPECT_NEAR(Cash(), shown, 0.0051);
    EXPECT_EQ(Server().Requests(kSettle).size(), 1u);
    EXPECT_EQ(GetDevice().GetJournal().videos, videos);
    EXPECT_EQ(GameArchive::GunNoCount(), 1);
}

TEST_F(GunJourney, GivingUpKeepsTheOfferAndShowsTheInterstitialWhenItIsDue) {
    LaunchWithGun(7, 0, "[1]");
    // From a stored count of 3, the first refusal brings no interstitial and the second brings
    // one.
    GameArchive::SetGunNoCount(3);
    // A set merges equal texts, so a size of 1 means that both shots offered the same amount.
    std::set<std::string> offers;
    for (const int interstitials : {0, 1}) {
        Fire();
        offers.insert(TextOf("m_rewardText"));
        EXPECT_FALSE(IsShown("m_levelBar") || IsShown("m_timesObj") || IsShown(kGiveUp));
        TapWhenReady(kGiveUp);
        WaitUntilGone("GunSettleView");
        EXPECT_EQ(GetDevice().GetJournal().interstitials, interstitials);
    }
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(GameArchive::GunLevel(), 7);
}

TEST_F(GunJourney, ANewSkinThatIsTakenStaysAndJoinsTheCycle) {
    // Level 2 takes two shots and one is stored already, so this shot reaches it.
    LaunchWithGun(1, 1, "[1]");
    Fire();
    Tap(kClaim);
    WaitFor("m_levelUpObj");
    EXPECT_EQ(TextOf("m_newLevelText"), "Lv.2");
    EXPECT_EQ(TextOf("m_levelUpObj/m_tipsText"), "+10% extra cash");

    // A video that ends early must not hand over the skin, and the button has to work again
    // afterwards.
    GetDevice().SetAdMode(AdMode::Early);
    TapWhenReady("m_newGunBtn");
    Wait(2);
    EXPECT_EQ(GameArchive::GunSkins(), "[1]");
    GetDevice().SetAdMode(AdMode::Reward);
    TapWhenReady("m_newGunBtn");
    WaitUntilGone("GunSettleView");

    // The relaunch proves that the skin was stored. With more than one skin owned, a tap on the
    // gun changes the skin and brings no toast.
    LaunchToBoard();
    EXPECT_TRUE(Wears("Gold"));
    Tap("Gun/m_collider");
    EXPECT_TRUE(Wears("Rose"));
    EXPECT_FALSE(IsShown("ToastView/toast"));
}

TEST_F(GunJourney, ANewSkinThatIsRefusedLeavesTheGunAsItWas) {
    LaunchWithGun(3, 3, "[1,2]", 1);
    const Vec2 place = Probe::Require("m_gunModel").WorldPosition();
    Fire();
    // Giving up the cash does not cost the level: the new skin is offered all the same.
    TapWhenReady(kGiveUp);
    WaitFor("m_levelUpObj");
    // Frost is worn as a preview only. Refusing it restores Gold, the skin at index 1, and puts
    // the model back where it stood before the shot.
    EXPECT_TRUE(Wears("Frost"));

    TapWhenReady("m_newGunGiveUpBtn");
    Wait(2);
    EXPECT_FALSE(IsShown("GunSettleView"));
    EXPECT_TRUE(Wears("Gold"));
    EXPECT_EQ(GameArchive::GunSkins(), "[1,2]");
    EXPECT_EQ(Probe::Require("m_gunModel").WorldPosition(), place);
}

TEST_F(GunJourney, WorksWithoutATableAndWithStoredNonsense) {
    Server().SetConfigValue("RewardConfig.gunLevelConfig", "");
    // A negative level, a list that breaks off after its first number and an index beyond it. The
    // gun falls back to Rose, a tap on it brings the toast, and a shot still pays what it shows.
    LaunchWithGun(-3, 0, "[2,", 5);
    EXPECT_TRUE(Wears("Rose"));
    Tap("Gun/m_collider");
    EXPECT_EQ(TextOf("ToastView/toast"), "Link 3 dots to fire the cash gun!");

    Fire();
    const double shown = AmountShown("$");
    Tap(kClaim);
    WaitUntilGone("GunSettleView");
    EXPECT_NEAR(Cash(), shown, 0.0051);
}

}  // namespace
