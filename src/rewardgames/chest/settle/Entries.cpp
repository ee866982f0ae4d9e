/*
 * Settles a level gift for the host. With `showSettleView` the award is also shown in the settle
 * dialog, and `ShowResult` gives back whether that dialog handed over a prop; otherwise no display
 * function is passed on.
 */
#include "core/facade/LevelGifts.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/settle/BoxSettleController.h"

namespace Torvane::SDK {

namespace {

bool ShowResult(const DataSourcePtr& dataSource, const Adv& adv) {
    auto& dialog = Global::GetController<BoxSettleController>();
    dialog.Show(dataSource, adv, nullptr);
    return dialog.HasAwardedProp();
}

}  // namespace

void TvSDK::LevelGift::FetchLevelGiftAward(const std::string& gameCode, int level, ResultCallback completeDelegate,
                                           bool showSettleView) {
    SettleLevelGift(gameCode, level, std::move(completeDelegate), showSettleView ? ShowResult : nullptr);
}

}  // namespace Torvane::SDK
