/*
 * Binds the pick-one view and its model to a view path and to the event tracked for its display,
 * leaving the play itself to the base.
 */
#pragma once

#include "frame/view/VPath.h"
#include "rewardgames/chest/common/OnePlayController.h"
#include "rewardgames/chest/pick/PickOneGameView.h"

namespace Torvane::SDK {

/// Only the dispatcher opens it.
class PickOneGameController final : public OnePlayControllerOf<PickOneGameView, PickOneGameModel> {
public:
    PickOneGameController()
        : OnePlayControllerOf(
              {.viewPath = VPath::PickOneGameView, .displayEvent = eventGameTrack::pickone_palyableui_uidisplay}) {}
};

}  // namespace Torvane::SDK
