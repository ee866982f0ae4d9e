/*
 * Describes three games as constant tables, and derives event ids and data sources from them. The
 * shared controller and view read these fields instead of asking which game they run. A flag that
 * a table leaves out keeps its default, false.
 */
#include "rewardgames/spin/common/SpinGame.h"

#include "frame/view/VPath.h"
#include "game/adapter/SDKArchive.h"

namespace Torvane::SDK {

using SDKWrapper::SDKArchive;
using EntranceType = TvEntrance::EntranceType;

const SpinGame SpinGame::kScratch{
    .code = eGameCode::scratch,
    .viewPath = VPath::ScratchGamePath,
    .gate = {EntranceType::Scratcher, eventGameTrack::scratcher_touchoff, "SDK未初始化", "不是激励用户或者强制隐藏"},
    .videoId = "scratch_video",
    .doubleVideoId = "scratch_double",
    .insId = "scratch_ins",
    .bannerId = "scratch_banner",
    .isFirstOpening = &SDKArchive::ScratcherFree,
    .beginFailure = ResultType::NetError,
    .reportsFirst = true,
};

const SpinGame SpinGame::kSlot{
    .code = eGameCode::slot,
    .viewPath = VPath::GameSlotPath,
    .gate = {EntranceType::Slot, eventGameTrack::luckySlots_touchoff, "SDK未初始化"},
    .videoId = "slot_video",
    .doubleVideoId = "slot_double",
    .insId = "slot_ins",
    .bannerId = "slot_banner",
    .isFirstOpening = &SDKArchive::SlotFree,
    .beginFailure = ResultType::ServerNo,
    .settlesFailedEnd = true,
};

const SpinGame SpinGame::kWheel{
    .code = eGameCode::roulette,
    .viewPath = VPath::GameWheelPath,
    .gate = kTurntableGate,
    .videoId = "turntable_video",
    .doubleVideoId = "turntable_double",
    .insId = "turntable_ins",
    // The statistics know the placement by this spelling.
    .bannerId = "truntable_banner",
    .isFirstOpening = &SDKArchive::WheelFree,
    .beginFailure = ResultType::NetError,
    .settlesFailedEnd = true,
    .tracksLevelOnComplete = true,
    .pacedByCode = true,
};

// Adds the moment's position to the group's first event: Play, at position 2, gives touchOff + 2.
// SpinEvent and each game's group in eventGameTrack must therefore keep the same order.
eventGameTrack SpinGame::Event(SpinEvent moment) const {
    return static_cast<eventGameTrack>(static_cast<int>(gate.touchOff) + static_cast<int>(moment));
}

// Each call makes a new source, so event names written into one opening's source do not carry over
// to the next.
std::shared_ptr<BIDataSource> SpinGame::MakeDataSource() const {
    return std::make_shared<BIDataSource>(platform::NameOf(code), videoId, doubleVideoId, insId, bannerId);
}

}  // namespace Torvane::SDK
