#include "rewardgames/chest/pacing/InterstitialPacing.h"

#include "core/ads/AdAdapter.h"
#include "frame/log/NXDebug.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/storage/Prefs.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

std::string Today() {
    return DateTime::FromUnixMilliseconds(TheClock().LocalMilliseconds()).Format(DateTime::kDate);
}

int CountOf(const std::map<std::string, int>& counts, const std::string& gameCode) {
    const auto found = counts.find(gameCode);
    return found != counts.end() ? found->second : 0;
}

/// The server and the store may name any integer.
int SaturatedSum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace

void InterstitialPacing::FileSettings(const std::string& gameCode, const Adv& adv) {
    if (!adv.extensions_json) return;
    const Json action = Json::Parse(adv.extensions_json->action).value_or(Json());
    const auto on = action["interstitial"].AsInt();
    const auto most = action["interstitialMax"].AsInt();
    const auto close = action["interstitialClose"].AsInt();
    const auto begin = action["interstitialBegin"].AsInt();
    if (!on || !most || !close || !begin) return;

    AddInterstitial(gameCode, *on);
    AddInteinterstitialMax(gameCode, *most);
    AddInterstitialClose(gameCode, *close);
    AddInterstitialBegin(gameCode, *begin);
}

void InterstitialPacing::AddInterstitial(const std::string& gameCode, int value) {
    if (auto* shared = Shared()) shared->AddInterstitial(gameCode, value);
    mInterstitial.emplace(gameCode, value);
}

void InterstitialPacing::AddInteinterstitialMax(const std::string& gameCode, int value) {
    if (auto* shared = Shared()) shared->AddInteinterstitialMax(gameCode, value);
    mInteinterstitialMax.emplace(gameCode, value);
}

void InterstitialPacing::AddInterstitialBegin(const std::string& gameCode, int value) {
    if (auto* shared = Shared()) shared->AddInterstitialBegin(gameCode, value);
    mInterstitialBegin.emplace(gameCode, value);
}

void InterstitialPacing::AddInterstitialClose(const std::string& gameCode, int value) {
    if (auto* shared = Shared()) shared->AddInterstitialClose(gameCode, value);
    mInterstitialClose[gameCode] = value;
}

void InterstitialPacing::AddThanks(const std::string& gameCode) {
    if (auto* shared = Shared()) shared->AddThanks(gameCode);
    ++mThanksDic[gameCode];
}

void InterstitialPacing::ClearThankTimes(const std::string& gameCode) {
    if (auto* shared = Shared()) shared->ClearThankTimes(gameCode);
    mThanksDic.erase(gameCode);
}

void InterstitialPacing::AddCurrentInteinterstitialTimes(const std::string& gameCode, int value) {
    if (auto* shared = Shared()) shared->AddCurrentInteinterstitialTimes(gameCode, value);
    int& shown = mInterstitalDic[gameCode];
    shown = SaturatedSum(shown, value);
    saveInsData();
}

bool InterstitialPacing::checkInterstital(const std::string& gameCode) {
    if (auto* shared = Shared(); shared && gameCode == kSharedCode) return shared->checkInterstital(gameCode);

    const int shown = mInterstitalDic[gameCode];
    const int declines = CountOf(mThanksDic, gameCode);
    const int threshold = CountOf(mInterstitialBegin, gameCode);
    const int most = CountOf(mInteinterstitialMax, gameCode);
    NXDebug::LogFormat(m_logFormat, gameCode, threshold, declines, shown, most);
    if (CountOf(mInterstitial, gameCode) != 1 || declines < threshold || shown >= most) return false;

    mInterstitialBegin[gameCode] = SaturatedSum(CountOf(mInterstitialClose, gameCode), 1);
    return true;
}

void InterstitialPacing::ShowInterstitialIfDue(const std::string& gameCode, const DataSourcePtr& dataSource,
                                               DelegatePtr viewImp) {
    if (!checkInterstital(gameCode)) return;
    // A pacing lives as long as the run, and so as long as any ad.
    const auto closed = [this, gameCode, viewImp = std::move(viewImp)] {
        AddCurrentInteinterstitialTimes(gameCode, 1);
        ClearThankTimes(gameCode);
        if (viewImp) viewImp->OnInsFinish();
    };
    AdAdapter::ShowInterstitial(dataSource, closed, {});
}

InterstitialPacing* InterstitialPacing::Shared() const {
    InterstitialPacing* shared = Slot<Ref<MultipleGameModel>>().Get();
    return shared != this ? shared : nullptr;
}

void InterstitialPacing::saveInsData() const {
    ThePrefs().SetString(m_storeKey, Format("{0}&{1}", SDKMiniJson::Serialize(mInterstitalDic), Today()));
    ThePrefs().Save();
}

void InterstitialPacing::LoadInsData() {
    const std::vector<std::string> pieces = Split(ThePrefs().GetString(m_storeKey), '&');
    if (pieces.size() != 2 || pieces[1] != Today()) return;
    mInterstitalDic = SDKMiniJson::Deserialize<Counts>(pieces[0]).value_or(Counts());
}

}  // namespace Torvane::SDK
