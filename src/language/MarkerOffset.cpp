// The error marker's place in the typed text.
#include "language/MarkerOffset.h"

#include "language/ItpUtils.h"

#include <span>

namespace zelmora {

// The normalised length of a prefix grows by one with each character that starts a new
// normalised character and stays with those that join a run, so the prefixes whose normalised
// length is at most the position form a range from 0: find its end by halving.
size_t MarkerOffset(std::string_view Typed, size_t NormalizedPos) {
  size_t Low = 0;             // NormalizedLength(prefix of Low) <= NormalizedPos
  size_t High = Typed.size(); // the answer is at most High
  while (Low < High) {
    const size_t Mid = Low + (High - Low + 1) / 2;
    if (NormalizeFormula(Typed.substr(0, Mid), std::span<char>()) <= NormalizedPos)
      Low = Mid;
    else
      High = Mid - 1;
  }
  return Low;
}

} // namespace zelmora
