// Golden files in tests/fixtures, and formulas translated as the renderer translates them.
#ifndef ZELMORA_TESTS_RENDER_GOLDEN_H
#define ZELMORA_TESTS_RENDER_GOLDEN_H

#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zelmora {

inline std::string ReadGolden(const std::string &Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

/// Compares \p Actual with the file at \p Path; with ZELMORA_UPDATE_GOLDEN=1 in the
/// environment it writes the file instead, to be looked at before it is committed.
inline void ExpectGolden(const std::string &Path, const std::string &Actual) {
  if (const char *Update = std::getenv("ZELMORA_UPDATE_GOLDEN"); Update && *Update == '1') {
    std::ofstream(Path, std::ios::binary) << Actual;
    return;
  }
  EXPECT_EQ(Actual, ReadGolden(Path)) << "golden file " << Path;
}

/// The built-in names and the variables X, A, B and C for one test.
class TNameTablesTest : public testing::Test {
protected:
  void SetUp() override {
    LoadNameTables("");
    RegisterVariables("X A B C");
  }
  void TearDown() override { FreeNameTables(); }
};

/// Scan and, unless that was fatal, Translate, as the renderer does.
inline void Translate(TExprParser &Parser, std::string_view Text) {
  Parser.Scan(Text);
  if (!Parser.IsFatal())
    Parser.Translate();
}

} // namespace zelmora

#endif
