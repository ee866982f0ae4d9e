#pragma once

#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/common/OnePlayController.h"
#include "rewardgames/chest/offline/OfflineGameView.h"

namespace Torvane::SDK {

/// Offers three chests to a player who has been away for long enough: after the sign-in, and on each return.
class OfflineGameController final : public OnePlayControllerOf<OfflineGameView, OfflineGameModel> {
public:
    OfflineGameController();

    /// With the model's block; without one it asks the server again.
    void Show(DelegatePtr viewImp);
    /// Uses up the time away, whether or not the gift then opens. Does nothing on a return from an ad.
    void Show(const Adv& adv);
    void Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp) override;

    /// `act` runs when the player confirms the gift's result.
    void RegistCompleteBack(platform::Handler<> act) { completeBack.Add(std::move(act)); }
    void DoCompleteBack() const { completeBack(); }

private:
    void OnSignedIn();
    void OnApplicationFront();
    void Offer();
    void Refuse(const ChestRules::Refusal& refusal) const;
    void Open(const Adv& adv);

    platform::Signal<> completeBack;
};

}  // namespace Torvane::SDK
