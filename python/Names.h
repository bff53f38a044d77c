// The name tables for one call from Python, and the host's names checked before they are bound.
#ifndef ZELMORA_PYTHON_NAMES_H
#define ZELMORA_PYTHON_NAMES_H

#include "language/NameTablesScope.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::python {

/// The turn of the calling thread at the process-wide name tables, which any thread may wait
/// for; a thread that has it (the dialog's, translating while the dialog runs) may take it
/// again. Call without the GIL.
[[nodiscard]] std::unique_lock<std::recursive_mutex> NameTablesTurn();

/// A Python function bound for the formula: its upper-case name and how many arguments it takes
/// (AnyArgCount for any).
struct TFunctionName {
  std::string Name;
  int32_t ArgCount = 0;
};

/// The name tables for one translation on the calling thread, during its NameTablesTurn: the
/// built-in names, \p Config (empty: none) and the host's names. Call without the GIL.
class TNamesScope {
public:
  /// The names of \p NameList separated as the dialog separates them, unchecked, as the dialog
  /// takes them.
  TNamesScope(const std::string &Config, std::string_view NameList);
  /// \p Variables and \p Functions, upper-case names that TBindings took, added to the
  /// tables; throws std::invalid_argument naming the first that \p Config declares already.
  TNamesScope(const std::string &Config, const std::vector<std::string> &Variables,
              const std::vector<TFunctionName> &Functions);

private:
  std::unique_lock<std::recursive_mutex> FLock;
  TNameTablesScope FTables;
};

} // namespace zelmora::python

#endif
