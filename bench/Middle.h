#pragma once

// The middle of several tries of one figure: a single try on a busy machine scatters by half
// its time, while the middle holds still from run to run.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// An odd count of tries has one middle, so no two tries have to be averaged.
template <std::size_t kTries>
double Middle(std::array<double, kTries> times) {
  static_assert(kTries % 2 == 1, "an odd number of tries has a single middle");
  std::nth_element(times.begin(), times.begin() + kTries / 2, times.end());
  return times[kTries / 2];
}

// The middle of each of the two times that every try measures together, such as a press and
// its floor.
template <std::size_t kTries, class TryOnce>
std::pair<double, double> MiddlesOfTries(TryOnce&& tryOnce) {
  std::array<double, kTries> firsts{};
  std::array<double, kTries> seconds{};
  for (std::size_t index = 0; index < kTries; ++index) {
    const auto [first, second] = tryOnce();
    firsts[index] = first;
    seconds[index] = second;
  }
  return {Middle(firsts), Middle(seconds)};
}
