// Tests of export/NothingToExport: a formula without a tree says why.
#include "export/NothingToExport.h"

#include "export/ExportFixture.h"
#include "export/Latex.h"
#include "export/MathMl.h"
#include "export/Speech.h"

#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::test;

// Runs each formula through ForEachLayout and compares the reason NothingToExport gives for the
// resulting status and root. Incomplete or untranslatable text must yield its message, while a
// formula that still gets drawn must yield an empty one, even with a nonzero status such as 6 or
// 14.
TEST(NothingToExportTest, WhyThereIsNoTree) {
  const TExportNames Names;
  const struct {
    const char *Formula;
    std::string_view Why;
  } Cases[] = {
      {"", EmptyFormulaMessage},
      {"   ", EmptyFormulaMessage},
      {"x+", "Expected: operand"},
      {"(x", "Expected: \")\""},
      {"x^2", "Illegal symbol"},
      {"x", ""},
      {"foo", ""},      // status 6: drawn, so exported
      {"sin(x,x)", ""}, // status 14
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    ForEachLayout(Case.Formula, [&](int32_t Status, const TElement &Root) {
      EXPECT_EQ(NothingToExport(Status, Root), Case.Why);
      // With a reason given, all three exporters must return empty text, so the message never
      // accompanies a partial export.
      if (!Case.Why.empty()) {
        EXPECT_EQ(LatexOf(Root), "");
        EXPECT_EQ(MathMlOf(Root, Case.Formula), "");
        EXPECT_EQ(SpeechOf(Root), "");
      }
    });
  }
}
