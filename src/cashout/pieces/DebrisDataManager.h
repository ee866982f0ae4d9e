#pragma once

#include "cashout/pieces/TvFragmentActiveModel.h"
#include "cashout/pieces/WinBigPrizesData.h"

namespace Torvane::SDK {

/// Holds the activity's latest state, and derives from it what the screens show.
class DebrisDataManager {
public:
    /// In place of a time: the popup does not come.
    static constexpr int kNever = -1;

    static DebrisDataManager& ins();

    /// Builds the view data afresh. Without a state it gives what was built last, which may be null.
    const WinBigPrizesData* GetWinBigPrizesData(bool showToast);

    // Parts of the view data that was built last; null for what it lacks.
    const MyPrizeData* GetMyPrizeData() const;
    const BubbleData* GetBubbleData() const;
    const LuckySpinData* GetLuckySpinData() const;
    const DetailData* GetDetailData() const;

    // These two also bring the view data's quota up to date. A missing module allows no plays.
    AdInfoData GetBubbleAdInfoData();
    AdInfoData GetSpinAdInfoData();

    /// What the last settle granted.
    AccountData GetAccountData() const;
    /// The last slot of the ring that has the reward's id, or else the first of all.
    static WinData SearchWinID(const TvFragmentActiveModel& state);

    // Seconds before the popup's first and before each later appearance.
    int GetBubbleStartTime() const;
    int GetBubbleIntervalTime() const;

    std::optional<TvFragmentActiveModel> tvFragmentActiveModel;
    std::optional<WinBigPrizesData> winBigPrizesData;
    /// The popup's schedule, as JSON.
    std::string bubbleShowLimit;

private:
    int Scheduled(std::string_view key) const;
};

}  // namespace Torvane::SDK
