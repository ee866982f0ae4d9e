#pragma once

#include "frame/animation/SceneChangeTools.h"

namespace SDKWrapper {

using TransitionType = Torvane::SDK::AnimationType;

/// The seven entrances, for the game's own screens. In a template: `<ViewTransition type="PupType"/>`.
class ViewTransition final : public Torvane::SDK::SceneChangeTools {};

}  // namespace SDKWrapper
