// The known names as rows: what completion offers and what "did you mean" chooses from.
//
// Rows come from the loaded tables, in their order: the names of NameTable (built-in,
// configured and the caller's variables, ordered by name), then the operator words.
#ifndef ZELMORA_LANGUAGE_NAMELIST_H
#define ZELMORA_LANGUAGE_NAMELIST_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

/// What a known name is, as the translator will take it.
enum TNameKind : uint8_t {
  nkFunction,     ///< 'SIN', 'MAX': takes ArgCount arguments (1 to 254).
  nkAnyCount,     ///< A configured function with the count 255: any number of arguments.
  nkConstant,     ///< 'PI' or a configured name with the count 0: stands alone.
  nkVariable,     ///< A variable of the dialog's caller.
  nkOperatorWord, ///< 'MOD': a word of the [OPERATORS] section.
};

/// One known name.
struct TNameRow {
  std::string Name; ///< Upper case, as stored.
  TNameKind Kind = nkConstant;
  uint8_t ArgCount = 0; ///< The count the translator expects (the low 8 bits); 0 for words.
};

/// Every known name, in table order; empty while the tables are not loaded.
[[nodiscard]] std::vector<TNameRow> ListNames();
/// The known names that begin with \p Prefix, letters compared without case; every name for
/// the empty prefix.
[[nodiscard]] std::vector<TNameRow> NamesStartingWith(std::string_view Prefix);

/// The edit distance of \p A and \p B without case: insertions, deletions, substitutions and
/// swaps of two neighbouring characters cost one each.
[[nodiscard]] size_t NameDistance(std::string_view A, std::string_view B);
/// Up to \p Limit known names nearest to \p Unknown (NameDistance), nearest first, ties in
/// table order. Only names close enough to be a slip count: one edit for up to three
/// characters, two for up to six, three beyond. Nothing for the empty text.
[[nodiscard]] std::vector<std::string> NearestNames(std::string_view Unknown, size_t Limit = 3);

} // namespace zelmora

#endif
