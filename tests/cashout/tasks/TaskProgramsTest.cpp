/*
 * Tests the two reward programs, novice (NWD) and three-day gift (MDG), by running the app against
 * a scripted server and a scripted web client. A test offers task lists, launches and initialises,
 * then drives the public calls or taps, and reads the outcome from the views, the stored
 * preferences, the log and a recording delegate. Offers and settings have to be in place before
 * `Start`. The task counting rules and the rolling counter are also tested on their own.
 */
#include <climits>

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/gift/MDGNumberScrollTool.h"
#include "cashout/tasks/gift/MDGTaskModel.h"
#include "cashout/tasks/novice/NWDController.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "support/EventRecorder.h"
#include "support/GameRoutes.h"
#include "support/HeardDelegate.h"
#include "support/SdkTest.h"
#include "support/Settings.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kHistory[] = "GET /zhanghu/qiafan";
constexpr char kGrading[] = "grading__3DayCountdown";

class TaskProgramTest : public SdkTest {
protected:
    TaskProgramTest() {
        Offer("", "");
        SetSetting("TvDebugColorConfig", "isDebug", true);
    }

    void SetSetting(const char* asset, const char* member, bool value) {
        ReplaceSetting(environment.settings, asset, member, value);
    }

    // Each program reads its own field, so an empty string offers that program nothing.
    void Offer(const std::string& noviceTasks, const std::string& giftTasks) {
        server.SetStrategyField("cashout", "common", noviceTasks);
        server.SetStrategyField("cashout", "common_threedays", giftTasks);
    }

    // Tests that need to act between launch and initialisation call the two themselves.
    void Start() {
        Launch();
        Init();
    }

    void TapAndRest(std::string_view path) {
        Wait(0.6);
        Tap(path);
        Wait(0.6);
    }

    /// From the top: "title count picture", with a "!" for a button that does nothing.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Node* row : Probe::Require("Viewport/Content").Children()) {
            const std::string picture = row->Find<Image>("Image/Button")->GetSprite()->Name();
            rows.push_back(row->Find<Text>("Image/TaskName")->GetText() + ' ' +
                           row->Find<Text>("Image/TaskCount")->GetText() + ' ' +
                           picture.substr(picture.rfind('/') + 1) +
                           (row->Find<Button>("Image/Button")->IsInteractable() ? "" : "!"));
        }
        return rows;
    }

    void TapRow(int index) {
        Wait(0.6);
        Node* button = Probe::Require("Viewport/Content").Child(index)->Find("Image/Button");
        // The buttons of all rows share one path, so the wanted one gets a name of its own to tap.
        // `Rows` cannot find that button again until the rows are built anew.
        button->SetName("tapped");
        Tap("tapped");
    }

    std::shared_ptr<HeardDelegate> heard = std::make_shared<HeardDelegate>();
};

TEST_F(TaskProgramTest, EachGateKeepsBothProgramsShutWithoutAWordToTheCaller) {
    const std::string tasks = R"([{"id": "Wheel", "target": 1}])";
    const auto answer = [this](const char* path, const char* data) {
        // The inner lambda runs after `answer` has returned, so it copies the two pointers; they
        // lead to string literals, which outlive it.
        return [=, this] { web->Always(path, Script::Data(Json::Parse(data).value())); };
    };
    const auto finishOnDevice = [](const char* text) {
        for (const char* key : {"MDGFinish", "NoviceFinish"}) ThePrefs().SetString(key, text);
    };
    // Each entry pairs a piece of the expected log line with the one change that shuts the gate.
    // The rest is set to let the programs through.
    const std::pair<const char*, Action> gates[] = {
        {"该手机已完成过", [&] { finishOnDevice("x"); }},
        {"强制隐藏", [&] { server.SetRewarded(false); }},
        {"未获取到限额配置", answer("/zhanghu/qiaduoshaofan", R"({"MICRO": []})")},
        {"was not received", [&] { Offer("", ""); }},
        {"cannot be read", [&] { Offer("null", R"({"id": "Wheel"})"); }},
        {"失败", [&] { web->Always(kHistory, Script::Refuse()); }},
        {"已经提现过了", answer(kHistory, R"({"list": [{}]})")},
    };
    for (const auto& [line, close] : gates) {
        SCOPED_TRACE(line);
        // Everything that an earlier gate changed is put back before the next one is shut, so each
        // line is caused by its own gate alone. The log is cleared last, just before the start.
        Offer(tasks, tasks);
        server.SetRewarded(true);
        web->ClearScripts();
        finishOnDevice("");
        close();
        log.Clear();
        Start();
        TvSDK::MDG::show(heard);
        Settle();
        EXPECT_FALSE(MDGModel::Inst().isInit || NWDModel::Inst().isInit);
        EXPECT_THAT(heard->Take(), IsEmpty());
        // Both programs meet the gate at the start and the gift program meets it again at `show`,
        // which makes three.
        EXPECT_GE(log.Count(line), 3);
    }
    EXPECT_EQ(ThePrefs().GetString("NWD_STATE_INFO"), "eEnd");
}

