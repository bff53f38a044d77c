// Golden files in tests/fixtures.
#ifndef ZELMORA_TESTS_RENDER_GOLDEN_H
#define ZELMORA_TESTS_RENDER_GOLDEN_H

#include "FileText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace zelmora {

/// Compares \p Actual with the file at \p Path; with ZELMORA_UPDATE_GOLDEN=1 in the
/// environment it writes the file instead, to be looked at before it is committed.
inline void ExpectGolden(const std::string &Path, const std::string &Actual) {
  if (const char *Update = std::getenv("ZELMORA_UPDATE_GOLDEN"); Update && *Update == '1') {
    std::ofstream(Path, std::ios::binary) << Actual;
    return;
  }
  EXPECT_EQ(Actual, test::ReadFile(Path)) << "golden file " << Path;
}

} // namespace zelmora

#endif
