#pragma once

#include <array>

// The highest stat code; every code-indexed record runs from 0 to StatBound.
constexpr int StatBound = 261;

// One value per stat code, in single precision: a game's figures, a report's running
// totals or the grouped Others row.
using StatVector = std::array<float, StatBound + 1>;
