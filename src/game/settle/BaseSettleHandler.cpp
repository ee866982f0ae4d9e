/*
 * Shows an award and settles it by a plain claim, a video claim or a refusal. Init stores the
 * award and the callbacks and fills the view; it must come before any click, as tracking reads the
 * data source. A plain claim only closes, whereas ClaimByVideo passes through Credit, which pays
 * the extra part first. The flag m_claiming spans that path and holds back the other buttons.
 */
#include "game/settle/BaseSettleHandler.h"

#include "core/login/LoginUserInfo.h"
#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "game/adapter/SDKAdapter.h"
#include "platform/graphics/Text.h"
#include "platform/ui/Button.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;

namespace {

constexpr float kGiveUpDelaySeconds = 3;
constexpr int kIconSize = 80;
constexpr int kMostCashDecimals = 4;
/// Beyond any real award, and low enough for every multiple to stay a finite float.
constexpr double kLargestAward = 1e15;

}  // namespace

std::string BaseSettleHandler::CashText(double amount) {
    std::string text = TrimmedText(amount, kMostCashDecimals);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    // For 0.01234 the text is "0.0123", the point is at 1 and the first other digit at 3, so 3
    // decimals remain: 0.012. For 1.234 it is 2 decimals, 1.23. A whole number has already
    // returned above.
    const int decimals = static_cast<int>(text.find_first_not_of('0', point + 1) - point) + 1;
    return TrimmedText(RoundHalfEven(ParseDouble(text).value_or(0), decimals), decimals);
}

void BaseSettleHandler::Init(std::string gameCode, const TvGameSettleData& gameSettleData, SettleSourcePtr dataSource,
                             Action closeAction, Action giveUpAction) {
    m_gameCode = std::move(gameCode);
    m_dataSource = std::move(dataSource);
    m_settleCompleteAction = std::move(closeAction);
    m_giveUpAction = std::move(giveUpAction);
    // Only the first reward is used. It has to be in place before the amount is shown, because its
    // type decides the format.
    m_gameAward = gameSettleData.rewards.at(0);
    // A credit ignores the sign, so a negative award must not reach one.
    m_gameAward.total = std::clamp(m_gameAward.total, 0.0, kLargestAward);

    SetCurrentAmount(m_gameAward.total);
    OnPrepareCompleted();
    ShowRewardIcon();
}

void BaseSettleHandler::Start() {
    Find<Button>("m_handleBtn")->onClick.Add(this, [this] {
        if (!m_claiming) OnHandleClicked();
    });
    Button* closeBtn = Find<Button>("m_closeBtn");
    closeBtn->onClick.Add(this, &BaseSettleHandler::OnGiveUpClicked);
    After(Seconds(kGiveUpDelaySeconds), [closeBtn] { closeBtn->GetNode()->SetActive(true); });
}

void BaseSettleHandler::SetCurrentAmount(double amount) {
    Find<Text>("reward/m_rewardText")->SetText(IsCash() ? CashText(amount) : FixedText(amount, 0));
    OnAmountChanged(amount);
}

void BaseSettleHandler::ShowRewardIcon() {
    auto* rewardImage = Find<TvCurrencyIconConfig>("reward/m_rewardImage");
    if (m_gameAward.zichanleixing != AssetType::kProp) {
        rewardImage->SetIcon(m_gameAward.zichanleixing);
        return rewardImage->FitSize(kIconSize);
    }
    // The prop is drawn at random here, so the award takes over the id of the one whose icon is
    // shown, the same id that the event carries. Without an icon the award keeps its id and no
    // event goes out.
    const TvPropConfig::PropInfo prop = TvPropConfig::Required().GetRandomPropInfo();
    if (!prop.icon) return;
    rewardImage->SetIcon(prop.icon);
    rewardImage->FitSize(kIconSize);
    GameEventManager::Dispatch(eventType::LUCKY_SLOT, {prop.id, m_gameAward.total});
    m_gameAward.id = std::to_string(prop.id);
}

// Credits nothing and leaves the total as it is.
void BaseSettleHandler::OnHandleClicked() {
    Close();
    Track("claim");
}

void BaseSettleHandler::OnGiveUpClicked() {
    // Declining during a claim would run the give-up action while a payment may still be on its
    // way.
    if (m_claiming) return;
    Call(m_giveUpAction);
    Track("noThanks");
}

void BaseSettleHandler::ClaimByVideo(const std::string& suffix) {
    m_claiming = true;
    Track("claim");
    const auto unlock = Bind([this](auto&&...) { m_claiming = false; });
    // A video may still pay after it has closed and the player has left the view.
    const auto reward = [handler = Ref(this), award = m_gameAward, offered = Multiple()] {
        // While the view lives, the multiple is read when the video pays and may differ from the
        // one at the tap. Once the view is gone, the one saved at the tap counts.
        Credit(handler, award, handler ? handler->Multiple() : offered);
    };
    SDKAdapter::ShowVideo(m_gameCode + suffix, {}, unlock, reward, unlock);
}

void BaseSettleHandler::Credit(Ref<BaseSettleHandler> handler, const TvGameAward& award, int multiple) {
    // The video's closing may already have cleared the flag, so it is set again to block a second
    // claim while the credit runs.
    if (handler) handler->m_claiming = true;
    const auto onCredited = [handler, multiple](bool success) {
        // There is no view left to update or close, so only the account change is announced.
        if (!handler) return LoginUserInfo::NoticeAccountChange();
        handler->m_claiming = false;
        // After a failed credit the view stays open, unlocked for another try.
        if (!success) return;
        // Multiplied before closing, so that the complete action finds the final total in
        // GameAward().
        handler->m_gameAward.total *= multiple;
        handler->Close();
    };
    // Only the part above the plain award is credited: if the total converts to 10 and the
    // multiple is 3, that is 10 * 2 = 20. A multiple of 1 gives 0.
    const double extra = Exchange::ToAccount(award.total, award.zichanleixing) * (multiple - 1);
    SDKAdapter::Increase(award.currency, static_cast<float>(extra), onCredited, /*showLoading=*/true);
}

bool BaseSettleHandler::IsCash() const {
    return m_gameAward.zichanleixing == AssetType::kCash;
}

std::string BaseSettleHandler::Symbol() const {
    return IsCash() ? TvCurrencyConfig::Required().GetCurrencyLocalization().symbol : "";
}

std::string BaseSettleHandler::BareText(double amount) const {
    return FixedText(amount, IsCash() ? 2 : 0);
}

Text* BaseSettleHandler::DoubleText() const {
    return Find<Text>("offer/m_doubleText");
}

void BaseSettleHandler::Track(const char* moment) const {
    SDKAdapter::Track("game_" + m_dataSource->GetPrefix() + "_" + moment);
}

}  // namespace SDKWrapper
