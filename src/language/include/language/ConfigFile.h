// The configuration file reader: formula.cfg's sections, function lines, operator lines and the
// SYNTAX setting, read into the name tables.
//
// It sits above the name tables (language/FuncOper.h), which know nothing of it.
//
// Threads: any; each function reads into the scope in force on the calling thread.
#ifndef ZELMORA_LANGUAGE_CONFIGFILE_H
#define ZELMORA_LANGUAGE_CONFIGFILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// CreateNameTables, then ReadConfigFile of \p ConfigPath unless it is empty; what that
/// returns (false without a file).
bool LoadNameTables(const std::string &ConfigPath);

/// formula.cfg in the running executable's folder; empty when that folder cannot be found, so
/// that a file of the current folder is never read in its place.
[[nodiscard]] std::string DefaultConfigPath();

/// The most bytes of a configuration file that are read: a real one is a few kilobytes, and
/// the dialog reads it on every call.
inline constexpr uint64_t MaxConfigFileSize = 16 << 20;

/// Reads the configuration file at \p Path into the loaded tables; a missing or unreadable
/// file adds nothing. Of a longer file than MaxConfigFileSize only the lines that end within
/// its first MaxConfigFileSize bytes are read, and the result is true: the rest was ignored.
bool ReadConfigFile(const std::string &Path);
/// The most characters a normalised configuration line keeps.
inline constexpr size_t MaxLineLength = 255;

/// One normalised [FUNCTIONS] line: a name, separators (TAB, blank, ',', '-', ':'), a count.
void AddFunctionLine(std::string_view Line);
/// One normalised [OPERATORS] line: the whole line is the word.
void AddOperatorLine(std::string_view Line);
/// One normalised [SETTINGS] line: 'SYNTAX = ON' and the like.
void ApplySettingLine(std::string_view Line);

} // namespace zelmora

#endif
