#pragma once

#include <vector>

namespace Torvane::SDK {

/// A bag of the numbers from `min` up to, but without, `max`: each is drawn once before any comes again.
class ScratchRandom {
public:
    ScratchRandom(int min, int max) : min(min), max(max) {}

    int GetIndex();

private:
    int min;
    int max;
    std::vector<int> list;
};

}  // namespace Torvane::SDK