TEST_F(TaskProgramTest, AProgramThatTheSettingsLeaveOffStartsWhenTheHostAsks) {
    Offer("[]", "[]");
    SetSetting("SDKConfigSetting", "novice", false);
    SetSetting("SDKConfigSetting", "threeDay", false);

    Launch();
    int available = 0;
    // Adding the bool counts only the calls that announce `true`.
    TvSDK::MDG::AddMDGStateListener([&](bool on) { available += on; });
    TvSDK::MDG::show(heard);
    TvSDK::Novice::show(heard);
    EXPECT_THAT(heard->Take(), ElementsAre("OnFailed NotInitialized", "OnFailed NotInitialized"));
    Init();
    // With both programs off, initialising must not even ask for the payout history.
    EXPECT_THAT(web->Sent(kHistory), IsEmpty());

    // The second call changes nothing, so the listener must hear of it only once.
    TvSDK::MDG::SetAutoOpenState(true);
    TvSDK::MDG::SetAutoOpenState(true);
    TvSDK::Novice::show(heard);
    Settle();
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(Probe::Find("NWDStartView"));
    EXPECT_THAT(heard->Take(), IsEmpty());
}

class NoviceTest : public TaskProgramTest {
protected:
    void Begin(const std::string& tasks) {
        Offer(tasks, "");
        Start();
        TapAndRest("claimBtn");
    }
};

TEST_F(NoviceTest, OnePlayCountsOnceHoweverOftenTheProgramInitialises) {
    Begin(R"([{"id": "Share", "title": "S", "target": 3}, {"id": "Pass", "title": "P", "target": 3}])");
    // Dispatching the login event again initialises the program a second time. The assertion on
    // the log makes sure of that, as the test would otherwise prove nothing.
    GameEventManager::Dispatch(eventType::LoginABServer);
    Settle();
    ASSERT_EQ(log.Count("NWDController->初始化成功"), 2);
    int played = 0;
    TvSDK::Novice::RegisterPlayAction("Pass", [&] { played += 10; });
    // The later action replaces the earlier one: `played` ends at 1, where running both would give
    // 11.
    TvSDK::Novice::RegisterPlayAction("Pass", [&] { ++played; });

    GameEventManager::Dispatch(eventType::ShareSuccess);
    // A handler registered twice would show 2/3 here.
    EXPECT_THAT(Rows(), ElementsAre("S 1/3 Share", "P 0/3 Go"));
    TvSDK::Novice::show(heard);
    TapRow(1);
    EXPECT_EQ(played, 1);
    EXPECT_THAT(heard->Take(), ElementsAre("OnShow", "OnDestroy DeveloperClose"));
}

TEST_F(NoviceTest, RowsFollowSwitchesAndProgressUntilAllAreDone) {
    // "slot" and "SLOTS" name the same task, and in this program the later entry wins, with its
    // title and its target of 3.
    Offer(R"([{"id": "slot", "title": "old", "target": 9}, {"id": "Share", "title": "S", "target": 1},
              {"id": "SLOTS", "title": "Spins", "target": 3}])",
          "");
    Launch();
    TvSDK::Novice::TurnOff("Share");
    Init();
    TapAndRest("claimBtn");
    TvSDK::Novice::UpdateProgress("Share", 1);
    // "s" reaches the slots task and brings it to 2. The total of 1 reported next is lower and
    // must not set it back. Share is switched off, so its progress is dropped and its row goes
    // last.
    TvSDK::Novice::UpdateProgress("s", 2);
    Global::GetController<NWDController>().FinishTotal("Slots", 1);
    EXPECT_THAT(Rows(), ElementsAre("Spins 2/3 Go", "S 0/1 ShareGrey!"));

    TvSDK::Novice::TurnOn("Share");
    // Adding INT_MAX to 2 would overflow; the count has to stop at the target of 3. Share, on
    // again, still stands at 0, as what came while it was off was not kept.
    TvSDK::Novice::UpdateProgress("Slots", INT_MAX);
    EXPECT_THAT(Rows(), ElementsAre("S 0/1 Share", "Spins 3/3 Done!"));
    EXPECT_EQ(Probe::Require("middleDownTip").GetBelow<Text>()->GetText(), "Spins mission complete!");
    EXPECT_EQ(NWDModel::Inst().State(), NWDState::eTask);

    TvSDK::Novice::UpdateProgress("Share", 1);
    EXPECT_TRUE(Probe::Find("Withdraw_btn") && !Probe::Find("Slider"));
    EXPECT_EQ(ThePrefs().GetString("NWD_STATE_INFO"), "eWithdraw");
}

