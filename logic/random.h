#pragma once

// The program's one pseudo-random generator.
namespace mindora::random_generator {

// Reseeds from a nanosecond clock (or from the fixed seed, when one is set).
void reseedFromClock();

// A uniformly drawn integer in [0, bound); bound must be positive.
int below(int bound);

} // namespace mindora::random_generator
