// TNameTablesScope: name tables of one scope's own, loaded, in force on the calling thread, and
// freed on every way out of it.
#ifndef ZELMORA_LANGUAGE_NAMETABLESSCOPE_H
#define ZELMORA_LANGUAGE_NAMETABLESSCOPE_H

#include "language/FuncOper.h"

#include <string>
#include <string_view>

namespace zelmora {

/// Name tables of its own for the life of this object, in force on the calling thread: one
/// call of the dialog, one translation of the C interface, one run of the renderer, one test or
/// one fuzz input. Scopes on one thread nest (the innermost is in force); scopes on different
/// threads never meet. Thread: any; the object stays on the thread that made it.
class TNameTablesScope {
public:
  /// Puts a scope of its own in force, with the SyntaxHighlight in force so far, then
  /// LoadNameTables with \p ConfigPath (empty: the built-in names alone) and RegisterVariables
  /// with \p Variables. Should either throw, the tables made so far are freed and the scope
  /// before is in force again when the exception goes on.
  explicit TNameTablesScope(const std::string &ConfigPath = {}, std::string_view Variables = {});
  TNameTablesScope(const TNameTablesScope &) = delete;
  TNameTablesScope &operator=(const TNameTablesScope &) = delete;
  /// FreeNameTables; the scope before is in force again. A scope that began where only the
  /// thread's own was in force hands its SyntaxHighlight back to it, so that a configuration
  /// file's setting stays for the thread's later calls, as a process's would; a nested scope
  /// changes nothing of the scope around it.
  ~TNameTablesScope();

  /// Whether the configuration file was longer than MaxConfigFileSize, its rest ignored.
  [[nodiscard]] bool ConfigCutShort() const { return FConfigCutShort; }

  /// This scope's tables and setting, which a dialog puts in force again for its handlers.
  [[nodiscard]] TNameScope &Names() { return FNames; }

private:
  TNameScope FNames;
  TNameScopeInForce FInForce;
  bool FConfigCutShort = false;
};

} // namespace zelmora

#endif
