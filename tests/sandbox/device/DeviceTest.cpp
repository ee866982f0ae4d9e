/*
 * Exercises the simulated phone: its ads, identity, attribution, share sheet and on-screen marks.
 * A witness component subscribes to the ad signals and app events and writes them down in order.
 * Tests trigger a service, let time pass and take the list, which empties it for the next check.
 * After a restart a test has to call Begin again, which sets up a new witness and starts the ads
 * anew.
 */
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AttributionService.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"
#include "support/PhoneTest.h"

namespace sandbox {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

/// Writes down what an app would hear of the phone.
class Witness final : public Component, public NativeReceiver {
public:
    // Hands over the list and leaves an empty one, so each check sees just what came since the
    // last.
    Heard Take() { return std::exchange(m_heard, {}); }
    void OnNativeMessage(std::string_view, const std::string& text) override { m_heard.push_back(text); }

private:
    void Awake() override {
        Listen(TheAds().video.opened, "opened");
        Listen(TheAds().video.rewarded, "rewarded");
        Listen(TheAds().video.closed, "closed");
        Listen(TheAds().video.showFailed, "failed");
        Listen(TheAds().interstitial.closed, "interstitial closed");
    }
    void OnApplicationPause(bool paused) override { m_heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { m_heard.push_back(focused ? "focus" : "blur"); }

    void Listen(auto& signal, const char* name) {
        // The signal is given the witness as owner of the callback. The name is kept as a bare
        // pointer, which works because callers pass literals.
        signal.Add(this, [this, name] { m_heard.push_back(name); });
    }

    std::vector<std::string> m_heard;
};

class SandboxDevice : public PhoneTest {
protected:
    SandboxDevice() { Begin(); }

    void Begin() {
        // The witness comes before the ads start, and what it hears during the start is thrown
        // away, so tests begin with an empty list.
        witness = Node::Create("TorvaneSDK")->Add<Witness>();
        TheAds().Start("key");
        TheAds().LoadInterstitial();
        Step();
        witness->Take();
    }

    Heard Identity() {
        TheBridge().Call("com.torvane.quorin.PhoneInfoWrapper", "getUniqueId", {});
        // The answer must not arrive within the call itself, but as a message a moment later.
        EXPECT_THAT(witness->Take(), IsEmpty());
        Wait(0.2);
        return witness->Take();
    }

