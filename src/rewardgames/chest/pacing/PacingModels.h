#pragma once

#include "core/server/GameRecords.h"
#include "frame/view/BaseModel.h"
#include "rewardgames/chest/pacing/InterstitialPacing.h"

namespace Torvane::SDK {

/// The model of a reward game that paces its interstitials.
template <class Model>
class PacingModel : public PublishedModel<Model>, public InterstitialPacing {
public:
    void SetController(BaseController* c) override {
        PublishedModel<Model>::SetController(c);
        LoadInsData();
    }

protected:
    explicit PacingModel(const char* storeKey, const char* logFormat = "mInterstitialBegin[{0}] = {1} times = {2}")
        : InterstitialPacing(storeKey, logFormat) {}
};

class BoxGameModel final : public PacingModel<BoxGameModel> {
public:
    BoxGameModel() : PacingModel("interstital") {}

    void AddAdConfig(const std::string& code, const Adv& adv);
    /// The code's latest game block, from a begin or an end.
    std::optional<Adv> GetAdsConfig(const std::string& code) const;

private:
    std::map<std::string, Adv> mAdConfigDic;
};

class CardGameModel final : public PacingModel<CardGameModel> {
public:
    CardGameModel() : PacingModel("CardIns") {}

    std::optional<Adv> beginData;
};

class PickOneGameModel final : public PacingModel<PickOneGameModel> {
public:
    PickOneGameModel() : PacingModel("PickOneIns") {}

    std::optional<Adv> beginData;
};

class OfflineGameModel final : public PacingModel<OfflineGameModel> {
public:
    OfflineGameModel()
        : PacingModel("OfflineIns", "mInterstitialBegin[{0}] = {1} times = {2} showtimes={3} maxtimes={4}") {}

    std::optional<Adv> beginData;
};

/// The pace that all games of the dispatcher share, and the dispatcher's state for each of its codes.
class MultipleGameModel final : public PacingModel<MultipleGameModel> {
public:
    MultipleGameModel()
        : PacingModel("MultipleIns", "mInterstitialBegin[{0}] = {1} times = {2} currTimes = {3} maxTimes = {4}") {}

    /// Nothing while a begin is pending.
    static std::optional<Adv> GetAdv(const std::string& gameCode);
    static void SaveAdv(const std::string& gameCode, std::optional<Adv> adv);
    /// The game time at which the code's last game closed; 0 before the first.
    static double GetPreTime(const std::string& gameCode);
    static void SetPreTime(const std::string& gameCode, double time);

private:
    std::map<std::string, std::optional<Adv>> mDataDic;
    std::map<std::string, double> timeDic;
};

}  // namespace Torvane::SDK
