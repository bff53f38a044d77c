// The name tables of the formula language (functions, constants, variables, operator words)
// and the display setting SyntaxHighlight. The configuration file reader that fills them from
// formula.cfg is language/ConfigFile.h.
//
// The tables and SyntaxHighlight belong to a scope (TNameScope), and every function here works
// on the scope in force on the calling thread: the innermost one put in force there
// (TNameScopeInForce; a TNameTablesScope loads one and puts it in force), or else the thread's
// own. Threads therefore never share tables, and a translation nested in another one on the
// same thread (a host's timer while a dialog is open) leaves the outer scope as it was.
// Tables live from CreateNameTables (or LoadNameTables, which reads the configuration file
// too) to FreeNameTables. Lookups compare bytes exactly; the translator passes upper case.
//
// Threads: every function may be called on any thread, at the same time as on others.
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

/// The state of one scope: its two tables and its SyntaxHighlight.
///
/// Ownership: the tables are freed by FreeNameTables while the scope is in force (a
/// TNameTablesScope does that when it ends); the scope itself frees nothing.
struct TNameScope {
  /// Functions, constants and variables; nil while not loaded.
  TNameTable *NameTable = nullptr;
  /// Operator words as owned upper-case strings; nil while not loaded.
  TPStrList *OperatorTable = nullptr;
  /// Whether the canvas element styles texts by kind. True in a thread's own scope at start;
  /// only a configuration file's SYNTAX line changes it (in the scope in force), and nothing
  /// resets it. A TNameTablesScope starts with the value in force where it begins.
  bool SyntaxHighlight = true;
};

/// The scope in force on the calling thread.
[[nodiscard]] TNameScope &NamesInForce();

/// Puts \p Scope in force on the calling thread for the life of this object, and the scope in
/// force before it again when it ends. The objects of one thread end in the opposite order of
/// their making, as locals do; an object never passes to another thread.
class TNameScopeInForce {
public:
  explicit TNameScopeInForce(TNameScope &Scope);
  TNameScopeInForce(const TNameScopeInForce &) = delete;
  TNameScopeInForce &operator=(const TNameScopeInForce &) = delete;
  ~TNameScopeInForce();

  /// Whether only the thread's own scope was in force before this one.
  [[nodiscard]] bool Outermost() const { return FOuter == nullptr; }
  /// The scope in force before this one.
  [[nodiscard]] TNameScope &Outer() const;

private:
  TNameScope *FOuter; ///< nil: the thread's own.
};

/// Creates both tables of the scope in force, freeing any earlier ones, and adds the built-in
/// functions.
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