TEST_F(NoviceTest, OnlyTheProgressIsTakenFromTheStoreAndADamagedOneIsSurvived) {
    Offer(R"([{"id": "A", "title": "new", "target": 2}, {"id": "B", "title": "b", "target": 2}])", "");
    ThePrefs().SetString("NWD_STATE_INFO", "1");
    // Title and target come from the server and only `nowValue` from the store. B is no object and
    // starts at 0, and C is not on offer and gets no row.
    ThePrefs().SetString("NWD_TASK_INFO", R"({"A": {"title": "old", "target": 9, "nowValue": 2}, "B": 7, "C": {}})");
    Start();
    EXPECT_THAT(Rows(), ElementsAre("b 0/2 Go", "new 2/2 Done!"));

    // A number that is no known state makes `show` fail, while the unreadable text below makes the
    // program begin afresh.
    ThePrefs().SetString("NWD_STATE_INFO", "9");
    TvSDK::Novice::show(heard);
    EXPECT_THAT(heard->Take(), ElementsAre("OnFailed ServerNo"));

    ThePrefs().SetString("NWD_STATE_INFO", "?");
    ThePrefs().SetString("NWD_TASK_INFO", "{");
    Start();
    EXPECT_TRUE(Probe::Find("NWDStartView"));
}

TEST(MDGTaskTest, CountsByTheRulesOfItsKind) {
    struct Case {
        const char* id;
        bool open;
        std::vector<int> values;
        int count;
    };
    // ActiveDay does not add up: 2 then 1 ends at 2, and 2 then 5 stops at the target of 3. Score
    // takes the latest value, even when closed. Video adds, and two INT_MIN have to stay at
    // INT_MIN where a wrapped sum would be 0.
    const Case cases[] = {
        {"ActiveDay", true, {2, 1}, 2},
        {"ActiveDay", true, {2, 5}, 3},
        {"ActiveDay", true, {2, -1, 0}, 1},
        {"ActiveDay", false, {2}, 0},
        {"Score", true, {2, 1}, 1},
        {"Score", false, {12}, 3},
        {"Video", true, {INT_MIN, INT_MIN}, INT_MIN},
    };
    // Has to be a reference, because the messages work out the case's index from its address.
    for (const Case& row : cases) {
        const auto task = MDGTaskFactory::Create({.id = row.id, .target = 3});
        task->SetState(row.open);
        for (const int value : row.values) task->Finish(value);
        EXPECT_EQ(task->CurCount, row.count) << "case " << &row - cases;
        EXPECT_EQ(task->IsFinish, row.count == 3) << "case " << &row - cases;
    }
}

class GiftTest : public TaskProgramTest {
protected:
    // The base constructor has already offered nothing, and this replaces it. "slot" and "Slots"
    // are one task again, but here the first entry wins. Free has a target of 0 and so is done
    // from the start.
    GiftTest() {
        Offer("", R"([{"id": "Login", "title": "L", "target": 1, "value": 0.25, "displayValue": 1000},
                      {"id": "slot", "title": "first", "target": 2, "value": 0.5},
                      {"id": "Slots", "title": "second", "target": 9},
                      {"id": "Share", "title": "S", "target": 1},
                      {"id": "Free", "title": "F", "target": 0, "value": 9}])");
    }

    void Join() {
        Start();
        TvSDK::MDG::show(heard);
        TapAndRest("Clam");
    }

    static MDGModel& Stored() { return MDGModel::Inst(); }
};

TEST_F(GiftTest, ProgressCountsFromTheClaimAndEachCompletionOnce) {
    Start();
    // Reported before the claim, so it must not count: the row below still says 0/2.
    TvSDK::MDG::UpdateProgress("Slots", 1);
    TvSDK::MDG::show(heard);
    EventRecorder events;
    TapAndRest("Clam");
    EXPECT_THAT(heard->Take(), ElementsAre("OnShow", "OnDestroy UserClose"));
    EXPECT_EQ(Stored().EndDateTime(), Stored().StartDateTime()->AddHours(72));

    TvSDK::MDG::TurnOff("Share");
    TvSDK::MDG::show(nullptr);
    // Open tasks come first, then those switched off, then the finished ones. The contribution
    // shows Login's `displayValue` of 1000, not its `value` of 0.25.
    EXPECT_THAT(Rows(), ElementsAre("first 0/2 Go", "S 0/1 GoGrey!", "L 1/1 Done!", "F 0/0 Done!"));
    EXPECT_EQ(Probe::Require("contribution").Get<Text>()->GetText(), "Your contribution:$1,000.00");

    std::string played;
    TvSDK::MDG::RegisterPlayAction("slot", [&] { played += 'a'; });
    TvSDK::MDG::RegisterPlayAction("SLOTS", [&] { played += 'b'; });
    TapRow(0);
    // Unlike in the novice program, both actions are kept and run in the order they were
    // registered.
    EXPECT_EQ(played, "ab");

    TvSDK::MDG::show(nullptr);
    TvSDK::MDG::UpdateProgress("slot", 2);
    // The task is already complete, so this adds neither to the count nor a second
    // "3day_LuckySlot" event.
    TvSDK::MDG::UpdateProgress("slot", 2);
    EXPECT_THAT(Rows(), ElementsAre("S 0/1 GoGrey!", "L 1/1 Done!", "F 0/0 Done!", "first 2/2 Done!"));
    std::vector<std::string> tracked = events.Take();
    std::erase_if(tracked, [](const std::string& name) { return !name.starts_with("3day_"); });
    EXPECT_THAT(tracked,
                ElementsAre("3day_QuestDailyLogin", "3day_NumActiveUser", "3day_JumpLuckySlot", "3day_LuckySlot"));

    Start();
    // Login's 0.25 and the slot task's 0.5, without Free's 9 and not doubled by the restart. These
    // values are exact in a float, so comparing for equality works.
    EXPECT_EQ(Stored().RealCash(), 0.75f);
}

