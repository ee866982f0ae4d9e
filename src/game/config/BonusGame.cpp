/*
 * Opens a reward game through `SDKAdapter` and tidies the stored flags as its statuses come in.
 * The limits are stored before the view is asked for, so that the game finds them on opening.
 * Statuses pass through a small state machine before they reach the caller.
 */
#include "game/config/BonusGame.h"

#include <memory>

#include "game/adapter/SDKAdapter.h"
#include "game/adapter/SDKArchive.h"

namespace SDKWrapper {
namespace {

enum class Phase { Asked, Shown, NeverShown };

struct Game {
    EntranceType entrance;
    void (*setFree)(bool);
};

Game GameOf(RewardType type) {
    switch (type) {
        case RewardType::Scratecher: return {EntranceType::Scratcher, &SDKArchive::SetScratcherFree};
        case RewardType::Wheel: return {EntranceType::Turntable, &SDKArchive::SetWheelFree};
        default: return {EntranceType::Slot, &SDKArchive::SetSlotFree};
    }
}

}  // namespace

void ShowBonusGame(RewardType type, int playLimit, OnStatusChanged onStatusChanged) {
    SDKArchive::SetShowFromChest(true);
    SDKArchive::SetShowCurrent(-1);
    SDKArchive::SetShowMax(playLimit);

    const Game game = GameOf(type);
    // Shared, because the phase must outlive this call and carry over from one status to the next,
    // also between copies of the callback.
    const auto phase = std::make_shared<Phase>(Phase::Asked);
    SDKAdapter::Show(game.entrance, [game, phase, onStatusChanged = std::move(onStatusChanged)](ViewStatus status) {
        // After an early close the caller has already been told `showFailed`, so the late
        // `showSuccess` stops here.
        if (*phase == Phase::NeverShown) return;
        if (status == ViewStatus::showSuccess) *phase = Phase::Shown;
        // A game without a play closes as it opens, and only then says that it is showing.
        if (status == ViewStatus::destroy && *phase == Phase::Asked) {
            *phase = Phase::NeverShown;
            status = ViewStatus::showFailed;
        }

        if (status == ViewStatus::showFailed || status == ViewStatus::destroy) SDKArchive::SetShowFromChest(false);
        // Reached only for a close that was not turned into a failure above, so a game that closed
        // unplayed leaves its free flag alone.
        if (status == ViewStatus::destroy) game.setFree(false);
        platform::Call(onStatusChanged, status);
    });
}

}  // namespace SDKWrapper
