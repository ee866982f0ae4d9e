#include "cashout/pieces/WinBigPrizesView.h"

#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "frame/timers/TimerTools.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

using Service = TvFragmentWebRequestManager;

constexpr char kStopwatch[] = "WinBig";
constexpr double kFitSeconds = 0.2;
constexpr float kBackgroundExtra = 50;

void TrackTime(int seconds) {
    Service::Track("Fragments_time", {{"time", seconds}});
    Log::Info(Format("Fragments_time: {0}", seconds));
}

template <class Data>
const Data* IfPresent(const std::optional<Data>& data) {
    return data ? &*data : nullptr;
}

}  // namespace

WinBigPrizesView* WinBigPrizesView::ins() {
    return Slot<Ref<WinBigPrizesView>>();
}

void WinBigPrizesView::_Init() {
    Slot<Ref<WinBigPrizesView>>() = this;
    m_Bg = Find("scroll/m_Bg");
    m_Content = m_Bg->Find("m_Content");
    m_MyPrizeItemView = m_Content->Find<MyPrizeItemView>("m_MyPrizeItemView");
    m_BubbleItemView = m_Content->Find<BubbleItemView>("m_BubbleItemView");
    m_LuckySpinItemView = m_Content->Find<LuckySpinItemView>("m_LuckySpinItemView");
    m_AccountItemView = Find<AccountItemView>("m_AccountItemView");
    m_GetPrizeItemView = Find<GetPrizeItemView>("m_GetPrizeItemView");
    m_StayView = Find<StayView>("m_StayView");
    m_DetailView = Find<DetailView>("m_DetailView");

    Find<Button>("m_Back")->onClick.Add(this, &WinBigPrizesView::ShowStayView);
    Find<Button>("m_Rules")->onClick.Add(this, &WinBigPrizesView::OnRules);
    Service::Track("Fragments_gamepage_show");
}

void WinBigPrizesView::_RefreshData(const WinBigPrizesData& data) {
    m_WinBigPrizesData = data;
    m_MyPrizeItemView->ShowIfPresent(IfPresent(data.myPrizeData));
    m_BubbleItemView->ShowIfPresent(IfPresent(data.bubbleData));
    m_LuckySpinItemView->ShowIfPresent(IfPresent(data.luckySpinData));
    ContantSizeFliter();
}

void WinBigPrizesView::ContantSizeFliter() {
    After(RealSeconds(kFitSeconds), [this] {
        m_Bg->SetSize({m_Bg->Size().x, m_Content->Size().y + kBackgroundExtra});
    });
}

void WinBigPrizesView::OnRules() {
    Service::Track("Fragments_rulesentrance_click");
    ShowDetailView(m_WinBigPrizesData.detailData);
}

void WinBigPrizesView::_Show() {
    IView::_Show();
    if (TimerTools* timers = TimerTools::_ins()) timers->StartCountTime(kStopwatch);
}

void WinBigPrizesView::_Close() {
    IView::_Close();
    if (TimerTools* timers = TimerTools::_ins()) timers->StopCountTime(kStopwatch, TrackTime);
}

void WinBigPrizesView::OnApplicationQuit() {
    const TimerTools* timers = TimerTools::_ins();
    if (const int seconds = timers ? timers->GetCountTime(kStopwatch) : 0; seconds > 0) TrackTime(seconds);
}

}  // namespace Torvane::SDK
