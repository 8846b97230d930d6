#pragma once

// The middle of several tries of one figure: a single try on a busy machine scatters by half
// its time, while the middle holds still from run to run.

#include <algorithm>
#include <array>
#include <cstddef>

// An odd count of tries has one middle, so no two tries have to be averaged.
template <std::size_t kTries>
double Middle(std::array<double, kTries> times) {
  static_assert(kTries % 2 == 1, "an odd number of tries has a single middle");
  std::nth_element(times.begin(), times.begin() + kTries / 2, times.end());
  return times[kTries / 2];
}
