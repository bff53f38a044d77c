// The error marker's place in the typed text.
#include "language/MarkerOffset.h"

#include "language/ItpUtils.h"

#include <algorithm>
#include <span>

namespace zelmora {

size_t NormalizedPos(std::string_view Typed, size_t Count) {
  return NormalizeFormula(Typed.substr(0, Count), std::span<char>());
}

// The normalised length of a prefix grows by one with each character that starts a new
// normalised character and stays with those that join a run, so the prefixes whose normalised
// length is at most the position form a range from 0: find its end by halving.
size_t MarkerOffset(std::string_view Typed, size_t Pos) {
  size_t Low = 0;             // NormalizedPos(Typed, Low) <= Pos
  size_t High = Typed.size(); // the answer is at most High
  while (Low < High) {
    const size_t Mid = Low + (High - Low + 1) / 2;
    if (NormalizedPos(Typed, Mid) <= Pos)
      Low = Mid;
    else
      High = Mid - 1;
  }
  return Low;
}

TTypedRange TypedRange(std::string_view Typed, size_t First, size_t Last) {
  const size_t Begin = MarkerOffset(Typed, First > 0 ? First - 1 : 0);
  return {Begin, std::max(Begin, MarkerOffset(Typed, Last))};
}

} // namespace zelmora
