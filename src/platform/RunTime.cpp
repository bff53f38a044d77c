// Run-time services: RunError, ExecutableDir, ReadTextLines.
#include "platform/RunTime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

bool ReadTextLines(const std::string &Path, const std::function<void(std::string_view)> &OnLine) {
  std::ifstream File(Path, std::ios::binary);
  if (!File.is_open())
    return false;
  std::string Line;
  while (std::getline(File, Line)) {
    if (!Line.empty() && Line.back() == '\r')
      Line.pop_back();
    OnLine(Line);
  }
  return true;
}

} // namespace zelmora
