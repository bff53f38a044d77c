// A file's bytes, for the tests that compare what a program wrote or what a fixture holds.
#ifndef ZELMORA_TESTS_FILETEXT_H
#define ZELMORA_TESTS_FILETEXT_H

#include <fstream>
#include <sstream>
#include <string>

namespace zelmora::test {

/// The whole file at \p Path, byte for byte; empty when it cannot be read.
inline std::string ReadFile(const std::string &Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

} // namespace zelmora::test

#endif
