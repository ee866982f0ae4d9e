#include "core/device/IOSPhoneInfo.h"
#include "core/device/PhoneInfoWrapper.h"
#include "platform/storage/Prefs.h"
#include "support/PhoneTest.h"

namespace Torvane::SDK {
namespace {

using namespace platform;
using Phone = PhoneInfoWrapper;
using testing::ElementsAre;
using testing::MatchesRegex;

class RootReceiver final : public Component, public NativeReceiver {
    void OnNativeMessage(std::string_view, const std::string& text) override { Phone::ReadUnique(text); }
};

class PhoneInfo : public PhoneTest {
protected:
    void RestartOn(PlatformKind kind) {
        environment.kind = kind;
        ++environment.seed;
        Restart();
        Node::Create("TorvaneSDK")->Add<RootReceiver>();
        answers = 0;
    }
    void AskForIdentity() {
        Phone::GetUniqueId([this] { ++answers; });
    }

    int answers = 0;
};

TEST_F(PhoneInfo, AndroidAsksOnceAndKeepsItsIdentityForLaterLaunches) {
    RestartOn(PlatformKind::Android);
    AskForIdentity();
    EXPECT_EQ(answers, 0);
    Wait(0.2);
    const std::string gaid = Phone::gaid();
    const std::string batid = Phone::batid();
    Phone::ReadUnique("GAID:" + gaid);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(batid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    RestartOn(PlatformKind::Android);
    AskForIdentity();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Phone::gaid(), gaid);
    EXPECT_EQ(Phone::batid(), batid);
}

TEST_F(PhoneInfo, BadAnswersAndBadRecordsStillEndInAnInstallationId) {
    struct Case {
        const char *stored, *answer, *gaid, *batid;
    };
    for (const Case& c :
         {Case{R"({"GAID":"old","BID":"b"})", "GAID:x:y", "old", "b"},
          Case{R"({"GAID":"old","BID":"b"})", "OAID:x", "old", "b"},
          Case{R"({"GAID":null,"BID":"b"})", "GAID:new", "new", "b"}, Case{"{broken", "", "", ".{36}"}}) {
        ThePrefs().SetString("UniqueData", c.stored);
        Phone::ReadUnique(c.answer);
        EXPECT_EQ(Phone::gaid(), c.gaid) << c.answer;
        EXPECT_THAT(Phone::batid(), MatchesRegex(c.batid)) << c.answer;
    }
}

TEST_F(PhoneInfo, TheOtherPlatformsGetAnIdentityToo) {
    RestartOn(PlatformKind::IPhone);
    AskForIdentity();
    EXPECT_FALSE(Phone::idfa());
    Wait(0.2);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(Phone::idfa().value_or(""), MatchesRegex("[0-9A-F-]{36}"));
    EXPECT_EQ(Phone::gaid(), "");

    RestartOn(PlatformKind::Desktop);
    AskForIdentity();
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(Phone::gaid(), MatchesRegex("[a-zA-Z1-9]{16}"));
}

TEST_F(PhoneInfo, TheNativeClassAnswersEveryQuestionOfAndroid) {
    for (const auto fact :
         {Phone::androidId, Phone::country, Phone::getNetworkType, Phone::getPhoneScreen, Phone::getOperator,
          Phone::getOsVersionCode, Phone::getOsVersionName, Phone::getMac, Phone::VersionCode}) {
        EXPECT_NE(fact(), "");
    }
    EXPECT_FALSE(Phone::isIpad() || Phone::isVpn() || Phone::isRoot() || Phone::isNetAgency());
    EXPECT_TRUE(Phone::getAppInstall(sandbox::Switches::kMessagingApp));
    device.SetMessagingAppInstalled(false);
    EXPECT_FALSE(Phone::getAppInstall(sandbox::Switches::kMessagingApp));
}

TEST_F(PhoneInfo, AFailingNativeSideIsHiddenOnlyFromTheAppCheckAndTheMail) {
    struct Broken final : NativeBridge {
        using Name = std::string_view;
        void Call(Name, Name, const Arguments&) override { throw NativeError("down"); }
        std::string CallForText(Name, Name, const Arguments&) override { throw NativeError("down"); }
        bool CallForBool(Name, Name, const Arguments&) override { throw NativeError("down"); }
        void StartActivity(const Intent&) override { throw NativeError("down"); }
    };
    environment.bridge = std::make_shared<Broken>();
    Restart();

    EXPECT_FALSE(Phone::getAppInstall("any"));
    Phone::sendMail("a@example.com", "", "");
    EXPECT_TRUE(log.Contains("发送邮件错误:down"));
    EXPECT_THROW(Phone::isVpn(), NativeError);
}

TEST_F(PhoneInfo, MailAndTheStorePageReachTheirApps) {
    Phone::ReadUnique("GAID:g1");
    Phone::sendMail("help@example.com", "Hi", "", {"copy@example.com"});
    Phone::ShowAppReview();

    const auto& mail = device.GetJournal().mails.at(0);
    EXPECT_THAT(mail.to, ElementsAre("help@example.com"));
    EXPECT_THAT(mail.copies, ElementsAre("copy@example.com"));
    EXPECT_EQ(mail.text, "From Version:" + environment.appVersion + " GID:g1 Message:\n");
    EXPECT_THAT(device.GetJournal().addresses, ElementsAre("market://details?id=" + environment.appIdentifier));
}

TEST_F(PhoneInfo, OnlyAWrittenAttributionRecordSurvivesARestart) {
    ThePrefs().SetString("Channel", "[not a record");
    EXPECT_EQ(Phone::afChannel().channel, "");
    Phone::SetAfChannel({.channel = "friends"});
    Phone::afChannel().channel = "unknown";
    EXPECT_EQ(Phone::afChannel().channel, "unknown");

    Restart();
    EXPECT_EQ(Phone::afChannel().channel, "friends");
    EXPECT_EQ(ThePrefs().GetString("channel_code"), "friends");
}

TEST_F(PhoneInfo, TheIPhoneHandsNativeReportsToItsCallbacks) {
    RestartOn(PlatformKind::IPhone);
    AskForIdentity();
    std::vector<std::string> heard;
    IOSPhoneInfo::Share("", "", "", [&](bool shared, auto& type) { heard.push_back((shared ? "+" : "-") + type); });
    IOSPhoneInfo::InitLocalPush([&](auto& identifier) { heard.push_back(identifier); });
    for (const char* method : {"OnShareComplete", "OnShareCancel", "OnLocalNotification"}) {
        SendNativeMessage("IOSPhoneInfo", method, "x");
    }
    EXPECT_THAT(heard, ElementsAre("+x", "-x", "x"));
}

}  // namespace
}  // namespace Torvane::SDK
