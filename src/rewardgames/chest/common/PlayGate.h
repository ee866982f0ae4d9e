#pragma once

#include "core/ads/iAd.h"
#include "core/datasource/IDataSource.h"
#include "platform/base/Signal.h"

namespace Torvane::SDK {

/// Lets a view's plays through one at a time, and asks for their video until one has been watched.
class PlayGate {
public:
    /// Each may be absent, and runs only as `Bind` allows.
    struct Outcomes {
        /// The gate stays busy until `Release`. May follow `closedEarly`, when a reward comes late.
        platform::Action play;
        AdFailed videoFailed;
        platform::Action closedEarly;
    };

    explicit PlayGate(const platform::Object* view) : m_view(view) {}

    /// A video or a play is under way.
    bool IsBusy() const { return m_state != State::Idle; }
    bool HasWatched() const { return m_watched; }

    /// Does nothing while the gate is busy.
    void Enter(bool needsVideo, const DataSourcePtr& dataSource, const Outcomes& outcomes);
    /// After a play that failed. The next one needs no second video.
    void Release() { m_state = State::Idle; }
    /// For a view that is filled with another game.
    void Reset();

    /// A callback that does nothing once the view is gone or the gate has been reset.
    template <class Function>
    auto Bind(Function function) const {
        return m_view->Bind(m_round->Bind(std::move(function)));
    }

private:
    enum class State { Idle, Watching, Playing };

    void Play(const platform::Action& play);
    /// False when the video is no longer what the gate waits for.
    bool StopWatching();

    const platform::Object* m_view;
    std::unique_ptr<platform::Object> m_round = std::make_unique<platform::Object>();
    State m_state = State::Idle;
    bool m_watched = false;
};

}  // namespace Torvane::SDK
