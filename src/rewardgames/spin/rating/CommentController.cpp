#include "rewardgames/spin/rating/CommentController.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "frame/log/NXDebug.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/SDKMiniJson.h"
#include "frame/view/VPath.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// Both as they are shown, in the local currency.
constexpr double kLeastBalance = 10;
constexpr double kLeastReward = 1;
constexpr int kDaysBetweenReviewRequests = 2;

bool IsHappyMoment(const Adv& adv) {
    if (LoginUserInfo::GetAccount(LoginUserInfo::currency()) < kLeastBalance || !LoginUserInfo::Identity())
        return false;
    const Balances* reward = adv.FirstReward();
    if (!reward) return false;
    const std::optional<double> amount = ParseDouble(reward->total);
    return !amount || (*amount >= kLeastReward && reward->zichanleixing == AssetType::kCash);
}

/// The iPhone has a prompt of its own, whose answer the app never learns.
void RequestReview(CommnetInfo info) {
    if (info.DaysSinceAnswer() < kDaysBetweenReviewRequests) return;
    PhoneInfoWrapper::ShowAppReview();
    info.TrackNumbered("Rate_touchOff");
    info.SaveAnswer(DateTime::kDateAndTime);
}

}  // namespace

CommentController::CommentController() : LayeredController(VPath::CommentPath, ViewLayer::Hight) {
    SetModel<CommentModel>();
}

void CommentController::CheckComment(const Adv& adv, const DataSourcePtr& dataSource) {
    if (!IsHappyMoment(adv) || !SDKConfigSetting::Required().appReview) return;
    const CommnetInfo info = CommnetInfo::Load();
    NXDebug::Log(SDKMiniJson::Serialize(info));
    if (info.result != 0 || info.DaysSinceAnswer() < 1 || info.index >= CommnetInfo::kMostPrompts) return;

    if (TheEnvironment().kind == PlatformKind::IPhone) return RequestReview(info);
    if (OpenWindow()) mView->ShowBanner(dataSource);
}

}  // namespace Torvane::SDK
