#pragma once

#include <memory>
#include <vector>

#include "platform/base/Object.h"

namespace platform {

class Timeline;

/// Moves all tweens of a run, in the order in which they were made. It lives in a slot.
class Tweener {
public:
    void Add(std::shared_ptr<Timeline> timeline);
    void KillOwnedBy(const Life& life);
    /// Those made on the way first move in the next step.
    void Step();

private:
    struct Entry {
        std::shared_ptr<Timeline> timeline;
        // Which of the two counts is set only after the tween was made.
        double scaledStart = 0;
        double realStart = 0;
    };

    std::vector<Entry> m_entries;
};

}  // namespace platform
