// Run-time services the core needs from its platform: the orderly stop, the executable's
// folder and reading a text file line by line.
#ifndef ZELMORA_PLATFORM_RUNTIME_H
#define ZELMORA_PLATFORM_RUNTIME_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelmora {

/// Stops the process at once with the run-time error \p Code: writes "Runtime error <Code>"
/// to standard error and exits with \p Code as the process exit code.
[[noreturn]] void RunError(int32_t Code);

/// The folder of the running executable, ending in its path separator; empty when it cannot
/// be determined.
[[nodiscard]] std::string ExecutableDir();

/// What ReadTextLines read of a file.
struct TTextLinesRead {
  bool Opened = false;   ///< The path is a regular file, and it opened.
  bool CutShort = false; ///< It is longer than the byte bound: what lies past it was not read.
  explicit operator bool() const { return Opened; }
};

/// Reads the text file at \p Path line by line, lines ending in LF or CR LF, and hands each
/// line without its line end to \p OnLine: its leading TABs and blanks dropped, then cut to its
/// first \p MaxLength characters (TLineReader, platform/LineReader.h, dropping leading blanks).
/// The rest of a longer line is read past without being kept, so a line of any length costs at
/// most MaxLength bytes. Lines may hold any byte. Of a file longer than \p MaxBytes only the
/// lines that end within its first MaxBytes bytes are handed on, and the result is CutShort.
/// Not Opened when the path is no regular file (a device or a pipe might never end) or
/// cannot be opened; a read failure after opening stops the reading. The file is closed on
/// every way out, an exception from \p OnLine included. Any thread may call it.
TTextLinesRead ReadTextLines(const std::string &Path, size_t MaxLength, uint64_t MaxBytes,
                             const std::function<void(std::string_view)> &OnLine);

} // namespace zelmora

#endif
