/*
 * Plays the app as a random user would: it finds a control that a touch can really reach, then
 * taps or rubs it, types text, or links dots on the board. Find ranks the controls of the current
 * screen and Reach turns the first reachable one into a node with a point to aim at, which Tap and
 * Rub take. Actions are noted in the diary before they are carried out, so the last line names the
 * one under way if the app crashes.
 */
#include "simulation/Hand.h"

#include <fmt/core.h>

#include "game/board/BaseDot.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"

namespace simulation {

using namespace platform;

namespace {

constexpr int kAimsTried = 4;
constexpr int kLongestLink = 12;
constexpr int kLongestText = 80;
constexpr int kStrokes = 24;
constexpr float kStrokeReach = 300;

/// A plain blocker counts, since some screens watch the pointer themselves.
bool IsControl(const Stage::Entry& entry) {
    const Node& node = *entry.node;
    // Dots are left out because Link handles them.
    return entry.tangible && (node.Blocks() || node.Get<PointerTarget>()) && !node.Get<Lumo::BaseDot>();
}

}  // namespace

// The bot's seed comes from the hand's own dice, so one seed fixes both. This needs m_dice to be
// initialised before m_bot.
Hand::Hand(app::Driver& driver, Diary& diary, std::uint64_t seed)
    : m_driver(driver), m_diary(diary), m_dice(seed), m_bot(driver, m_dice.Next()) {}

std::optional<Hand::Control> Hand::Find(const Rank& rank) {
    std::vector<std::pair<double, Node*>> ranked;
    for (const Stage::Entry& entry : TheStage().Survey()) {
        const Rect covered = entry.placement.toScreen.Bounds(entry.placement.rect);
        const bool hidesAll = covered.Contains({1, 1}) && covered.Contains(kDesignSize - Vec2(1, 1));
        if (!IsControl(entry)) continue;
        // A control that covers the whole screen, measured one unit in from two opposite corners,
        // discards those surveyed before it.
        if (hidesAll) ranked.clear();
        ranked.emplace_back(rank(*entry.node), entry.node);
    }
    // The lowest rank comes first. Sorting by rank alone keeps ties in survey order, so pointer
    // values never affect a run.
    std::ranges::stable_sort(ranked, {}, &std::pair<double, Node*>::first);
    for (const auto& [place, node] : ranked) {
        if (std::optional<Control> control = Reach(*node)) return control;
    }
    return std::nullopt;
}

std::optional<Hand::Control> Hand::FindAny() {
    // Pointer targets draw from 0 to 1 and plain blockers from 0 to 4, so a blocker comes ahead of
    // a given target one time in eight.
    return Find([this](const Node& node) { return m_dice.Unit() * (node.Get<PointerTarget>() ? 1 : 4); });
}

std::optional<Hand::Control> Hand::Reach(Node& node) {
    const Rect rect = Stage::ScreenRect(node);
    Vec2 aim = rect.Centre();
    for (int i = 0; i < kAimsTried; ++i) {
        // The centre may be covered by something else, so random points within the bounds follow
        // until a ray hits this very node.
        if (TheInput().Raycast(aim) == &node) return Control{&node, aim};
        aim = {m_dice.Between(rect.min.x, rect.max.x), m_dice.Between(rect.min.y, rect.max.y)};
    }
    return std::nullopt;
}

void Hand::Tap(const Control& control) {
    m_diary.Note("tap " + control.node->Path());
    // The node is not used after the press, which may destroy it; the aim is a plain point.
    m_driver.Press(control.aim);
    m_driver.Release();
}

void Hand::Rub(const Control& control) {
    m_diary.Note("rub " + control.node->Path());
    m_driver.Press(control.aim);
    for (int i = 0; i < kStrokes; ++i) {
        const float side = i % 2 == 0 ? -kStrokeReach : kStrokeReach;
        m_driver.Move(control.aim + Vec2(side, m_dice.Between(-kStrokeReach, kStrokeReach)));
    }
    m_driver.Release();
}

void Hand::Type(const std::string& text) {
    m_diary.Note(fmt::format("type \"{}\"", text.substr(0, kLongestText)));
    // Clears the field from its end, up to 80 characters; what is longer keeps its beginning.
    TheInput().PressKey(PointerTarget::Key::End);
    for (int i = 0; i < kLongestText; ++i) TheInput().PressKey(PointerTarget::Key::Backspace);
    m_driver.Type(text);
}

bool Hand::Link() {
    // The upper bound of Below is exclusive, so the length asked for is 2 to 12.
    const app::Bot::Path path = m_bot.FindLink(m_dice.Below(2, kLongestLink + 1));
    if (path.empty()) return false;
    m_diary.Note(fmt::format("link {} dots", path.size()));
    // The points are taken first, since the board may be gone before the stroke ends.
    std::vector<Vec2> points;
    for (const app::Bot::Cell cell : path) points.push_back(app::Bot::Aim(cell));
    m_driver.Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) m_driver.Move(points[i]);
    m_driver.Release();
    return true;
}

}  // namespace simulation
