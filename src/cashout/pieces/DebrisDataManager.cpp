/*
 * Turns the activity's state into the records that the screens read. GetWinBigPrizesData rebuilds
 * the whole view data from tvFragmentActiveModel, while the part getters only look into the last
 * build, so it has to run before them. The ad quotas and the granted reward are read straight from
 * the state instead, and can thus be newer than the last build. The popup's times come from a
 * separate JSON text.
 */
#include "cashout/pieces/DebrisDataManager.h"

#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/runtime/Product.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

AdInfoData QuotaOf(const std::optional<TvFragmentModuleModel>& module) {
    if (!module) return {};
    return {.adInterval = module->interval, .adCurrent = module->level, .adLimit = module->levels};
}

std::vector<OfferData> OffersOf(const TvFragmentModuleModel& module) {
    std::vector<OfferData> offers;
    for (const auto& slot : module.pieces) offers.push_back({{}, slot.id, slot.type, slot.title, slot.icon});
    return offers;
}

WinBigPrizesData ViewDataOf(const TvFragmentActiveModel& state) {
    WinBigPrizesData data;
    data.status = state.status;
    data.adInfoSpinData = QuotaOf(state.spins);
    data.adInfoBubbleData = QuotaOf(state.plumplums);
    data.detailData = {{}, state.begin, state.finish, SDKConfigSetting::Required().customerMail, kProductName, {}};
    // A module that the state lacks leaves its part unset, which the getters report as null rather
    // than as an empty list.
    if (state.plumplums) data.bubbleData.emplace().bubbleItemDatas = OffersOf(*state.plumplums);
    if (state.spins) data.luckySpinData.emplace().luckySpinItemDatas = OffersOf(*state.spins);
    // Without pieces the prize part stays unset and the detail rows stay empty, but everything
    // filled in above is still returned.
    if (!state.pieces) return data;

    auto& rows = data.myPrizeData.emplace().myPrizeItemDatas;
    for (const TvFragmentModel& prize : *state.pieces) {
        rows.push_back({{}, prize.title, prize.icon, prize.target, prize.taked});
        data.detailData.detailItemDatas.push_back({{}, prize.title, prize.icon, prize.target, prize.taked});
    }
    return data;
}

// Both the view data and the part in it may be unset, and either case gives null. The pointer
// leads into the stored data, so a later rebuild changes or ends what it points to.
template <class Part>
const Part* PartOf(const std::optional<WinBigPrizesData>& data, std::optional<Part> WinBigPrizesData::*part) {
    return data && *data.*part ? &*(*data.*part) : nullptr;
}

}  // namespace

DebrisDataManager& DebrisDataManager::ins() {
    return Slot<DebrisDataManager>();
}

const WinBigPrizesData* DebrisDataManager::GetWinBigPrizesData(bool showToast) {
    if (tvFragmentActiveModel) {
        winBigPrizesData = ViewDataOf(*tvFragmentActiveModel);
    } else if (showToast) {
        TvFragmentWebRequestManager::ShowToast(Translate("Network error"));
    }
    return winBigPrizesData ? &*winBigPrizesData : nullptr;
}

const MyPrizeData* DebrisDataManager::GetMyPrizeData() const {
    return PartOf(winBigPrizesData, &WinBigPrizesData::myPrizeData);
}

const BubbleData* DebrisDataManager::GetBubbleData() const {
    return PartOf(winBigPrizesData, &WinBigPrizesData::bubbleData);
}

const LuckySpinData* DebrisDataManager::GetLuckySpinData() const {
    return PartOf(winBigPrizesData, &WinBigPrizesData::luckySpinData);
}

const DetailData* DebrisDataManager::GetDetailData() const {
    return winBigPrizesData ? &winBigPrizesData->detailData : nullptr;
}

// Reads the quota from the state and copies it into the last build, so the two agree without a
// full rebuild.
AdInfoData DebrisDataManager::GetBubbleAdInfoData() {
    const AdInfoData quota = tvFragmentActiveModel ? QuotaOf(tvFragmentActiveModel->plumplums) : AdInfoData();
    if (winBigPrizesData) winBigPrizesData->adInfoBubbleData = quota;
    return quota;
}

AdInfoData DebrisDataManager::GetSpinAdInfoData() {
    const AdInfoData quota = tvFragmentActiveModel ? QuotaOf(tvFragmentActiveModel->spins) : AdInfoData();
    if (winBigPrizesData) winBigPrizesData->adInfoSpinData = quota;
    return quota;
}

AccountData DebrisDataManager::GetAccountData() const {
    AccountData granted;
    if (!tvFragmentActiveModel) return granted;
    granted.id = tvFragmentActiveModel->reward.id;
    granted.type = tvFragmentActiveModel->reward.type;
    granted.img_drs = tvFragmentActiveModel->reward.icon;
    granted.count = tvFragmentActiveModel->awardAmount;
    return granted;
}

WinData DebrisDataManager::SearchWinID(const TvFragmentActiveModel& state) {
    WinData win;
    win.award = state.awardAmount;
    for (std::size_t i = 0; state.spins && i < state.spins->pieces.size(); ++i) {
        // The loop does not stop at a match, so the last one wins: with slot ids 7, 9, 7 and a
        // reward id of 7, the result is 2.
        if (state.spins->pieces[i].id == state.reward.id) win.id = static_cast<int>(i);
    }
    return win;
}

int DebrisDataManager::GetBubbleStartTime() const {
    return Scheduled("begin_countdown");
}

int DebrisDataManager::GetBubbleIntervalTime() const {
    return Scheduled("play_countdown");
}

int DebrisDataManager::Scheduled(std::string_view key) const {
    // Text that does not parse and a missing key both end as kNever. From {"begin_countdown": 30}
    // the start time is 30 and the interval is -1.
    return Json::Parse(bubbleShowLimit).value_or(Json())[key].AsInt().value_or(kNever);
}

}  // namespace Torvane::SDK
