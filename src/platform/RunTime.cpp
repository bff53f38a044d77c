// Run-time services: RunError, ExecutableDir, ReadTextLines.
#include "platform/RunTime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace zelmora {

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
  if (Dir.empty() || Dir.back() != '/')
    Dir += '/';
  return Dir;
}

bool ReadTextLines(const std::string &Path, size_t MaxLength,
                   const std::function<void(std::string_view)> &OnLine) {
  std::error_code Error;
  if (!std::filesystem::is_regular_file(Path, Error))
    return false;
  std::filebuf File;
  if (File.open(Path, std::ios::in | std::ios::binary) == nullptr)
    return false;
  std::string Line;
  Line.reserve(MaxLength + 1);
  bool Leading = true;   // still dropping the line's leading blanks
  bool CutShort = false; // characters beyond MaxLength were dropped
  bool PendingLine = false;
  const auto EndLine = [&] {
    if (!CutShort && !Line.empty() && Line.back() == '\r')
      Line.pop_back();
    if (Line.size() > MaxLength)
      Line.resize(MaxLength);
    OnLine(Line);
    Line.clear();
    Leading = true;
    CutShort = false;
    PendingLine = false;
  };
  using Traits = std::filebuf::traits_type;
  for (Traits::int_type C = File.sbumpc(); !Traits::eq_int_type(C, Traits::eof());
       C = File.sbumpc()) {
    const char Ch = Traits::to_char_type(C);
    if (Ch == '\n') {
      EndLine();
      continue;
    }
    PendingLine = true;
    if (Leading && (Ch == ' ' || Ch == '\t'))
      continue;
    Leading = false;
    // One character past MaxLength is kept, so that a CR ending a line of exactly MaxLength
    // characters is still recognised as its line end.
    if (Line.size() <= MaxLength)
      Line += Ch;
    else
      CutShort = true;
  }
  if (PendingLine)
    EndLine();
  return true;
}

} // namespace zelmora
