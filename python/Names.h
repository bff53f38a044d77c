// The name tables for one call from Python, and the host's names checked before they are bound.
#ifndef ZELMORA_PYTHON_NAMES_H
#define ZELMORA_PYTHON_NAMES_H

#include "language/NameTablesScope.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::python {

/// A Python function bound for the formula: its upper-case name and how many arguments it takes
/// (AnyArgCount for any).
struct TFunctionName {
  std::string Name;
  int32_t ArgCount = 0;
};

/// The name tables for one translation, a scope of the calling thread's own (threads never
/// share one, and a dialog open on another keeps its own): the built-in names, \p Config
/// (empty: none) and the host's names. Any thread; call without the GIL.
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
  TNameTablesScope FTables;
};

} // namespace zelmora::python

#endif
