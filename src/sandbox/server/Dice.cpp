/*
 * Picks an index by drawing one number up to the total weight and walking down the list.
 */
#include "sandbox/server/Dice.h"

#include <numeric>

namespace sandbox {

std::size_t Dice::Weighted(std::span<const int> weights) {
    // Weights 2, 0, 3 and a draw of 3: 1 is left after the first, the zero is passed over, and
    // index 2 is returned.
    int rest = Between(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while (rest > weights[index]) rest -= weights[index++];
    return index;
}

}  // namespace sandbox
