// A configuration file written for a test, as a host's formula.cfg: the one way the tests write
// the files they hand to the name tables, the renderer and the C interface.
#ifndef ZELMORA_TESTS_TEMPCONFIG_H
#define ZELMORA_TESTS_TEMPCONFIG_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace zelmora::test {

/// A file in the tests' temporary folder that holds \p Content byte for byte, removed with the
/// object. Its name is the process's and a number of its own within the process: runs at once
/// (other builds' included) share the folder, and a test may hold several.
class TTempConfig {
public:
  explicit TTempConfig(std::string_view Content)
      : FPath(testing::TempDir() + "zelmora-" + std::to_string(getpid()) + "-" +
              std::to_string(++Written()) + ".cfg") {
    std::ofstream File(FPath, std::ios::binary);
    File.write(Content.data(), static_cast<std::streamsize>(Content.size()));
    File.close();
    if (!File)
      ADD_FAILURE() << "cannot write " << FPath;
  }
  TTempConfig(TTempConfig &&Other) noexcept : FPath(std::exchange(Other.FPath, {})) {}
  TTempConfig(const TTempConfig &) = delete;
  TTempConfig &operator=(const TTempConfig &) = delete;
  TTempConfig &operator=(TTempConfig &&) = delete;
  ~TTempConfig() {
    if (!FPath.empty())
      std::remove(FPath.c_str());
  }

  [[nodiscard]] const std::string &Path() const { return FPath; }

private:
  /// The files written so far by the process; any thread may write one.
  static std::atomic<int> &Written() {
    static std::atomic<int> Count = 0;
    return Count;
  }

  std::string FPath;
};

} // namespace zelmora::test

#endif
