#pragma once

#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"
#include "rewardgames/chest/common/PlayGate.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

class TvCurrencyIconConfig;

/// Shows what a game granted, and offers to claim or to double it.
class BoxSettleView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp);
    /// Adds to the callbacks that the dialog holds already.
    void AddBtnBack(platform::Action ok, platform::Action doubled);
    bool HasAwardedProp() const { return m_awardedProp; }

protected:
    void Awake() override;

private:
    void ShowClaimOnly();
    void OfferDouble();
    void ShowLateClaim();
    void ShowReward();
    void ShowBalance(const Balances& balance);
    void ShowCurrency(int assetType);
    void ShowProp();

    void Claim();
    void GiveUpDouble();

    void Double();
    void RequestDouble();
    void OnDoubled(const DoubledAwardInfo& bonus);

    TvCurrencyIconConfig* mIcon = nullptr;
    platform::Text* mBalance = nullptr;
    /// What turns the icon of coins or cash into a heap of them.
    platform::Node* m_heap = nullptr;
    platform::Node* tip = nullptr;
    TvCurrencyIconConfig* currencyIcon = nullptr;
    platform::Text* mLeaveBalance = nullptr;
    platform::Node* btnDouble = nullptr;
    platform::Node* btnClaim = nullptr;
    /// The claim that comes late, beside an offer to double.
    platform::Node* btnClaim2 = nullptr;
    /// Keeps the late claim's place until that comes.
    platform::Node* m_hint = nullptr;
    platform::Node* m_animationEN = nullptr;
    platform::Node* m_animationID = nullptr;

    Adv mAdv;
    DataSourcePtr dataSource;
    DelegatePtr mViewImp;
    /// The first reward of a successful double.
    std::optional<Balances> mDoubleData;
    bool m_awardedProp = false;
    PlayGate m_gate{this};
    platform::Signal<> sucessBack;
    platform::Signal<> doubleBack;
};

}  // namespace Torvane::SDK
