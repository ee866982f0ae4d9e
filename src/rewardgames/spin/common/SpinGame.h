#pragma once

#include "core/datasource/BIDataSource.h"
#include "core/facade/Gate.h"
#include "core/login/Vocabulary.h"

namespace Torvane::SDK {

/// The ten tracked moments of a game, in the order of its group in `eventGameTrack`.
enum class SpinEvent {
    TouchOff,
    Display,
    Play,
    Complete,
    SettleDisplay,
    SettleClose,
    DoubleClick,
    DoubleComplete,
    DoubleDisplay,
    Close,
};

/// What sets the scratch card, the slot machine and the prize wheel apart within their common frame.
struct SpinGame {
    static const SpinGame kScratch;
    static const SpinGame kSlot;
    static const SpinGame kWheel;

    eventGameTrack Event(SpinEvent moment) const;
    /// With the game's own code and placements.
    std::shared_ptr<BIDataSource> MakeDataSource() const;

    eGameCode code;
    const char* viewPath;
    /// Its touch-off event is the first of the game's group.
    Gate gate;
    const char* videoId;
    const char* doubleVideoId;
    const char* insId;
    const char* bannerId;
    /// Whether the reward layer has never yet seen a game of this kind close.
    bool (*isFirstOpening)();

    ResultType beginFailure;
    /// A failed end call is reported to the opener as a settlement without awards.
    bool settlesFailedEnd = false;
    /// Tells of an opening, a failed video and a close before acting on it, where the others tell afterwards.
    bool reportsFirst = false;
    /// The event that completes a play carries "level".
    bool tracksLevelOnComplete = false;
    /// Interstitials are paced under the code "multiple" alone, not under the dispatcher's further codes.
    bool pacedByCode = false;
};

}  // namespace Torvane::SDK
