#pragma once

#include "cashout/pieces/RewardSlot.h"

namespace Torvane::SDK {

class LuckySpinItem final : public RewardSlot {
public:
    void ShowLight() { Find("m_Light")->SetActive(true); }
    void HideLight() { Find("m_Light")->SetActive(false); }

    /// Completes the slot's record with what the last settle granted.
    void SetAccountData();
    const AccountData& GetAccountData() const { return m_AccountData; }
};

/// A ring of rewards round which a light runs, until it slows down and stops on the one that the server picked.
class LuckySpinItemView final : public DataView<LuckySpinData> {
public:
    /// Leaves the lights as they are.
    void _RefreshData(const LuckySpinData& data) override;

    /// From an accepted tap until the light stops or something fails.
    bool Running() const { return m_IsOpen; }
    void ResetSpin() { time = kFirstStep; }
    void HideAllLight();

private:
    static constexpr float kFirstStep = 0.2f;

    void _Init() override;
    void OnDisable() override;

    void OnStart();
    void OnVideoPaid();
    /// Settles the spin.
    void Account();
    void OnSettled(int id);
    void GoIdle();

    /// The fast laps, which go on until they are stopped. `callback` runs after the first.
    platform::Routine StartSpin(platform::Action callback);
    /// Slows down to the end of this lap,
    platform::Routine StopSpin(int id);
    /// and from there on to the winner.
    platform::Routine StopNSpin(int id);
    void Light(int index);
    /// How long the light rests on this slot while it slows down.
    float NextSlowStep();
    /// Never 0, so that a lap always takes time.
    int LapLength() const { return std::max(m_filledSlots, 1); }

    std::vector<LuckySpinItem*> m_LuckySpinItems;
    int m_filledSlots = 0;
    bool m_IsOpen = false;
    /// Seconds that the light rests on a slot.
    float time = kFirstStep;
    /// The slot that the light is on.
    int m_Index = 0;
    platform::Job m_LightTask;
    /// Settled, but the light is still on its way.
    std::optional<AccountData> m_win;
};

}  // namespace Torvane::SDK