    Ref<Witness> witness;
};

TEST_F(SandboxDevice, UnattendedVideosFollowTheAdMode) {
    // A video sends the app through blur and pause and back before it reports the outcome. The
    // mode early closes without a reward. With fail a video is on offer but can't be shown, and
    // with none there isn't even an offer.
    const std::pair<const char*, Heard> cases[] = {
        {"reward", {"opened", "blur", "pause", "resume", "focus", "rewarded", "closed"}},
        {"early", {"opened", "blur", "pause", "resume", "focus", "closed"}},
        {"fail", {"failed"}},
        {"none", {"failed"}},
    };
    for (const auto& [mode, expected] : cases) {
        device.SetAdMode(ParseAdMode(mode).value());
        EXPECT_EQ(TheAds().HasVideo(), mode != std::string("none"));
        TheAds().ShowVideo();
        EXPECT_THAT(witness->Take(), IsEmpty()) << mode;
        Wait(1.1);
        EXPECT_EQ(witness->Take(), expected) << mode;
    }
    // Just the modes reward and early opened a video.
    EXPECT_EQ(device.GetJournal().videos, 2);
}

TEST_F(SandboxDevice, AnInteractiveVideoPaysOnlyWhenWatchedToItsEnd) {
    device.SetAdMode(AdMode::Interactive);
    // Returns how often a reward was heard after watching for some seconds and pressing a button.
    // The app has to be paused while the sheet is up and running again right after the tap.
    const auto watch = [&](double seconds, const char* button) {
        TheAds().ShowVideo();
        Wait(seconds);
        EXPECT_TRUE(runtime->IsPaused());
        Tap(button);
        EXPECT_FALSE(runtime->IsPaused());
        return std::ranges::count(witness->Take(), "rewarded");
    };
    EXPECT_EQ(watch(2, "SandboxSheet/close"), 0);
    EXPECT_EQ(watch(10, "SandboxSheet/close"), 1);
    // The action button pays after 5 seconds, without the wait that the close button needs.
    EXPECT_EQ(watch(5, "SandboxSheet/action"), 1);
}

TEST_F(SandboxDevice, SheetsTakeTurnsAndReportOnlyToARunningApp) {
    TheAds().ShowInterstitial();
    TheAds().ShowVideo();
    Wait(0.5);
    // Both ads were asked for, but the second waits until the first sheet is gone.
    EXPECT_EQ(Probe::FindAll("SandboxSheet").size(), 1u);
    witness->Take();

    // Three seconds would be enough for the interstitial to end, yet its closing may be heard only
    // once the app runs again.
    runtime->Pause(PauseCause::Minimised);
    Wait(3);
    EXPECT_THAT(witness->Take(), testing::Not(testing::Contains("interstitial closed")));
    runtime->Resume(PauseCause::Minimised);
    Wait(1.2);
    EXPECT_THAT(witness->Take(), testing::IsSupersetOf({"interstitial closed", "rewarded"}));
    // Each ad and the minimising paused the app for a reason of its own, and all of them have to
    // be lifted by now.
    EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(SandboxDevice, ARestartInTheMiddleOfAnAdLeavesNothingBehind) {
    TheAds().ShowVideo();
    Wait(0.5);
    Restart();
    Begin();
    TheAds().ShowVideo();
    Wait(1.1);
    // A count of 2 would mean that the interrupted video paid as well, and 0 that it still blocked
    // the new one.
    EXPECT_EQ(std::ranges::count(witness->Take(), "rewarded"), 1);
}

TEST_F(SandboxDevice, TheIdentityStaysWithTheDataFolderWhateverTheSeed) {
    const Heard first = Identity();
    EXPECT_THAT(first, ElementsAre(testing::MatchesRegex("GAID:[0-9a-f-]{36}")));

    // Equips the environment from a device with another seed, so an identity drawn from the seed
    // would change here.
    Device(2).Equip(environment);
    Restart();
    Begin();
    EXPECT_EQ(Identity(), first);
}

TEST_F(SandboxDevice, AttributionAnswersWithinASecondAndItsLinksCanBeShared) {
    Heard answers;
    // Result and error go into one string, so an unexpected error would show up in the comparisons
    // below.
    const auto note = [&](const std::string& result, const std::string& error) { answers.push_back(result + error); };
    TheAttribution().Init("key", "app", note);
    TheAttribution().Start();
    Wait(1);
    TheAttribution().SetInviteLinkId("x1");
    TheAttribution().MakeInviteLink({{"inviteCode", "A&B"}, {"z", "1"}}, note);
    Wait(1);
    // The ampersand inside the code has to be escaped, or it would end the parameter early.
    // Stopping here on a mismatch also protects the use of the second answer below.
    ASSERT_THAT(answers,
                ElementsAre(testing::HasSubstr("media_source"), testing::EndsWith("/x1?inviteCode=A%26B&z=1")));

    device.SetAdMode(AdMode::Interactive);
    std::vector<bool> outcomes;
    for (const char* button : {"close", "action"}) {
        TheShareSheet().Share({"Join", answers[1], ""}, [&](bool shared, auto&) { outcomes.push_back(shared); });
        Step();
        // The sheet shows the link itself. Closing it reports false and its action reports true.
        EXPECT_EQ(Probe::Require("card/body").Get<Text>()->GetText(), answers[1]);
        Tap(button);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(SandboxDevice, TheBannerAndTheMarkLetThePointerThrough) {
    // The button fills the screen beneath, so a ray through the centre of either label has to come
    // out at it.
    Node* under = Build(R"(<button stretch="all"><Canvas/></button>)");
    ShowPlayMoneyMark();
    TheAds().LoadBanner();
    Step();
    for (const char* name : {"PlayMoney", "SandboxBanner"}) {
        EXPECT_EQ(TheInput().Raycast(Probe::Centre(Probe::Require(name))), under) << name;
    }
}

// They are the phone's own words, so they come in the player's language as the game's do.
TEST_F(SandboxDevice, TheMarkTheBannerAndTheSheetsSpeakThePlayersLanguage) {
    const auto shownTexts = [this](const char* language) {
        // The language is set before the restart, so that the app and the phone's texts start with
        // it.
        environment.language = language;
        Restart();
        Begin();
        ShowPlayMoneyMark();
        TheAds().LoadBanner();
        TheAds().ShowVideo();
        Step(2);
        std::vector<std::string> texts;
        for (const char* path : {"PlayMoney/label", "SandboxBanner/label", "SandboxSheet/title", "card/heading",
                                 "card/body", "progress/left", "note"}) {
            texts.push_back(Probe::Require(path).Get<Text>()->GetText());
        }
        return texts;
    };
    const std::vector<std::string> english = shownTexts("en");
    const std::vector<std::string> indonesian = shownTexts("id");
    // Compared in pairs, so a single text left untranslated fails and is named in the message.
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(english[i], indonesian[i]) << english[i];
}

}  // namespace
}  // namespace sandbox
