/*
 * Opens the settle dialog over other layers and carries its request for a double to the server.
 * The data source of the latest `Show` is kept, since the double is asked for by that source's
 * game code.
 */
#include "rewardgames/chest/settle/BoxSettleController.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/server/ServerNet.h"
#include "frame/view/VPath.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/chest/common/ChestRules.h"

namespace Torvane::SDK {

using namespace platform;

BoxSettleController::BoxSettleController() : LayeredController(VPath::BoxSettlePath, ViewLayer::Hight) {
    SetModel<BoxSettleModel>();
}

void BoxSettleController::Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp, Action ok, Action doubled) {
    dataSource = std::move(source);
    if (!OpenWindow()) return;
    mView->Show(adv, dataSource, std::move(viewImp));
    // The view is tested again because `viewImp` is called during the view's `Show` and may close
    // the dialog there.
    if (mView) mView->AddBtnBack(std::move(ok), std::move(doubled));
}

void BoxSettleController::sendGetDoubleData(std::function<void(const DoubledAwardInfo&)> act,
                                            std::function<void(const std::string&)> failed) const {
    const auto onReply = [act = std::move(act), failed = std::move(failed)](const DoubledRes& reply) {
        // Code 0 without data counts as a failure too.
        if (reply.code == 0 && reply.data) return Call(act, *reply.data);
        PhoneInfoWrapper::Toast(platform::Translate(ChestRules::kNetworkToast), ChestRules::kToastSeconds);
        Call(failed, "网络错误");
    };
    ServerNet::DoubleReward(dataSource->GetGameCode(), onReply, /*showloading=*/false);
}

}  // namespace Torvane::SDK
