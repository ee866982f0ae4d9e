#pragma once

#include <deque>
#include <vector>

namespace Torvane::SDK {

/// A bag of the numbers from `min` up to, but without, `max`: each is drawn once before any comes again.
class ScratchRandom {
public:
    ScratchRandom(int min, int max) : min(min), max(max) {}

    int GetIndex();
    /// What the next `count` calls of GetIndex give, drawn now.
    std::vector<int> Upcoming(std::size_t count);

private:
    int Draw();

    int min;
    int max;
    std::vector<int> list;
    std::deque<int> drawn;
};

}  // namespace Torvane::SDK
