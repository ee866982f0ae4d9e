#pragma once

#include "game/settle/BaseSettleHandler.h"

namespace SDKWrapper {

class DiceCtrl;

/// A video multiplies the award by the face of a die, which the player may roll any number of times.
class DiceSettleHandler final : public BaseSettleHandler {
public:
    void Init(std::string gameCode, const Torvane::SDK::TvGameSettleData& gameSettleData, SettleSourcePtr dataSource,
              platform::Action closeAction, platform::Action giveUpAction) override;

private:
    void Awake() override;
    int Multiple() const override;
    void OnAmountChanged(double amount) override;
    void OnHandleClicked() override { ClaimByVideo("_double_dice"); }

    void OnDiceClicked();
    void OnRolled(double previousAmount);
    void ShowOffer(double amount);

    DiceCtrl* m_diceCtrl = nullptr;
    bool m_diceRunning = false;
};

}  // namespace SDKWrapper
