#pragma once

#include <array>

// The highest stat code; every code-indexed record runs from 0 to StatBound.
constexpr int StatBound = 261;

// One value per stat code, in single precision: a game's figures, a report's running
// totals or the grouped Others row.
using StatVector = std::array<float, StatBound + 1>;

// The codes whose total keeps the longest game value, and those that keep the shortest
// non-zero one; every other code up to 199 sums.
inline constexpr int LongestCodes[] = {15, 38, 47, 61, 66, 79, 91, 99};
inline constexpr int ShortestCodes[] = {92, 100};
