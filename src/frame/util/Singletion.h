#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

/// What all `Singletion` types share.
class SingletionBase : public platform::Object {
public:
    /// Runs `act` after `time` seconds of real time, cut to whole milliseconds; at once when that leaves none. The wait
    /// belongs to the run and cannot be cancelled.
    static void Wait(float time, platform::Action act);

protected:
    class Holder {
    public:
        SingletionBase& Get(std::unique_ptr<SingletionBase> (*make)());
        void Forget();

    private:
        std::recursive_mutex m_lock;
        /// A forgotten instance stays until the run ends, since replies and waits may still refer to it.
        std::vector<std::unique_ptr<SingletionBase>> m_made;
        SingletionBase* m_current = nullptr;
        bool m_making = false;
    };
};

/// The base of a service of which a run has one, made on first use: `class ServerNet : public Singletion<ServerNet>`.
/// T's constructor must not call `Inst()`.
template <class T>
class Singletion : public SingletionBase {
public:
    static T& Inst() {
        return static_cast<T&>(
            platform::Slot<OwnHolder>().Get([]() -> std::unique_ptr<SingletionBase> { return std::make_unique<T>(); }));
    }
    static T& getInstance() { return Inst(); }

    /// The next `Inst()` makes a new one.
    virtual void Dispose() { platform::Slot<OwnHolder>().Forget(); }

private:
    struct OwnHolder : Holder {};
};

}  // namespace Torvane::SDK
