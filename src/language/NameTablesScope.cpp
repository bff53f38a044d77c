// TNameTablesScope: a scope of its own put in force, LoadNameTables and RegisterVariables paired
// with FreeNameTables.
#include "language/NameTablesScope.h"

#include "language/ConfigFile.h"

namespace zelmora {

// A destructor runs only for a finished constructor, so tables half made are freed here; the
// members' destructors then put the scope before in force again.
TNameTablesScope::TNameTablesScope(const std::string &ConfigPath, std::string_view Variables)
    : FNames{nullptr, nullptr, NamesInForce().SyntaxHighlight}, FInForce(FNames) {
  try {
    FConfigCutShort = LoadNameTables(ConfigPath);
    RegisterVariables(Variables);
  } catch (...) {
    FreeNameTables();
    throw;
  }
}

TNameTablesScope::~TNameTablesScope() {
  FreeNameTables();
  if (FInForce.Outermost())
    FInForce.Outer().SyntaxHighlight = FNames.SyntaxHighlight;
}

} // namespace zelmora
