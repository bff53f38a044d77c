// Presentation MathML of a laid-out formula, with the formula text as an annotation.
#ifndef ZELMORA_EXPORT_MATHML_H
#define ZELMORA_EXPORT_MATHML_H

#include <string>
#include <string_view>

namespace zelmora {

class TElement;

/// The MathML namespace, as the <math> element declares it.
inline constexpr std::string_view MathMlNamespace = "http://www.w3.org/1998/Math/MathML";

/// One <math> element, on one line, for the formula under \p Root (the root the builder
/// filled): <semantics> holding the presentation of what the paint box draws (<mfrac>,
/// <msqrt>, bars as <mo>|</mo>, <msup> with <mn>2</mn>, stretchy parentheses where the drawing
/// has them, "*" as U+22C5, "-" as U+2212, function names and operator words upright, PI as
/// U+03C0) and <annotation encoding="text/plain"> with \p Text, the formula as typed
/// (Windows-1251). The output is ASCII: every other character is a character reference. Empty
/// when Root holds no element.
[[nodiscard]] std::string MathMlOf(const TElement &Root, std::string_view Text);

/// \p Text as XML character data: "&", "<", ">" and '"' as entities, a byte above 127 as the
/// reference of its Windows-1251 character, tab, line feed and carriage return as references
/// (the output stays on one line), any other control character as U+FFFD, which XML allows.
void AppendXmlEscaped(std::string &Out, std::string_view Text);

} // namespace zelmora

#endif
