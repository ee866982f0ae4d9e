/*
 * Plays the collect animation for an award from the given point, labelled with its total to two
 * decimals, such as 1.50.
 */
#include "game/settle/SettleDataSource.h"

#include "game/collect/RewardCollectMgr.h"
#include "platform/text/Numbers.h"

namespace SDKWrapper {

void SettleDataSource::FlyIn(const Torvane::SDK::TvGameAward& award, platform::Vec2 from) {
    RewardCollectMgr::Instance().Play(award.zichanleixing, from, nullptr, platform::FixedText(award.total, 2));
}

}  // namespace SDKWrapper
