/*
 * Draws numbers without replacement from a bag that is filled again when it runs empty. Numbers
 * drawn ahead wait in a queue that GetIndex empties first, so a preview and the later calls agree.
 */
#include "rewardgames/spin/scratch/ScratchRandom.h"

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

int ScratchRandom::GetIndex() {
    if (drawn.empty()) return Draw();
    const int value = drawn.front();
    drawn.pop_front();
    return value;
}

std::vector<int> ScratchRandom::Upcoming(std::size_t count) {
    while (drawn.size() < count) drawn.push_back(Draw());
    // Returns a copy and leaves the queue as it is, so a repeated call gives the same numbers.
    return {drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(count)};
}

int ScratchRandom::Draw() {
    if (list.empty()) {
        for (int value = min; value < max; ++value) list.push_back(value);
    }
    const int position = platform::TheRandom().Below(0, static_cast<int>(list.size()));
    const int value = list.at(position);
    list.erase(list.begin() + position);
    return value;
}

}  // namespace Torvane::SDK
