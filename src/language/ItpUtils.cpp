// Text helpers: LowerLatin, NormalizeFormula, OperatorPriority.
#include "language/ItpUtils.h"

#include <algorithm>

namespace zelmora {

void LowerLatinInPlace(std::string &Text) {
  for (char &C : Text)
    if (C >= 'A' && C <= 'Z')
      C = static_cast<char>(C - 'A' + 'a');
}

std::string LowerLatin(std::string_view Text) {
  std::string Result(Text);
  LowerLatinInPlace(Result);
  return Result;
}

static bool IsSign(char C) { return C == '+' || C == '-'; }

static char UpperLatin(char C) {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// The three steps of the normalisation in one pass over the text, so that the translator can
// normalise into a fixed buffer without allocating:
//  1. every run of blanks shrinks to one blank;
//  2. each maximal run of adjacent "+" and "-" becomes "-" when it holds an odd number of "-",
//     else "+"; the text after a folded run keeps at most 255 characters (counted in the text of
//     step 1), as the short-string copy of that step does;
//  3. a to z become capitals.
// A blank ends a sign run, so runs of step 2 are the same in the text and in the text of step 1.
size_t NormalizeFormula(std::string_view Text, std::span<char> Out) {
  size_t Written = 0;
  const auto Put = [&](char C) {
    if (Written < Out.size())
      Out[Written] = C;
    ++Written;
  };
  size_t End = SIZE_MAX; // limit in positions of the step-1 text
  size_t Collapsed = 0;  // position in the step-1 text of the character at hand
  size_t I = 0;
  while (I < Text.size() && Collapsed < End) {
    const char C = Text[I];
    if (C == ' ' && I > 0 && Text[I - 1] == ' ') {
      ++I;
      continue;
    }
    if (!IsSign(C)) {
      Put(UpperLatin(C));
      ++I;
      ++Collapsed;
      continue;
    }
    bool Negative = false;
    while (I < Text.size() && Collapsed < End && IsSign(Text[I])) {
      Negative ^= Text[I] == '-';
      ++I;
      ++Collapsed;
    }
    Put(Negative ? '-' : '+');
    End = std::min(End, Collapsed + 255);
  }
  return Written;
}

std::string NormalizeFormula(std::string_view Text) {
  std::string Result(NormalizeFormula(Text, {}), '\0');
  NormalizeFormula(Text, Result);
  return Result;
}

uint8_t OperatorPriority(std::string_view Text, bool Unary) {
  if (Text.empty() || Text == "(")
    return prNone;
  if (Text == "+" || Text == "-")
    return Unary ? prSign : prAdd;
  if (Text == "*" || Text == "/" || Text == "SHL" || Text == "SHR" || Text == "MOD")
    return prMultiply;
  return prWord;
}

} // namespace zelmora
