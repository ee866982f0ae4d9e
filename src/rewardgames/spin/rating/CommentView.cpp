#include "rewardgames/spin/rating/CommentView.h"

#include "core/ads/AdAdapter.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/log/NXDebug.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr const char* kVerdicts[] = {"Terrible", "Badly", "Not bad", "It’s OK", "Awesome_"};
constexpr int kLeastStarsForStore = 4;
constexpr float kThanksSeconds = 3;
constexpr float kScratchPauseDelay = 0.2f;

void PauseScratchCard(bool pause) {
    Global::GetController<ScratchGameController>().SetPause(pause);
}

void ShowPicture(Image* image, const std::string& name) {
    image->SetSprite(Assets::Load<Sprite>("GameCommentView/Texture/" + name));
    image->SetNativeSize();
}

}  // namespace

void CommentView::Awake() {
    DelayRun(kScratchPauseDelay, [] { PauseScratchCard(true); });
    for (int star = 1; star <= kStars; ++star) {
        const Node* node = Find(Format("bg/StarBtn/{0}", star));
        mStars[star - 1] = node->Get<Image>();
        node->Get<Button>()->onClick.Add(this, [this, star] { Choose(star); });
    }
    mResult = Find<Image>("bg/result");
    mCommitBtn = Find("bg/BottomBtn/Commit_btn");
    mCommitBtn->Get<Button>()->onClick.Add(this, &CommentView::Commit);
    Find<Button>("bg/close_btn")->onClick.Add(this, &CommentView::Later);
    Find<Button>("bg/BottomBtn/Later_btn")->onClick.Add(this, &CommentView::Later);

    ShowStars(0);
    mInfo = CommnetInfo::Load();
    mInfo.TrackNumbered("Rate_touchOff");
}

void CommentView::ShowBanner(const DataSourcePtr& source) {
    const auto onBannerState = Bind([this, source](bool showing) {
        if (showing) TvBannerWrapper::RemoveBanner();
        bannerIsShow = showing;
        dataSource = source;
    });
    AdAdapter::RegistBannerState(onBannerState);
    if (AdAdapter::bannerPlaying()) onBannerState(true);
}

void CommentView::ShowStars(int count) {
    for (int i = 0; i < kStars; ++i) ShowPicture(mStars[i], i < count ? "star_press" : "star_normal");
    const bool chosen = count > 0;
    mCommitBtn->SetActive(chosen);
    mResult->SetEnabled(chosen);
    Find("bg/undecided")->SetActive(!chosen);
    if (chosen) ShowPicture(mResult, kVerdicts[count - 1]);
}

void CommentView::Choose(int stars) {
    if (isDone) return;
    mInfo.result = stars;
    ShowStars(stars);
}

void CommentView::Later() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
    // A rating stands, also where the store never took the focus away.
    if (isDone) return CloseView();
    mInfo.TrackNumbered("Rate_clickLater");
    mInfo.result = 0;
    mInfo.SaveAnswer(DateTime::kDate);
    CloseView();
}

void CommentView::Commit() {
    if (isDone) return ThankAndClose();
    AppsFlyerEventTracker::TrackEvent("Rate_rateStarUserSum");
    AppsFlyerEventTracker::TrackEvent(Format("Rate_rateStarUser{0}", mInfo.result));
    mInfo.SaveAnswer(DateTime::kDate);
    if (mInfo.result < kLeastStarsForStore || !GoToStore()) ThankAndClose();
}

bool CommentView::GoToStore() {
    isDone = true;
    try {
        PhoneInfoWrapper::ShowAppReview();
        return true;
    } catch (const std::exception& error) {
        NXDebug::LogWarning(error.what());
        return false;
    }
}

void CommentView::OnApplicationFocus(bool focused) {
    if (focused && isDone) ThankAndClose();
}

void CommentView::ThankAndClose() {
    PhoneInfoWrapper::ShowCenterToast(Translate("Thanks for your feedback"), kThanksSeconds);
    CloseView();
}

void CommentView::CloseView() {
    Close();
    if (bannerIsShow) AdAdapter::ShowBanner(dataSource);
    AdAdapter::RegistBannerState({});
}

void CommentView::OnDestroy() {
    BaseView::OnDestroy();
    ThePrefs().Save();
    PauseScratchCard(false);
}

}  // namespace Torvane::SDK
