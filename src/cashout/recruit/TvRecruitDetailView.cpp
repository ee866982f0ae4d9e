#include "cashout/recruit/TvRecruitDetailView.h"

#include "cashout/recruit/TvRecruitController.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/NXDebug.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kMessagingApp[] = "com.whatsapp";
constexpr int kJoinType = 1;
constexpr float kLoadingSeconds = 10;
constexpr float kToastSeconds = 3;

void Track(const char* pattern, const std::string& game) {
    AppsFlyerEventTracker::Track(Format(pattern, game));
}

/// All that follows from a join's answer and needs no page.
struct Join {
    std::string game;
    std::string link;
    bool hasMessagingApp = false;
    RecruitOutcome::Callback back;

    void Conclude(bool accepted) const {
        if (!accepted) {
            Track("Recruitid_{0}_pageshow_click_fail", game);
            PhoneInfoWrapper::ShowCenterToast(Translate("Net error"), kToastSeconds);
        } else if (hasMessagingApp) {
            OpenAddressOrSay(link);
            Track("Recruitid_{0}_pageshow_click_success", game);
        } else {
            Track("Recruitid_{0}_pageshow_click_no_success", game);
        }
        Call(back, accepted ? RecruitOutcome::kJoined : RecruitOutcome::kNotJoined);
    }
};

}  // namespace

void TvRecruitDetailView::Awake() {
    mTopTxt = Find<Text>("Root/mTopTxt");
    mBottomTxt = Find<Text>("Root/mBottomTxt");
    mRewardIcon = Find<Image>("Root/mRewardIcon");
    mCloseBtn = Find<Button>("Root/mCloseBtn");
    mJoinBtn = Find<Button>("Root/mJoinBtn");
    mCloseBtn->onClick.Add(this, &TvRecruitDetailView::Dismiss);
    mJoinBtn->onClick.Add(this, &TvRecruitDetailView::OnJoin);
}

void TvRecruitDetailView::OnClickItem(const std::string& game, const RecruitDetailData& detail,
                                      RecruitOutcome::Callback act) {
    // Two icons can be tapped before the loading overlay is in the way; the earlier one must come back.
    Dismiss();
    mDetailData = detail;
    gameCode = game;
    back = act;
    Global::GetController<GameLoadingController>().Show(kLoadingSeconds);

    mTopTxt->SetText(mDetailData.content_top);
    mBottomTxt->SetText(mDetailData.content_bottom);
    ShowJoinState();
    Assets::LoadFromWWW(mDetailData.img, [page = Ref(this), opening = ++m_opening, act](const SpritePtr& picture) {
        if (page && page->m_opening != opening) return;
        if (page) {
            page->OnPicture(picture);
        } else {
            Call(act, RecruitOutcome::kNotJoined);
        }
        Global::GetController<GameLoadingController>().Hide();
    });
    Track("Recruitid_{0}_pageshow_touchoff", game);
}

void TvRecruitDetailView::OnPicture(const SpritePtr& picture) {
    if (!picture) return Dismiss();
    mRewardIcon->SetSprite(picture);
    Show();
}

void TvRecruitDetailView::Dismiss() {
    Hide();
    Call(std::exchange(back, nullptr), RecruitOutcome::kNotJoined);
}

void TvRecruitDetailView::OnJoin() {
    if (!m_joining.insert(gameCode).second) return;
    ShowJoinState();
    Track("Recruitid_{0}_pageshow_click", gameCode);

    const bool installed = PhoneInfoWrapper::getAppInstall(kMessagingApp);
    NXDebug::Log(installed ? "安装了 WhatsApp" : "未安装了 WhatsApp");
    if (!installed) {
        PhoneInfoWrapper::ShowCenterToast(Translate("You have not installed What app, please try again later!"),
                                          kToastSeconds);
    }

    const Join join{.game = gameCode, .link = mDetailData.redirect_url, .hasMessagingApp = installed, .back = back};
    const auto onAnswer = [join, redraw = Bind(&TvRecruitDetailView::OnJoinAnswered)](int code) {
        const bool accepted = code == MsgAckRoot::kSuccess;
        redraw(join.game, accepted);
        join.Conclude(accepted);
    };
    TvRecruitController::SendRecruitResult(gameCode, kJoinType, onAnswer);
}

void TvRecruitDetailView::OnJoinAnswered(const std::string& game, bool accepted) {
    m_joining.erase(game);
    ShowJoinState();
    // A page that has since been opened for another partner stays.
    if (accepted && game == gameCode) Close();
}

void TvRecruitDetailView::ShowJoinState() {
    const bool out = m_joining.contains(gameCode);
    mJoinBtn->Find("label")->SetActive(!out);
    mJoinBtn->Find("spinner")->SetActive(out);
}

}  // namespace Torvane::SDK
