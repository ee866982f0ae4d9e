#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

/// Finds nodes on the screen as a player would point at them, for the driver and for tests.
/// A path here is the tail of a node's path, in whole names.
class Probe {
public:
    /// Every active match, from the bottom of the screen's stack to its top.
    static std::vector<Node*> FindAll(std::string_view path);
    /// The active match that is drawn on top, or null.
    static Node* Find(std::string_view path);
    /// Throws when there is no active match.
    static Node& Require(std::string_view path);

    /// In design pixels from the top left.
    static Vec2 Centre(const Node& node);
    /// What a player can read on the screen, in design pixels: the lines of each text and each button, whose icon may
    /// be all it says, leaving out what a backdrop hides and what lies at or under `except`.
    static std::vector<Rect> Readable(const Node* except = nullptr);

    /// The node's centre. Throws, naming what is in the way, when a press there would not be the node's.
    static Vec2 Aim(const Node& node);
};

}  // namespace platform
