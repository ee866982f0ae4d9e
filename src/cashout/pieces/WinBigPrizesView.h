#pragma once

#include "cashout/pieces/BubbleItemView.h"
#include "cashout/pieces/LuckySpinItemView.h"
#include "cashout/pieces/MyPrizeItemView.h"
#include "cashout/pieces/PanelDialogs.h"

namespace Torvane::SDK {

/// The activity's panel: the prizes, the bubbles and the ring, and the dialogs over them.
class WinBigPrizesView final : public DataView<WinBigPrizesData> {
public:
    /// The one made last; null once that is gone.
    static WinBigPrizesView* ins();

    void _RefreshData(const WinBigPrizesData& data) override;
    // The time between these two is tracked.
    void _Show() override;
    void _Close() override;

    /// While a bubble or the ring is at work, no other play starts.
    bool IsPlaying() const { return m_LuckySpinItemView->Running() || m_BubbleItemView->IsBusy(); }

    void ShowDetailView(const DetailData& data) { m_DetailView->ShowWith(data); }
    void ShowGetPrizeItemView(const MyPrizeItemData& data) { m_GetPrizeItemView->ShowWith(data); }
    void ShowAccountView(const AccountData& data) { m_AccountItemView->ShowWith(data); }
    void ShowStayView() { m_StayView->_Show(); }
    void HideDetailView() { m_DetailView->_Close(); }
    void HideGetPrizeItemView() { m_GetPrizeItemView->_Close(); }
    void HideAccountView() { m_AccountItemView->_Close(); }
    void HideStayView() { m_StayView->_Close(); }

    /// Fits the background to the content, once that has been laid out.
    void ContantSizeFliter();

private:
    void _Init() override;
    void OnApplicationQuit() override;
    void OnRules();

    BubbleItemView* m_BubbleItemView = nullptr;
    LuckySpinItemView* m_LuckySpinItemView = nullptr;
    MyPrizeItemView* m_MyPrizeItemView = nullptr;
    AccountItemView* m_AccountItemView = nullptr;
    GetPrizeItemView* m_GetPrizeItemView = nullptr;
    StayView* m_StayView = nullptr;
    DetailView* m_DetailView = nullptr;
    platform::Node* m_Content = nullptr;
    platform::Node* m_Bg = nullptr;
    WinBigPrizesData m_WinBigPrizesData;
};

}  // namespace Torvane::SDK
