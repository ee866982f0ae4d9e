/*
 * Works out where nodes are on the screen and what a player can see there, from the stage's survey
 * of entries. The path lookups build on one another: Require calls Find, which takes the last of
 * FindAll's matches. Readable makes one pass over the survey and judges entries by their
 * placement, while Aim sets the survey against the input's raycast. Require and Aim report failure
 * by throwing.
 */
#include "platform/input/Probe.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/draw/DrawList.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"

namespace platform {
namespace {

// Takes names off the end of the path while climbing the tree, so only whole names match: for
// "Shop/Buy" a node Buy leaves "Shop/", and its parent must then match "Shop"; "hop/Buy" fails at
// that parent. A node without a parent never matches, so a path cannot start with the root's name.
bool PathEndsWith(const Node* node, std::string_view tail) {
    if (!node || !node->Parent() || !tail.ends_with(node->Name())) return false;
    tail.remove_suffix(node->Name().size());
    if (tail.empty()) return true;
    return tail.ends_with('/') && PathEndsWith(node->Parent(), tail.substr(0, tail.size() - 1));
}

// Walks the tree itself, not the survey, so that Require can tell an inactive node from one that
// does not exist.
bool ExistsBelow(const Node& node, std::string_view path) {
    return PathEndsWith(&node, path) ||
           std::ranges::any_of(node.Children(), [&](const Node* child) { return ExistsBelow(*child, path); });
}

/// A text fainter than this does not read.
constexpr float kLegibleAlpha = 0.1f;
/// A sheet over the whole screen that lets less than this through hides what lies under it.
constexpr float kHidingAlpha = 0.85f;
/// A button larger than this share of the screen is a backdrop that closes its window, and says nothing.
constexpr float kLargestButtonShare = 0.25f;

float Area(Vec2 size) {
    return size.x * size.y;
}

std::optional<Rect> ReadableRect(const Stage::Entry& entry) {
    if (entry.placement.alpha < kLegibleAlpha) return std::nullopt;
    const auto onScreen = [&](const Rect& local) {
        return entry.placement.toScreen.Bounds(local).Intersection(entry.placement.clip);
    };
    // A node with a text is judged by that text alone, even if it is a button too.
    if (Text* text = entry.node->Get<Text>()) {
        if (text->GetText().empty() || text->GetColor().a < kLegibleAlpha) return std::nullopt;
        const Rect ink = onScreen(text->InkRect());
        return ink.IsEmpty() ? std::nullopt : std::optional(ink);
    }
    if (!entry.node->Get<Button>() || !entry.tangible) return std::nullopt;
    const Rect button = onScreen(entry.node->LocalRect());
    // The limit itself still passes: a button half as wide and half as high as the screen is kept.
    if (button.IsEmpty() || Area(button.Size()) > kLargestButtonShare * Area(kDesignSize)) return std::nullopt;
    return button;
}

bool HidesTheScreen(const Stage::Entry& entry) {
    const Image* sheet = entry.node->Get<Image>();
    // The two alphas multiply, so 0.9 on each gives 0.81 and the sheet hides nothing.
    if (!sheet || entry.placement.alpha * sheet->GetColor().a < kHidingAlpha) return false;
    return entry.placement.toScreen.Bounds(entry.placement.rect).Intersection(entry.placement.clip) == kDesignScreen;
}

}  // namespace

std::vector<Rect> Probe::Readable(const Node* except) {
    std::vector<Rect> readable;
    for (const Stage::Entry& entry : TheStage().Survey()) {
        // This comes first, so a backdrop at or under `except` clears nothing.
        if (except && entry.node->IsAtOrUnder(except)) continue;
        // What was gathered so far lies under this sheet. Clearing before the push below lets the
        // sheet's own text or button stay in the result.
        if (HidesTheScreen(entry)) readable.clear();
        if (const auto rect = ReadableRect(entry)) readable.push_back(*rect);
    }
    return readable;
}

std::vector<Node*> Probe::FindAll(std::string_view path) {
    std::vector<Node*> found;
    for (const Stage::Entry& entry : TheStage().Survey()) {
        if (PathEndsWith(entry.node, path)) found.push_back(entry.node);
    }
    return found;
}

Node* Probe::Find(std::string_view path) {
    const std::vector<Node*> found = FindAll(path);
    return found.empty() ? nullptr : found.back();
}

Node& Probe::Require(std::string_view path) {
    if (Node* node = Find(path)) return *node;
    const bool exists = ExistsBelow(*TheScene().Root(), path);
    throw std::runtime_error(exists ? fmt::format("{} is inactive", path) : fmt::format("there is no node {}", path));
}

Vec2 Probe::Centre(const Node& node) {
    return Stage::ScreenRect(node).Centre();
}

Vec2 Probe::Aim(const Node& node) {
    const Vec2 centre = Centre(node);
    const Node* hit = TheInput().Raycast(centre);
    const auto& entries = TheStage().Survey();
    const auto placeOf = [&](const Node* wanted) { return std::ranges::find(entries, wanted, &Stage::Entry::node); };

    const auto own = placeOf(&node);
    // Must precede the checks below, which read through `own`.
    if (own == entries.end()) throw std::runtime_error(fmt::format("{} is inactive", node.Path()));
    if (!own->placement.clip.Contains(centre) || own->placement.toScreen.IsDegenerate()) {
        throw std::runtime_error(fmt::format("{} is off screen", node.Path()));
    }
    // A hit is in the way only if it comes later in the survey than the node. One that is missing
    // from the survey gets the end position, and so counts as covering.
    if (hit && !hit->IsAtOrUnder(&node) && placeOf(hit) > own) {
        throw std::runtime_error(fmt::format("{} is covered by {}", node.Path(), hit->Path()));
    }
    return centre;
}

}  // namespace platform
