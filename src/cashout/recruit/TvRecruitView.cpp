#include "cashout/recruit/TvRecruitView.h"

#include <algorithm>
#include <unordered_set>

#include "cashout/recruit/TvRecruitDetailController.h"
#include "cashout/recruit/TvRecruitItem.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/Global.h"
#include "platform/resources/Attributes.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

bool FallsShort(eCurrency currency, const std::string& required) {
    const double amount = ParseDouble(required).value_or(0);
    return amount > 0 && amount > LoginUserInfo::GetAccount(currency);
}

bool IsHeldBack(const RecruitData& entry) {
    return entry.condition && (FallsShort(eCurrency::GOLD, entry.condition->coin_balance) ||
                               FallsShort(LoginUserInfo::currency(), entry.condition->cash_balance));
}

}  // namespace

void TvRecruitView::Configure(const Attributes& attributes) {
    mBound = {.left = attributes.Number("left"),
              .right = attributes.Number("right"),
              .top = attributes.Number("top"),
              .bottom = attributes.Number("bottom")};
}

void TvRecruitView::Awake() {
    mItem = Find("mItem");
    GameEventManager::AddEvent(eventType::AccountChange, {this, &TvRecruitView::OnAccountChange});
}

void TvRecruitView::SetData(const std::vector<RecruitData>& list) {
    mList.clear();
    std::unordered_set<std::string> listed;
    for (const RecruitData& shown : mShowList) listed.insert(shown.game);
    for (const RecruitData& entry : list) {
        if (!listed.insert(entry.game).second) continue;
        if (IsHeldBack(entry)) {
            mList.push_back(entry);
        } else {
            AddIcon(entry);
        }
    }
}

void TvRecruitView::AddIcon(const RecruitData& entry) {
    mItem->Copy()->Get<TvRecruitItem>()->SetData(entry, mBound);
    mShowList.push_back(entry);
}

void TvRecruitView::OnAccountChange() {
    // From the last, as the icons have always come.
    std::vector<RecruitData> heldBack;
    for (auto entry = mList.rbegin(); entry != mList.rend(); ++entry) {
        if (IsHeldBack(*entry)) {
            heldBack.push_back(std::move(*entry));
        } else {
            AddIcon(*entry);
        }
    }
    std::ranges::reverse(heldBack);
    mList = std::move(heldBack);
}

void TvRecruitView::OnClickItem(const std::string& gameCode, const RecruitDetailData& detail,
                                RecruitOutcome::Callback act) {
    TvRecruitDetailView* page = Global::GetController<TvRecruitDetailController>().OpenWindow();
    if (!page) return Call(act, RecruitOutcome::kNotJoined);

    page->OnClickItem(gameCode, detail, [act, gameCode, onJoined = Bind(&TvRecruitView::OnJoined)](int outcome) {
        Call(act, outcome);
        if (outcome == RecruitOutcome::kJoined) onJoined(gameCode);
    });
}

void TvRecruitView::OnJoined(const std::string& gameCode) {
    const auto entry = std::ranges::find(mShowList, gameCode, &RecruitData::game);
    if (entry != mShowList.end()) mShowList.erase(entry);
    if (mShowList.empty()) Close();
}

}  // namespace Torvane::SDK
