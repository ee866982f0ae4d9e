/*
 * Holds the steps that task programs share, with a `Rules` table supplying what differs between
 * them. The start gate runs after a sign-in or on the host's request, and reaches the derived
 * class's `Prepare` only when every check passes. The wish to open lives in the model, so
 * `InstallModel` has to run before any of the methods that read it. The free functions at the end
 * turn server amounts into displayed cash.
 */
#include "cashout/tasks/common/TaskProgram.h"

#include <limits>

#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SDKLogin.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "frame/currency/Exchange.h"
#include "frame/log/TvDebug.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// Converting a double beyond the range of float is undefined behaviour, so the amount is held
// within that range first.
float Narrow(double amount) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(amount, -kLargest, kLargest));
}

}  // namespace

void TaskProgram::SetAutoOpen(bool state) {
    if (m_state->AutoOpen == state) return;
    m_state->AutoOpen = state;
    // A sign-in that came before the switch was stopped at the gate, so the gate is tried again
    // here.
    if (state && !m_state->isInit && LoginUserInfo::IsSignedIn()) LoginABServerSuc();
}

bool TaskProgram::IsWanted() const {
    const SDKConfigSetting* settings = SDKConfigSetting::Instance();
    // `setting` is a pointer to member that picks this program's own flag; missing settings count
    // as off.
    return m_state->AutoOpen || (settings && settings->*m_rules.setting);
}

bool TaskProgram::IsEntranceOn() const {
    return TvEntrance::Available()[m_rules.entrance];
}

std::optional<int> TaskProgram::ActiveDays() {
    const auto& user = SDKLogin::VRXData();
    // Empty without a signed-in user, and also when the field holds no integer.
    return user ? user->extensions[Login::Extensions::active_days].AsInt() : std::nullopt;
}

void TaskProgram::LoginABServerSuc() {
    if (!IsWanted()) return Log(m_rules.whenUnwanted);
    if (!ThePrefs().GetString(m_rules.finishKey).empty()) return Log(m_rules.whenFinished);
    if (!IsEntranceOn()) return Log(m_rules.whenHidden);
    if (!FirstTier(m_rules.tiers())) return Log(m_rules.whenWithoutTiers);
    Prepare();
}

void TaskProgram::AskToOpen() {
    // Set directly, because `SetAutoOpen` returns early when the flag is already on and would then
    // not try the gate again.
    m_state->AutoOpen = true;
    LoginABServerSuc();
}

std::vector<std::string> TaskProgram::StrategyValues(std::string_view key) {
    std::vector<std::string> values;
    for (const LoginABData& group : SDKLogin::GetABData()) {
        if (group.biz != ABKey) continue;
        for (const ABDataFiled& field : group.fields) {
            if (field.fkey == key) values.push_back(field.fvalue);
        }
    }
    return values;
}

void TaskProgram::FetchHistory(std::function<void(const WithdrawRecordResponse&)> act) const {
    const GetWithddrawRecordRes query{.zichanleixing = AssetType::kCash, .tixianleixing = m_rules.withdrawType};
    ServerNet::WithdrawRecord(query, std::move(act), /*showLoading=*/false);
}

void TaskProgram::StoreFinished() const {
    ThePrefs().SetString(m_rules.finishKey, "true");
}

void TaskProgram::ShowBanner() const {
    AdAdapter::ShowBanner(std::make_shared<BIDataSource>("", "", "", "", m_rules.bannerId));
}

void TaskProgram::ReportShown(const DelegatePtr& viewImp) const {
    if (viewImp) viewImp->OnShow();
    ShowBanner();
    if (viewImp) viewImp->RegistDestroyBack(&TvBannerWrapper::RemoveBanner);
}

void TaskProgram::ReportFailed(const DelegatePtr& viewImp, ResultType reason) {
    if (viewImp) viewImp->OnFailed(reason);
}

void TaskProgram::Log(std::string_view line) const {
    TvDebug::Log(line, m_rules.logCategory);
}

void ReportClosed(DelegatePtr viewImp, DismissReason reason) {
    if (viewImp) viewImp->OnDestroy(reason);
}

std::string CashSentence(std::string_view term, const std::string& amount) {
    const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency();
    // The dollar sign stands in when no local currency is configured.
    return Format(Translate(term), amount, local ? local->symbol : "$");
}

float DisplayedCash(float amount) {
    // The exchange works in doubles, and only its result is narrowed.
    return Narrow(Exchange::ToDisplay(Widen(amount), AssetType::kCash));
}

float FirstTotal(const WithdrawTiers& tiers) {
    const WithdrawLimitInfo* tier = FirstTier(tiers);
    return tier ? Narrow(tier->total) : 0;
}

}  // namespace Torvane::SDK
