/*
 * Fills a reward dialog from a record and, in the same refresh, passes a prop to the game. What a
 * claim does is up to the subclass, through `OnClaim`.
 */
#include "cashout/pieces/RewardNotice.h"

#include "cashout/pieces/RewardSlot.h"
#include "cashout/pieces/TvFragmentActiveModel.h"
#include "frame/util/StaticCategory.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

void RewardNotice::_Init() {
    m_Image = FittedPicture::On(Find("Root/m_Image"));
    m_Count = Find<Text>("Root/m_Count");
    m_pieceBadge = Find("Root/pieceBadge");
    m_placeholder = m_Image->Shown();
    Find<Button>("Root/m_GetBtn")->onClick.Add(this, &RewardNotice::OnClaim);
}

void RewardNotice::_RefreshData(const AccountData& data) {
    const bool isPiece = data.type == DebrisConfig::kPiece;
    m_Count->SetText("x  " + StaticCategory::NumberToUnit(NumberText(data.count), 1));
    // For a piece this is what stays on show until its own picture has loaded.
    m_Image->Show(data.img ? data.img : m_placeholder);
    m_pieceBadge->SetActive(isPiece);
    if (isPiece) m_Image->Load(data.img_drs);
    // Runs with each refresh, so showing one prop record twice hands the prop over twice.
    RewardSlot::GrantProp(data);
}

}  // namespace Torvane::SDK
