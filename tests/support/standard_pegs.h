#pragma once

// The tests' one oracle of a Tobrik score, written apart from the rules'
// proveri: it counts symbol by symbol instead of marking positions in two
// passes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

// Symbols 1..6 at positions 0..3.
using Symbols = std::array<int, 4>;

// The pegs a row earns against a combination, as the window shows them: red
// ('R') for each symbol in its place, grey ('G') for each further symbol as
// often as it occurs in both, a question mark ('?') for the rest.
inline std::string standardPegs(const Symbols &combination, const Symbols &row)
{
    int red = 0;
    std::array<int, 7> inCombination{};
    std::array<int, 7> inRow{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        red += combination[i] == row[i] ? 1 : 0;
        ++inCombination.at(static_cast<std::size_t>(combination[i]));
        ++inRow.at(static_cast<std::size_t>(row[i]));
    }
    int common = 0;
    for (std::size_t s = 1; s < inRow.size(); ++s)
        common += std::min(inCombination[s], inRow[s]);
    return std::string(static_cast<std::size_t>(red), 'R') +
           std::string(static_cast<std::size_t>(common - red), 'G') +
           std::string(row.size() - static_cast<std::size_t>(common), '?');
}
