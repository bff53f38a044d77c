// TNameTablesScope: LoadNameTables and RegisterVariables paired with FreeNameTables.
#include "language/NameTablesScope.h"

#include "language/ConfigFile.h"
#include "language/FuncOper.h"

namespace zelmora {

// A destructor runs only for a finished constructor, so tables half made are freed here.
TNameTablesScope::TNameTablesScope(const std::string &ConfigPath, std::string_view Variables) {
  try {
    FConfigCutShort = LoadNameTables(ConfigPath);
    RegisterVariables(Variables);
  } catch (...) {
    FreeNameTables();
    throw;
  }
}

TNameTablesScope::~TNameTablesScope() { FreeNameTables(); }

} // namespace zelmora
