#pragma once

#include <cstdint>
#include <optional>

// A hook of the rules' generator that only tests and benchmarks may use.
namespace mindora::random_generator {

// Makes every later reseed use this seed instead of the clock, so that tests
// can replay a game; std::nullopt returns to the clock.
void fixSeed(std::optional<std::uint64_t> seed);

} // namespace mindora::random_generator
