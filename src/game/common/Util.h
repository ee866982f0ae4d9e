#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

namespace Lumo {

/// The counters run evenly and belong to the run, so a view binds the callbacks that it hands over.
class Util {
public:
    static platform::Tween NumberTo(float fromNum, float toNum, float duration, std::function<void(float)> onUpdate,
                                    platform::Action onComplete = {}, float delay = 0);
    static platform::Tween NumberTo(double fromNum, double toNum, float duration, std::function<void(double)> onUpdate,
                                    platform::Action onComplete = {}, float delay = 0);
    /// Each update is given the change since the one before.
    static platform::Tween NumberDelta(float fromNum, float toNum, float duration, std::function<void(float)> onUpdate,
                                       platform::Action onComplete = {}, float delay = 0);

    static bool IsPointerOverUIObject();

    /// The last place is never drawn as a partner, so a pair always comes back swapped.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = platform::TheRandom().Below(0, count - 1);
            if (i != j) std::swap(list[i], list[j]);
        }
        return list;
    }
};

}  // namespace Lumo
