#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace mindora {

// A fixed array read and written with indices 1..N, so the rules read
// exactly as the game numbers its rows, columns and positions.
template <typename T, std::size_t N> struct OneBased
{
    std::array<T, N> items{};

    constexpr T &operator[](int i)
    {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T &operator[](int i) const
    {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    // Iteration runs over all N items, first to last.
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    friend bool operator==(const OneBased &, const OneBased &) = default;
};

} // namespace mindora
