// The formulas every benchmark measures, so that the peer and each step see the same texts.
#ifndef ZELMORA_BENCH_FORMULAS_H
#define ZELMORA_BENCH_FORMULAS_H

#include <string>

namespace zelmora::bench {

/// The demo program's formula: nested roots, a fraction, a call with a sum in it.
inline const std::string TestFormula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";

/// The test formula after a one-character edit: a number the canvas has not measured before.
inline const std::string EditedTestFormula =
    "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/3+sin(1/x+1/(sqr(x)+1)+1)";

/// 58 tokens: "-x" followed by 28 times "+1", the most the translator takes (the end of the
/// text counts as a token, and the 60th is too complex).
inline std::string LongSumFormula() {
  std::string Text = "-x";
  for (int I = 0; I < 28; ++I)
    Text += "+1";
  return Text;
}

/// 58 tokens that translate (the long sum above ends in status 11, with no postfix): the test
/// formula, a fraction of a call and a product, times a call.
inline const std::string EvalLongFormula =
    "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+abs(x-2)/(x*x+3)*exp(x)";

/// What the keystroke benchmark types: roots, fractions, calls and signs, so every prefix typed
/// is translated and, unless its status is fatal, built and drawn. 59 tokens: the end of the
/// text is the 60th, too complex, so the last key ends in status 10 and is not drawn (nor is the
/// key before it, whose parenthesis is open).
inline const std::string TypedFormula =
    "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+abs(x-2)/(x*x+3)+exp(-x)";

/// 255 characters, the most the edit takes, that translate with status 0: ten-digit numbers,
/// fractions, a root and calls, 50 tokens; one doubled blank keeps the normalised text within
/// the 254 characters that the translator reads.
inline const std::string LongTypedFormula =
    "sqrt(1234567890  + x) / 9876543210 + 1357924680 / (x + 2468013579) + sin(x / 1234567890) + "
    "1122334455 / 5544332211 + 9988776655 / 1234512345 + 5647382910 / 1928374650 + "
    "6677889900 / 4455667788 + 3141592653 / 2718281828 + 1414213562 / 1732050807 + 12345678";

} // namespace zelmora::bench

#endif