TEST_F(GiftTest, ThePoolMakesUpForTheTimeAwayAndSaturates) {
    Join();
    Wait(1);
    const int before = Stored().Bonus();
    wallClock->Advance(600);
    Start();
    // Allows a gain of 1 to 9 for each of the 600 that the clock advances, plus 10 of slack: from
    // 600 to 5490.
    EXPECT_THAT(Stored().Bonus() - before, testing::AllOf(testing::Ge(600), testing::Le(9 * 610)));

    // Only 5 are left below the limit, so making up for the time away would overflow if the sum
    // did not stop there.
    Stored().SetBonus(INT_MAX - 5);
    wallClock->Advance(600);
    Start();
    EXPECT_EQ(Stored().Bonus(), INT_MAX);
}

TEST_F(GiftTest, SurvivesDamagedDatesAndAThinSignIn) {
    Join();
    web->Always("/user/login", Script::Set({{"data.now", "soon"}, {"data.extensions", nullptr}}));
    for (const char* key : {"MDG_CUR_DATE_TIME", "MDG_END_DATE_TIME"}) {
        // Damages one stored date at a time with a day that does not exist. The program must offer
        // the claim again and reach its task view.
        ThePrefs().SetString(key, "31.02.");
        Start();
        TvSDK::MDG::show(nullptr);
        TapAndRest("Clam");
        EXPECT_TRUE(Probe::Find("MDGMainTaskView")) << key;
    }
}

TEST_F(GiftTest, NeedsAnUntakenAwardAndNoEarlierPayout) {
    const std::pair<const char*, Script> answers[] = {
        {kBegin, Script::Refuse().ForGame(kGrading)},
        {kBegin, Script::Set({{"data.adv.extensions", nullptr}}).ForGame(kGrading)},
        {kBegin, Script::Set({{"data.adv.extensions.grading__3DayCountdown.0.taked", 1}}).ForGame(kGrading)},
        {kHistory, Script::Set({{"data.total", 5}})},
    };
    for (const auto& [path, script] : answers) {
        // `Next` scripts a single answer, so the start meets the refusal and the later `show` gets
        // the server's usual one.
        web->Next(path, script);
        Start();
        EXPECT_FALSE(Stored().isInit);
        TvSDK::MDG::show(nullptr);
        Settle();
        EXPECT_TRUE(Stored().isInit) << "the next opening asks again";
    }
}

TEST_F(GiftTest, TheCounterRollsOnlyForwardAndShowsSevenDigits) {
    Node* node = TheTemplates().Instantiate("Tasks/Counter");
    auto* counter = node->Add<MDGNumberScrollTool>();
    // The strip's offset is the digit divided by ten, so 0.2 shows a 2. Of 12,345,677 the leading
    // 1 has no place, and the million shows 2.
    const auto offset = [&](const std::string& place) { return node->Find<Image>("**/" + place)->StripOffset(); };
    counter->SetNumber(12'345'677);
    Wait(0.6);
    EXPECT_EQ(offset("million"), 0.2f);

    for (int time = 0; time < 2; ++time) {
        counter->SetNumber(12'345'672);
        Wait(0.25);
        // From 7 to 2 the units roll on through 8, 9 and 0, so halfway the offset is above 0.7,
        // although the number fell. The second time the number is the same and nothing may move.
        EXPECT_EQ(offset("units") > 0.7f, time == 0);
        EXPECT_EQ(offset("ten"), 0.7f);
        Wait(0.3);
        EXPECT_EQ(offset("units"), 0.2f);
    }
}

}  // namespace
