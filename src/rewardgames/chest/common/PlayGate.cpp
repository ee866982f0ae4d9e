/*
 * Takes one play at a time from Idle, through Watching when a video is still owed, to Playing,
 * where it stays until released or reset.
 */
#include "rewardgames/chest/common/PlayGate.h"

#include "core/ads/AdAdapter.h"

namespace Torvane::SDK {

using namespace platform;

void PlayGate::Enter(bool needsVideo, const DataSourcePtr& dataSource, const Outcomes& outcomes) {
    if (IsBusy()) return;
    if (!needsVideo || m_watched) return Play(outcomes.play);

    m_state = State::Watching;
    const auto paid = Bind([this, play = outcomes.play] {
        m_watched = true;
        Play(play);
    });
    const auto failed = Bind([this, videoFailed = outcomes.videoFailed](const std::string& reason) {
        if (StopWatching()) Call(videoFailed, reason);
    });
    const auto unpaid = Bind([this, closedEarly = outcomes.closedEarly] {
        if (StopWatching()) Call(closedEarly);
    });
    AdAdapter::ShowVideo(dataSource, paid, failed, {}, true, unpaid);
}

void PlayGate::Reset() {
    // A new round object silences callbacks bound to the old one, so a late video answer cannot
    // change the new game's state.
    m_round = std::make_unique<Object>();
    m_state = State::Idle;
    m_watched = false;
}

void PlayGate::Play(const Action& play) {
    // A reward that comes during a play does not start a second one.
    if (m_state == State::Playing) return;
    m_state = State::Playing;
    Call(play);
}

bool PlayGate::StopWatching() {
    if (m_state != State::Watching) return false;
    m_state = State::Idle;
    return true;
}

}  // namespace Torvane::SDK
