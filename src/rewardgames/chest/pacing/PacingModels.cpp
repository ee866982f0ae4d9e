#include "rewardgames/chest/pacing/PacingModels.h"

#include "frame/log/NXDebug.h"

namespace Torvane::SDK {

void BoxGameModel::AddAdConfig(const std::string& code, const Adv& adv) {
    mAdConfigDic.insert_or_assign(code, adv);
}

std::optional<Adv> BoxGameModel::GetAdsConfig(const std::string& code) const {
    if (const auto found = mAdConfigDic.find(code); found != mAdConfigDic.end()) return found->second;
    NXDebug::Log("BoxGameModel->没有End配置：" + code);
    return std::nullopt;
}

std::optional<Adv> MultipleGameModel::GetAdv(const std::string& gameCode) {
    return Inst().mDataDic[gameCode];
}

void MultipleGameModel::SaveAdv(const std::string& gameCode, std::optional<Adv> adv) {
    Inst().mDataDic[gameCode] = std::move(adv);
}

double MultipleGameModel::GetPreTime(const std::string& gameCode) {
    return Inst().timeDic[gameCode];
}

void MultipleGameModel::SetPreTime(const std::string& gameCode, double time) {
    Inst().timeDic[gameCode] = time;
}

}  // namespace Torvane::SDK
