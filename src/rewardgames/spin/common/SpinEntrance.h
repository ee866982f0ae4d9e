#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

struct SpinGame;

/// A game's button "mOpenBtn" on the game screen. It shows only to a player whom the game would admit.
class SpinEntrance : public platform::Component {
public:
    void OnOpenBtnClick();

protected:
    using Opener = void (*)(const DelegatePtr&);

    SpinEntrance(const SpinGame& game, Opener open) : m_game(game), m_open(open) {}

    void Awake() override;

private:
    void OnEnable() override { ShowIfOffered(); }
    void ShowIfOffered();

    const SpinGame& m_game;
    Opener m_open;
};

}  // namespace Torvane::SDK
