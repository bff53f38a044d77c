// Run-time services: RunError, ExecutableDir, ReadTextLines.
#include "platform/RunTime.h"

#include "platform/LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zelmora {

// Ends the program with an error code, finds the directory of the running executable through
// /proc, and feeds the lines of a text file to a callback.
void RunError(int32_t Code) {
  std::fprintf(stderr, "Runtime error %d\n", static_cast<int>(Code));
  std::fflush(stderr);
  std::exit(static_cast<int>(Code));
}

std::string ExecutableDir() {
  std::error_code Error;
  const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error || !Self.has_parent_path())
    return {};
  std::string Dir = Self.parent_path().string();
  // A program right under the root has "/" as its directory, which must not get a second slash.
  if (Dir.empty() || Dir.back() != '/')
    Dir += '/';
  return Dir;
}

TTextLinesRead ReadTextLines(const std::string &Path, size_t MaxLength, uint64_t MaxBytes,
                             const std::function<void(std::string_view)> &OnLine) {
  std::error_code Error;
  // Tested before opening, since opening a FIFO for reading would wait for a writer.
  if (!std::filesystem::is_regular_file(Path, Error))
    return {};
  const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (Descriptor < 0)
    return {};
  // Closes the descriptor on every way out, also when OnLine throws.
  const struct TCloser {
    int Descriptor;
    ~TCloser() { ::close(Descriptor); }
  } Closer{Descriptor};
  TLineReader Reader(Closer.Descriptor, MaxLength, lbDrop, MaxBytes);
  std::string Line;
  bool Truncated = false;
  // A line longer than MaxLength reaches OnLine cut to that many bytes.
  while (Reader.Next(Line, Truncated))
    OnLine(Line);
  return {true, Reader.CutShort()};
}

} // namespace zelmora
