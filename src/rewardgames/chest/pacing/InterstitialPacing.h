#pragma once

#include <map>
#include <string>

#include "core/datasource/IDataSource.h"
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

struct Adv;

/// Decides, for each game code, which declines of a reward game are followed by an interstitial.
/// Every change is repeated on the dispatcher's pacing, which also decides for the code "multiple".
class InterstitialPacing {
public:
    static constexpr const char* kSharedCode = "multiple";

    /// Files the four settings of the block's `action`; none of them when one is missing.
    void FileSettings(const std::string& gameCode, const Adv& adv);
    // The first value of these three holds for the run.
    void AddInterstitial(const std::string& gameCode, int value);
    void AddInteinterstitialMax(const std::string& gameCode, int value);
    void AddInterstitialBegin(const std::string& gameCode, int value);
    void AddInterstitialClose(const std::string& gameCode, int value);

    void AddThanks(const std::string& gameCode);
    void ClearThankTimes(const std::string& gameCode);
    /// Adds to the count of those shown today, and stores it.
    void AddCurrentInteinterstitialTimes(const std::string& gameCode, int value);
    /// A yes moves the threshold, whether or not an ad follows. A code without settings is never due.
    bool checkInterstital(const std::string& gameCode);

    /// Follows `AddThanks`. When the ad has closed it is counted and `viewImp`, if there is one, hears `OnInsFinish`.
    void ShowInterstitialIfDue(const std::string& gameCode, const DataSourcePtr& dataSource, DelegatePtr viewImp);

protected:
    /// `logFormat` is given the code, the threshold, the declines, those shown today and the most a day.
    InterstitialPacing(const char* storeKey, const char* logFormat) : m_storeKey(storeKey), m_logFormat(logFormat) {}

    /// Takes over the stored counts if they are today's.
    void LoadInsData();

private:
    using Counts = std::map<std::string, int>;

    /// Null for the dispatcher's own pacing.
    InterstitialPacing* Shared() const;
    void saveInsData() const;

    const char* m_storeKey;
    const char* m_logFormat;
    /// 1 switches interstitials on.
    Counts mInterstitial;
    Counts mInteinterstitialMax;
    /// The declines that pass without an interstitial after one was due.
    Counts mInterstitialClose;
    /// The decline at which the next one is due.
    Counts mInterstitialBegin;
    /// Declines since the last interstitial that closed.
    Counts mThanksDic;
    /// Interstitials shown today.
    Counts mInterstitalDic;
};

}  // namespace Torvane::SDK
