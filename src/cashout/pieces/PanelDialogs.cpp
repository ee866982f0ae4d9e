/*
 * Fills the dialogs of the panel and connects their buttons. The nodes are looked up in `_Init`,
 * so that has to run before a refresh uses the stored pointers. The reward dialog leaves its
 * content to `RewardNotice` and adds a banner, which comes with the refresh and goes with the
 * claim.
 */
#include "cashout/pieces/PanelDialogs.h"

#include "cashout/pieces/DBActivity.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "core/ads/AdAdapter.h"
#include "frame/timers/TimeUtlis.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

using Service = TvFragmentWebRequestManager;

constexpr char kRewardLine[] = "({0})  Redeem  {1}  {2}  Puzzles for a  {2}; \n";
constexpr char kNotEnoughPuzzles[] = "Not Enough Puzzles\n  Collect {0} Puzles could redeem\n {1}";

// Counts from 1, since the number is raised before it is used. In the untranslated line a second
// prize with target 50 and title "Mug" reads "(2)  Redeem  50  Mug  Puzzles for a  Mug;". Without
// prizes the result is empty.
std::string RewardLines(const std::vector<DetailItemData>& prizes) {
    std::string lines;
    int number = 0;
    for (const DetailItemData& prize : prizes) {
        lines += Format(Translate(kRewardLine), ++number, prize.target, prize.title);
    }
    return lines;
}

}  // namespace

void AccountItemView::_RefreshData(const AccountData& data) {
    Service::ShowBanner();
    RewardNotice::_RefreshData(data);
}

void AccountItemView::OnClaim() {
    _Close();
    // Without an activity the claim still closes the dialog and removes the banner.
    if (DBActivity* activity = DBActivity::ins()) activity->ShowPanel();
    TvBannerWrapper::RemoveBanner();
}

void GetPrizeItemView::_Init() {
    m_Image = FittedPicture::On(Find("Root/m_Image"));
    // Kept before the first `Load`, so that a refresh can go back to it.
    m_placeholder = m_Image->Shown();
    Find<Button>("Root/m_Ok")->onClick.Add(this, [this] {
        Service::Track("Fragments_myprize_reminder_click");
        _Close();
    });
}

void GetPrizeItemView::_RefreshData(const MyPrizeItemData& data) {
    Find<Text>("Root/m_Text")->SetText(Format(Translate(kNotEnoughPuzzles), data.maxcount, data.name));
    // Covers the previous prize's picture until the new one has loaded.
    m_Image->Show(m_placeholder);
    m_Image->Load(data.img_drs);
}

void DetailView::Configure(const Attributes& attributes) {
    // A layout without this attribute gets the translated standard rules.
    detail = attributes.String("detail", Translate("pieces.rules"));
}

void DetailView::_Init() {
    m_content = Find("Root/scroll/m_content");
    m_Texts = m_content->Find<Text>("m_Texts");
    m_Email = Find<Text>("Root/m_Email");
    Find<Button>("Root/m_Enter")->onClick.Add([] { Service::ContactService("", ""); });
    Find<Button>("Root/m_Close")->onClick.Add(this, &DetailView::_Close);
}

void DetailView::_RefreshData(const DetailData& data) {
    Service::Track("Fragments_rulespage_show");
    m_Texts->SetText(
        Format(detail, data.startDate, data.endDate, data.name, RewardLines(data.detailItemDatas), data.email));
    m_Email->SetText(data.email);
    // The scrolled content takes over the text's height and keeps its own width. The height is
    // read when the delay has run, not straight after `SetText`.
    Run(TimeUtlis::Delay([this] { m_content->SetSize({m_content->Size().x, m_Texts->GetNode()->Size().y}); }));
}

void StayView::_Init() {
    Find<Button>("Root/m_Stay")->onClick.Add(this, &StayView::_Close);
    Find<Button>("Root/m_Close")->onClick.Add(this, &StayView::_Close);
    // Leaving closes this dialog and then the activity's views; the other two buttons close just
    // the dialog.
    Find<Button>("Root/m_Leave")->onClick.Add(this, [this] {
        _Close();
        DBActivity::ins()->CloseAllView();
    });
}

}  // namespace Torvane::SDK
