// TNameTablesGuard: the name tables loaded for one fuzz input, freed on every way out.
#ifndef ZELMORA_FUZZ_NAMETABLESGUARD_H
#define ZELMORA_FUZZ_NAMETABLESGUARD_H

#include "language/ConfigFile.h"
#include "language/FuncOper.h"

#include <string>

namespace zelmora {

class TNameTablesGuard {
public:
  explicit TNameTablesGuard(const std::string &ConfigPath) { LoadNameTables(ConfigPath); }
  TNameTablesGuard(const TNameTablesGuard &) = delete;
  TNameTablesGuard &operator=(const TNameTablesGuard &) = delete;
  ~TNameTablesGuard() { FreeNameTables(); }
};

} // namespace zelmora

#endif
