// Timing helpers for benchmarks that time rounds themselves, so that two figures measured in
// the same round can be compared while the machine is in the same state for both.
#ifndef ZELMORA_BENCH_TIMING_H
#define ZELMORA_BENCH_TIMING_H

#include <algorithm>
#include <chrono>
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

/// The median of \p Values (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> Values) {
  if (Values.empty())
    return 0;
  std::nth_element(Values.begin(), Values.begin() + Values.size() / 2, Values.end());
  return Values[Values.size() / 2];
}

} // namespace zelmora::bench

#endif
