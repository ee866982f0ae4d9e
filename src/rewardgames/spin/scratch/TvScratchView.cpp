/*
 * Hands the shared entrance button the scratch game's kind and the call that opens it.
 */
#include "rewardgames/spin/scratch/TvScratchView.h"

#include "core/facade/TvSDK.h"
#include "rewardgames/spin/common/SpinGame.h"

namespace Torvane::SDK {

TvScratchView::TvScratchView() : SpinEntrance(SpinGame::kScratch, &TvSDK::Scratch::Show) {}

}  // namespace Torvane::SDK
