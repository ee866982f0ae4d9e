/*
 * Ties the shared one-play flow to the card's view and model.
 */
#pragma once

#include "frame/view/VPath.h"
#include "rewardgames/chest/card/CardGameView.h"
#include "rewardgames/chest/common/OnePlayController.h"

namespace Torvane::SDK {

/// Only the dispatcher opens it.
class CardGameController final : public OnePlayControllerOf<CardGameView, CardGameModel> {
public:
    // With endsUnderOverlay set, SendEnd asks the server call to show its loading overlay.
    CardGameController()
        : OnePlayControllerOf({.viewPath = VPath::CardGameView,
                               .displayEvent = eventGameTrack::card_palyableui_uidisplay,
                               .endsUnderOverlay = true}) {}
};

}  // namespace Torvane::SDK
