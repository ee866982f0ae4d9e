#include "rewardgames/spin/scratch/ScratchRandom.h"

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

int ScratchRandom::GetIndex() {
    if (list.empty()) {
        for (int value = min; value < max; ++value) list.push_back(value);
    }
    const int position = platform::TheRandom().Below(0, static_cast<int>(list.size()));
    const int value = list.at(position);
    list.erase(list.begin() + position);
    return value;
}

}  // namespace Torvane::SDK
