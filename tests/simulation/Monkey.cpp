/*
 * Each act is drawn by weight from the monkey's own dice, carried out through the hand or directly
 * on the driver, and followed by a drawn wait. What it does goes into the diary before it happens,
 * so the last entry names the act that broke something. Ends of a run go through the callback
 * first, and absences through one shared skip of time.
 */
#include "simulation/Monkey.h"

#include <fmt/core.h>

#include "app/drive/Openers.h"
#include "platform/input/Input.h"

namespace simulation {

using namespace platform;

namespace {

constexpr double kLongestThought = 3;
constexpr double kLongestIdle = 70;
constexpr double kLongestAbsence = 3 * 24 * 60 * 60;
constexpr int kHighestArgument = 5;

}  // namespace

Monkey::Monkey(app::Driver& driver, Hand& hand, Diary& diary, std::uint64_t seed, Action beforeExit)
    : m_driver(driver), m_hand(hand), m_diary(diary), m_dice(seed), m_beforeExit(std::move(beforeExit)) {}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int weight;
    };
    // The weights add up to 1000, so each is a share in thousandths: a link is tried in 560 acts
    // of 1000, and the app is killed in 2.
    constexpr Habit kHabits[] = {{&Monkey::Play, 560},       {&Monkey::Tap, 220},    {&Monkey::Drum, 50},
                                 {&Monkey::TapAnywhere, 30}, {&Monkey::Rub, 60},     {&Monkey::Open, 55},
                                 {&Monkey::Idle, 8},         {&Monkey::PutDown, 13}, {&Monkey::Restart, 2},
                                 {&Monkey::Kill, 2}};
    (this->*m_dice.Weighted(kHabits).act)();
    m_driver.Wait(m_dice.Chance(0.3) ? m_dice.Spread(0.01, 0.3) : m_dice.Spread(0.3, kLongestThought));
}

void Monkey::Play() {
    if (!m_hand.Link()) Tap();
}

void Monkey::Tap() {
    if (const auto control = m_hand.FindAny()) m_hand.Tap(*control);
    // Only a tap that gave a text field the focus leads to typing.
    if (!TheInput().WantsText()) return;

    // Mostly the same sound account, so that it gets past being confirmed.
    const std::string oddTexts[] = {
        "", " ", "$lumo", "081234567890", "{0} <b>%s", "é漢🙂\xff", std::string(300, 'w')};
    // One text in five is odd: among them an empty one, one with format signs, one that ends in a
    // byte that UTF-8 does not allow, and one of 300 letters.
    m_hand.Type(m_dice.Chance(0.8) ? "mira.k@example.com" : m_dice.OneOf(oddTexts));
}

void Monkey::Drum() {
    const auto control = m_hand.FindAny();
    // The control is found once and its aim kept, so later taps may land on whatever has opened
    // there. The node is checked before each, as a tap can remove it.
    for (int left = m_dice.Below(2, 6); left > 0 && control && control->node; --left) m_hand.Tap(*control);
}

void Monkey::TapAnywhere() {
    const Vec2 point{m_dice.Between(0, kDesignSize.x), m_dice.Between(0, kDesignSize.y)};
    // A press that is not lifted stays down into the next acts.
    const bool lifts = m_dice.Chance(0.7);
    m_diary.Note(fmt::format("{} {:.0f} {:.0f}", lifts ? "tap" : "hold", point.x, point.y));
    m_driver.Press(point);
    if (lifts) m_driver.Release();
}

void Monkey::Rub() {
    if (const auto control = m_hand.FindAny()) m_hand.Rub(*control);
}

void Monkey::Open() {
    const std::string group = m_dice.OneOf(app::GroupNames());
    std::vector<std::string> arguments;
    std::string command = "open " + group;
    // No argument in 60 % of cases, one in 24 % and two in 16 %.
    while (arguments.size() < 2 && m_dice.Chance(0.4)) {
        command += " " + arguments.emplace_back(std::to_string(m_dice.Below(0, kHighestArgument + 1)));
    }
    m_diary.Note(command);
    m_driver.Open(group, arguments);
}

void Monkey::Idle() {
    m_diary.Note("idle");
    m_driver.Wait(m_dice.Spread(kLongestThought, kLongestIdle));
}

void Monkey::PutDown() {
    m_diary.Note("pause");
    m_driver.Pause();
    m_driver.Wait(m_dice.Spread(0.01, kLongestThought));
    // Between pause and resume, so that the app meets the lost time on its return.
    SkipTime();
    m_driver.Resume();
}

void Monkey::Restart() {
    m_diary.Note("restart");
    // Before the end, because the errors are read from the runtime that is about to go.
    m_beforeExit();
    m_driver.Quit();
    SkipTime();
    m_driver.Launch();
}

void Monkey::Kill() {
    m_diary.Note("kill");
    m_beforeExit();
    m_driver.Kill();
    SkipTime();
    m_driver.Launch();
}

void Monkey::SkipTime() {
    const double seconds = m_dice.Spread(1, kLongestAbsence);
    m_diary.Note(fmt::format("skip {:.0f}", seconds));
    m_driver.Skip(seconds);
}

}  // namespace simulation
