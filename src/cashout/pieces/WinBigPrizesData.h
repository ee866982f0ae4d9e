#pragma once

#include <optional>
#include <vector>

#include "core/login/RewardData.h"

namespace Torvane::SDK {

/// What a bubble or a slot of the ring offers.
struct OfferData : IData {
    std::string id;
    std::string type;
    std::string name;
    std::string img_drs;
};
using BubbleItemData = OfferData;
using LuckySpinItemData = OfferData;

struct BubbleData : IData {
    std::vector<BubbleItemData> bubbleItemDatas;
    std::string name;
};

struct LuckySpinData : IData {
    std::vector<LuckySpinItemData> luckySpinItemDatas;
    std::string name;
};

struct MyPrizeItemData : IData {
    std::string name;
    std::string img_drs;
    int maxcount = 0;
    int currentcount = 0;
};

struct MyPrizeData : IData {
    std::vector<MyPrizeItemData> myPrizeItemDatas;
    std::string name;
};

struct DetailItemData : IData {
    std::string title;
    std::string icon;
    int target = 0;
    int taked = 0;
};

/// What the rules speak of.
struct DetailData : IData {
    std::string startDate;
    std::string endDate;
    std::string email;
    /// The app's.
    std::string name;
    std::vector<DetailItemData> detailItemDatas;
};

/// All that the panel shows.
struct WinBigPrizesData : IData {
    int status = 0;
    AdInfoData adInfoSpinData;
    AdInfoData adInfoBubbleData;
    std::optional<LuckySpinData> luckySpinData;
    std::optional<BubbleData> bubbleData;
    std::optional<MyPrizeData> myPrizeData;
    DetailData detailData;
};

}  // namespace Torvane::SDK
