#include "platform/input/Probe.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace platform {
namespace {

bool PathEndsWith(const Node* node, std::string_view tail) {
    if (!node || !node->Parent() || !tail.ends_with(node->Name())) return false;
    tail.remove_suffix(node->Name().size());
    if (tail.empty()) return true;
    return tail.ends_with('/') && PathEndsWith(node->Parent(), tail.substr(0, tail.size() - 1));
}

bool ExistsBelow(const Node& node, std::string_view path) {
    return PathEndsWith(&node, path) ||
           std::ranges::any_of(node.Children(), [&](const Node* child) { return ExistsBelow(*child, path); });
}

}  // namespace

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
    if (own == entries.end()) throw std::runtime_error(fmt::format("{} is inactive", node.Path()));
    if (!own->placement.clip.Contains(centre) || own->placement.toScreen.IsDegenerate()) {
        throw std::runtime_error(fmt::format("{} is off screen", node.Path()));
    }
    if (hit && !hit->IsAtOrUnder(&node) && placeOf(hit) > own) {
        throw std::runtime_error(fmt::format("{} is covered by {}", node.Path(), hit->Path()));
    }
    return centre;
}

}  // namespace platform
