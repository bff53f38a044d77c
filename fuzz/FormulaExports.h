// The LaTeX and MathML a valid formula is exported as, for the round trip of the importers.
#ifndef ZELMORA_FUZZ_FORMULAEXPORTS_H
#define ZELMORA_FUZZ_FORMULAEXPORTS_H

#include <string>
#include <string_view>

namespace zelmora {

struct TFormulaExports {
  /// Status 0 with a tree: only such a formula is exported to be pasted again.
  bool Valid = false;
  std::string Latex;
  std::string MathMl;
};

/// The exports of \p Text's tree, translated with the current name tables and laid out on
/// character cells; the MathML carries \p Annotation, which the importers skip. Empty texts
/// when not Valid.
[[nodiscard]] TFormulaExports FormulaExportsOf(std::string_view Text, std::string_view Annotation);

} // namespace zelmora

#endif
