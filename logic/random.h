#pragma once

#include <cstdint>
#include <optional>

// The program's one pseudo-random generator.
namespace mindora::random_generator {

// Reseeds from a nanosecond clock (or from the fixed seed, when one is set).
void reseedFromClock();

// A uniformly drawn integer in [0, bound); bound must be positive.
int below(int bound);

// Makes every later reseed use this seed instead of the clock, so that tests
// and benchmarks can replay a game; std::nullopt returns to the clock.
void fixSeed(std::optional<std::uint64_t> seed);

} // namespace mindora::random_generator
