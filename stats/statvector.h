#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <iterator>

// The highest stat code; every code-indexed record runs from 0 to StatBound.
constexpr int StatBound = 261;

// One value per stat code, in single precision: a game's figures, a report's running
// totals or the grouped Others row.
using StatVector = std::array<float, StatBound + 1>;

// Whether a figure keeps the derived statistics' divisors growing and in range, as typed stats
// do: 0 (or -0), or from 2^-10 to 2^24. 0 when it does, 1 when not. Read from the bits, so a
// loop over figures has no branch: a negative figure or one that is not a number falls outside
// the range as an unsigned value.
inline unsigned unsteadyFigure(float v)
{
    constexpr std::uint32_t low = std::bit_cast<std::uint32_t>(0x1p-10f);
    constexpr std::uint32_t high = std::bit_cast<std::uint32_t>(0x1p24f);
    const std::uint32_t u = std::bit_cast<std::uint32_t>(v);
    return unsigned((u & 0x7fffffffu) != 0) & unsigned(u - low > high - low);
}

// The codes whose total keeps the longest game value, and those that keep the shortest
// non-zero one; every other code up to 199 sums.
inline constexpr int LongestCodes[] = {15, 38, 47, 61, 66, 79, 91, 99};
inline constexpr int ShortestCodes[] = {92, 100};

// A sum loop over codes 1 to 199 treats every code as a sum. This keeps the extreme codes'
// totals from before such a loop and puts them right after it: a longest code keeps the
// larger value, a shortest code the smaller non-zero one (a total of 0 means none yet).
class ExtremeTotals {
public:
    explicit ExtremeTotals(const StatVector &totals)
    {
        for (std::size_t i = 0; i < std::size(LongestCodes); ++i)
            m_longest[i] = totals[std::size_t(LongestCodes[i])];
        for (std::size_t i = 0; i < std::size(ShortestCodes); ++i)
            m_shortest[i] = totals[std::size_t(ShortestCodes[i])];
    }

    // After `added` was summed into `totals`.
    void putRight(StatVector &totals, const StatVector &added) const
    {
        for (std::size_t i = 0; i < std::size(LongestCodes); ++i) {
            const std::size_t code = std::size_t(LongestCodes[i]);
            totals[code] = added[code] > m_longest[i] ? added[code] : m_longest[i];
        }
        for (std::size_t i = 0; i < std::size(ShortestCodes); ++i) {
            const std::size_t code = std::size_t(ShortestCodes[i]);
            const float before = m_shortest[i], value = added[code];
            totals[code] = (before == 0 || (value != 0 && value < before)) ? value : before;
        }
    }

private:
    float m_longest[std::size(LongestCodes)];
    float m_shortest[std::size(ShortestCodes)];
};
