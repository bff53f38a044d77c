// The name tables of the formula language (functions, constants, variables, operator words)
// and the display setting SyntaxHighlight. The configuration file reader that fills them from
// formula.cfg is language/ConfigFile.h.
//
// The tables are process-wide and live from CreateNameTables (or LoadNameTables, which reads
// the configuration file too) to FreeNameTables: one call of the dialog's entry function.
// Lookups compare bytes exactly; the translator passes upper case.
#ifndef ZELMORA_LANGUAGE_FUNCOPER_H
#define ZELMORA_LANGUAGE_FUNCOPER_H

#include "containers/Objects.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// Where a known name comes from: what completion shows as a constant or a variable.
enum TNameOrigin : uint8_t {
  noDeclared, ///< A built-in name or one of the configuration file.
  noVariable, ///< A variable of the dialog's caller (RegisterVariables).
};

/// One known name: a function, a constant or a variable.
struct TNameEntry {
  PString Name = nullptr; ///< Upper-case name, owned (NewPStr); nil never stored in a table.
  int32_t ArgCount = 0;   ///< Arguments taken in a call; 0 for a name that stands alone.
  TNameOrigin Origin = noDeclared;
};

/// The table of functions, constants and variables, ordered by name.
///
/// Ownership: the table owns its TNameEntry records and frees each entry's Name, then the entry.
class TNameTable : public TPStrList {
public:
  TNameTable(int32_t InitialCapacity, int32_t Delta);
  /// The entry's Name.
  [[nodiscard]] const void *ItemKey(const void *Item) const override;
  /// Frees the entry's Name, then the entry.
  void DisposeItem(void *Item) override;
};

/// Functions, constants and variables; nil while not loaded.
extern TNameTable *NameTable;
/// Operator words as owned upper-case strings; nil while not loaded.
extern TPStrList *OperatorTable;
/// Whether the canvas element styles texts by kind. True at start; only a configuration
/// file's SYNTAX line changes it, and nothing resets it.
extern bool SyntaxHighlight;

/// Creates both tables, freeing any earlier ones, and adds the built-in functions.
void CreateNameTables();
/// Adds each name of \p NameList (separated by TAB, blank, ',' or ';') with ArgCount 0.
void RegisterVariables(std::string_view NameList);
/// Destroys both tables and sets them to nil; harmless when they do not exist.
void FreeNameTables();

/// A new entry for the first 255 characters of \p Name (nil Name for the empty text).
[[nodiscard]] TNameEntry *NewNameEntry(std::string_view Name, int32_t ArgCount);
/// Adds \p Name with \p ArgCount to NameTable unless the name is empty, already present (the
/// earliest entry wins) or the table is not loaded; true when the entry was taken.
bool AddName(std::string_view Name, int32_t ArgCount, TNameOrigin Origin = noDeclared);
/// Adds \p Word to OperatorTable on the same terms as AddName.
bool AddOperatorWord(std::string_view Word);
/// The entry of NameTable whose name is \p Name byte for byte; nil when absent or not loaded.
[[nodiscard]] const TNameEntry *FindNameEntry(std::string_view Name);
/// Whether NameTable holds \p Name byte for byte; false while not loaded.
[[nodiscard]] bool IsKnownName(std::string_view Name);
/// The low 8 bits of \p Name's ArgCount; ArgUnknownName when absent or not loaded.
[[nodiscard]] uint8_t NameArgCount(std::string_view Name);
/// Whether OperatorTable holds \p Name byte for byte; false while not loaded.
[[nodiscard]] bool IsOperatorWord(std::string_view Name);
/// The normalisation of a variable name or configuration line: cut at the first ';', drop
/// leading TABs and blanks, keep at most 255 characters, drop trailing TABs and blanks, a to z
/// made capitals.
void NormalizeLine(std::string &Line);

} // namespace zelmora

#endif
