// Timing helpers for benchmarks that time rounds themselves, so that two figures measured in
// the same round can be compared while the machine is in the same state for both.
#ifndef ZELMORA_BENCH_TIMING_H
#define ZELMORA_BENCH_TIMING_H

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

namespace zelmora::bench {

/// Microseconds per call of \p Step, over \p Calls calls (at least 1).
template <typename TStep> double MicrosPerCall(int Calls, TStep &&Step) {
  const auto Start = std::chrono::steady_clock::now();
  for (int I = 0; I < Calls; ++I)
    Step();
  const auto Stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(Stop - Start).count() / std::max(Calls, 1);
}

/// The value at \p Fraction of the sorted \p Values, the nearest rank to Fraction * (count - 1)
/// (a half rounded up); 0 for none.
inline double Percentile(std::vector<double> Values, double Fraction) {
  if (Values.empty())
    return 0;
  const auto Index = static_cast<size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5);
  const auto At = Values.begin() + static_cast<std::ptrdiff_t>(std::min(Index, Values.size() - 1));
  std::nth_element(Values.begin(), At, Values.end());
  return *At;
}

/// The median of \p Values by the same rule: the upper one of an even count.
inline double Median(std::vector<double> Values) { return Percentile(std::move(Values), 0.5); }

} // namespace zelmora::bench

#endif
