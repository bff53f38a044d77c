// LaTeX of a laid-out formula: the math-mode text of what the paint box draws.
#ifndef ZELMORA_EXPORT_LATEX_H
#define ZELMORA_EXPORT_LATEX_H

#include <array>
#include <string>
#include <string_view>

namespace zelmora {

class TElement;

/// The operator names LaTeX defines itself (log-like functions, in lower case); the exporter
/// writes these as \sin, the others as \operatorname, and the importer reads both.
inline constexpr std::array<std::string_view, 29> LatexOperatorNames = {
    "arccos", "arcsin", "arctan", "arg", "cos", "cosh", "cot", "coth", "csc", "deg",
    "det",    "dim",    "exp",    "gcd", "hom", "inf",  "ker", "lg",   "lim", "ln",
    "log",    "max",    "min",    "sec", "sin", "sinh", "sup", "tan",  "tanh"};

/// Whether \p Name (lower case) is one of LatexOperatorNames. Any thread.
[[nodiscard]] bool IsLatexOperatorName(std::string_view Name);

/// The LaTeX math-mode text (without "$" or "\[") of the formula under \p Root, the root the
/// builder filled: fractions as \frac, SQRT as \sqrt, ABS as \left|..\right|, SQR as {..}^{2},
/// parentheses as \left(..\right) exactly where the drawing has them, "*" as \cdot, function
/// names upright (\sin for the names LaTeX knows, \operatorname otherwise), operator words as
/// \operatorname, PI as \pi. Needs amsmath. Empty when Root holds no element.
[[nodiscard]] std::string LatexOf(const TElement &Root);

/// \p Text as LaTeX math: the characters with a meaning of their own escaped, a blank kept
/// as "\ ", a byte above 127 as its Windows-1251 character in \text, a control character as
/// U+FFFD.
void AppendLatexEscaped(std::string &Out, std::string_view Text);

} // namespace zelmora

#endif
