/*
 * Sums up a frame's shading counts as a share and a mean, both 0 for an empty frame.
 */
#include "engine/render/FrameCounts.h"

#include <algorithm>
#include <numeric>

double FrameCover::ShareAtLeast(int inTimes) const {
    if (counts.empty()) return 0;
    const auto covered =
        std::count_if(counts.begin(), counts.end(), [&](uint8_t inCount) { return inCount >= inTimes; });
    return double(covered) / double(counts.size());
}

double FrameCover::Mean() const {
    if (counts.empty()) return 0;
    // The 64-bit start value makes the whole sum 64-bit.
    return double(std::accumulate(counts.begin(), counts.end(), int64_t{0})) / double(counts.size());
}
