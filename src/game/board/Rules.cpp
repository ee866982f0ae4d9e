/*
 * Works out numbers, labels, new dots, merges, scores and gold from the arguments alone; nothing
 * is stored, and the random draw comes from the caller.
 */
#include "game/board/Rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace Lumo {
namespace {

constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int64_t>::max();
constexpr int kHighestPowWrittenOut = 12;
constexpr std::array kUnits{"", "K", "M", "B", "T", "aa", "ab"};
constexpr int kPowsPerUnit = 10;
constexpr std::int64_t kMostGoldPerDot = 8;
constexpr int kDefaultGunLinkLength = 7;

}  // namespace

std::string LabelOf(int pow) {
    if (pow <= kHighestPowWrittenOut) return std::to_string(NumberOf(pow));
    // Power 13 has 13 % 10 = 3 and 13 / 10 = 1, which gives 8K. Past the last unit, at() throws.
    return std::to_string(NumberOf(pow % kPowsPerUnit)) + kUnits.at(pow / kPowsPerUnit);
}

std::int64_t NumberOf(int pow) {
    return pow < std::numeric_limits<std::int64_t>::digits ? std::int64_t{1} << pow : kLargestNumber;
}

int SpawnPow(GameMode mode, int maxPow, int draw) {
    const bool endless = mode == GameMode::Endless;
    if (maxPow <= kOpeningBestPow) return draw < (endless ? 40 : 60) ? 1 : 2;
    // With a best of 10, a draw of 70 gives 10 - 5 = 5.
    if (endless) return maxPow - (draw < 60 ? 4 : draw < 85 ? 5 : 3);
    return maxPow - (draw < 30 ? 4 : draw < 60 ? 5 : draw < 90 ? 3 : 2);
}

int FloorPow(int maxPow) {
    return std::max(1, maxPow - 5);
}

int LevelOpeningPow(int level) {
    return std::clamp(level / 2 + kOpeningBestPow, kOpeningBestPow, kHighestPow - 1);
}

int MergedPow(int pow, int linkLength) {
    // Only whole doublings count, so four to seven dots of power 3 all make 5. The length has to
    // be at least 1, since zero would count as 32 doublings.
    const int doublings = std::countr_zero(std::bit_floor(static_cast<unsigned>(linkLength)));
    return std::min(pow + doublings, kHighestPow);
}

std::int64_t ScoreAfterLink(std::int64_t score, int pow, int linkLength) {
    const std::int64_t number = NumberOf(pow);
    // Dividing first keeps the test itself from overflowing; a score that would not fit stays at
    // the largest number.
    return number > (kLargestNumber - score) / linkLength ? kLargestNumber : score + number * linkLength;
}

float GoldForLink(int pow, int linkLength) {
    return static_cast<float>(std::min(kMostGoldPerDot, NumberOf(pow)) * linkLength);
}

int GunLinkLength(const std::vector<int>& countForShot, int shots) {
    if (countForShot.empty()) return kDefaultGunLinkLength;
    // Shots beyond the list go on using its last entry.
    const int length = countForShot[std::clamp(shots, 0, static_cast<int>(countForShot.size()) - 1)];
    return length > 0 ? length : kDefaultGunLinkLength;
}

}  // namespace Lumo
