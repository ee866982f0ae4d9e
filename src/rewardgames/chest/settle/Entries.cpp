#include "core/facade/LevelGifts.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/settle/BoxSettleController.h"

namespace Torvane::SDK {

namespace {

void ShowResult(const DataSourcePtr& dataSource, const Adv& adv) {
    Global::GetController<BoxSettleController>().Show(dataSource, adv, nullptr);
}

}  // namespace

void TvSDK::LevelGift::FetchLevelGiftAward(const std::string& gameCode, int level, ResultCallback completeDelegate,
                                           bool showSettleView) {
    SettleLevelGift(gameCode, level, std::move(completeDelegate), showSettleView ? ShowResult : nullptr);
}

}  // namespace Torvane::SDK
