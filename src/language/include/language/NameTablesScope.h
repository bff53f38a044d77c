// TNameTablesScope: the name tables loaded for one scope and freed on every way out of it.
#ifndef ZELMORA_LANGUAGE_NAMETABLESSCOPE_H
#define ZELMORA_LANGUAGE_NAMETABLESSCOPE_H

#include <string>
#include <string_view>

namespace zelmora {

/// The process-wide name tables for the life of this object: one call of the dialog, one run
/// of the renderer, one test or one fuzz input.
class TNameTablesScope {
public:
  /// LoadNameTables with \p ConfigPath (empty: the built-in names alone), then
  /// RegisterVariables with \p Variables. Should either throw, the tables made so far are freed
  /// before the exception goes on.
  explicit TNameTablesScope(const std::string &ConfigPath = {}, std::string_view Variables = {});
  TNameTablesScope(const TNameTablesScope &) = delete;
  TNameTablesScope &operator=(const TNameTablesScope &) = delete;
  /// FreeNameTables.
  ~TNameTablesScope();

  /// Whether the configuration file was longer than MaxConfigFileSize, its rest ignored.
  [[nodiscard]] bool ConfigCutShort() const { return FConfigCutShort; }

private:
  bool FConfigCutShort = false;
};

} // namespace zelmora

#endif
