// LaTeX and MathML in: a formula pasted from another editor, or our own export, as formula text.
//
// The readers build the formula's structure from the source and write it as text of the
// language with the parentheses its priorities need, so that the text translates to the
// structure the source shows: importing our own LaTeX or MathML of a formula gives a text whose
// export is that LaTeX or MathML again. Juxtaposition is a product, as both forms mean it.
// What the language cannot say (another power, an integral, a sum, a matrix, a relation) is
// refused, naming what it was.
#ifndef ZELMORA_IMPORT_IMPORT_H
#define ZELMORA_IMPORT_IMPORT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// Why a source gives no formula text; irNone when it gives one. Examples in the comments.
enum TImportRefusal : uint8_t {
  irNone,      ///< imported
  irEmpty,     ///< "", "  ", "<math></math>": nothing to import
  irTooLong,   ///< a source of more than MaxImportSource bytes, or a text of more than 255
  irNesting,   ///< groups nested deeper than MaxImportDepth
  irMalformed, ///< "\frac{1}", "x+", "(x": not a whole formula
  irPower,     ///< "x^{3}", "<msup><mi>x</mi><mn>3</mn></msup>": a power other than 2
  irRoot,      ///< "\sqrt[3]{x}", <mroot>: a root other than the square root
  irIntegral,  ///< "\int", "∫"
  irSum,       ///< "\sum", "∑"
  irProduct,   ///< "\prod", "∏"
  irLimit,     ///< "\lim"
  irMatrix,    ///< "\begin{matrix}", <mtable>
  irRelation,  ///< "=", "<", "\le", "≠"
  irSubscript, ///< "x_{n+1}": a subscript that is not part of a name
  irList,      ///< "(1, 2)": a list that is no function's arguments
  irNumber,    ///< "<mn>1e5</mn>": a number the language cannot write
  irUnknown,   ///< "\alpha", "!", <mover>: a command, symbol or element the reader does not know
  irXml,       ///< "<math><mi>x</math>": not well-formed XML
  irDoctype,   ///< a document type declaration, which could declare entities
  irNotMathMl, ///< "<svg/>": no <math> element
};

/// The most bytes of a source the readers take; a longer one is refused as too long.
inline constexpr size_t MaxImportSource = 64 * 1024;
/// The deepest nesting of groups, elements and operators the readers follow.
inline constexpr int MaxImportDepth = 64;

/// What an import gave: the formula text, or the reason none.
struct TImported {
  /// The formula text in Windows-1251 bytes (ASCII in fact); empty when refused.
  std::string Text;
  TImportRefusal Refusal = irNone;
  /// The piece of the source refused, printable ASCII ("\int", "<mtable>", "U+222B"); may be
  /// empty.
  std::string What;

  [[nodiscard]] bool Ok() const { return Refusal == irNone; }
};

/// The formula of \p Source, LaTeX math in UTF-8 (with or without "$" or "\[" around it):
/// \frac, \sqrt, \left( \right), \left| \right|, |..|, \sin and the other function names,
/// \operatorname, \cdot, \times, \pi, x^{2} and x^2, \mathit, spaces, braces as grouping. A
/// name followed by parentheses is a call when the name tables give it arguments; otherwise
/// it is a product. Reads the calling thread's name tables (operator words, argument counts);
/// any thread.
[[nodiscard]] TImported ImportLatex(std::string_view Source);

/// The formula of \p Source, one MathML <math> element in UTF-8: mrow, mi, mn, mo, mfrac,
/// msqrt, msup with exponent 2, mfenced and semantics (its presentation; annotations are
/// skipped). Parsed by pugixml without entity expansion, refusing a document type
/// declaration, and walked to MaxImportDepth at most. Reads the name tables as ImportLatex;
/// any thread.
[[nodiscard]] TImported ImportMathMl(std::string_view Source);

/// Whether \p Text is MathML: its first characters after blanks and an XML declaration are
/// "<math" or a prefixed "<m:math". Any thread.
[[nodiscard]] bool LooksLikeMathMl(std::string_view Text);
/// Whether \p Text is LaTeX rather than a formula of the language: it holds a backslash, a
/// brace, "^" or "$". Any thread.
[[nodiscard]] bool LooksLikeLatex(std::string_view Text);

/// The reason of a refusal in English, with the piece refused: "a power other than 2
/// (x^{3})". Empty for irNone. Any thread.
[[nodiscard]] std::string ImportMessage(const TImported &Imported);

} // namespace zelmora

#endif
