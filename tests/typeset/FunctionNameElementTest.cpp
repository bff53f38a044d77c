// Tests of the kind and text a function name takes from its name and argument count.
#include "typeset/FunctionNameElement.h"

#include <gtest/gtest.h>

using namespace zelmora;

// Builds a function name element for each name and argument count and checks the kind, text and
// box its constructor gives. In these rows SQRT, ABS and SQR take a sign of their own only in
// capitals and with one argument; otherwise the name itself stays as the text.
TEST(FunctionNameElementTest, KindAndTextByNameAndCount) {
  struct TCase {
    const char *Name;
    uint8_t ArgCount;
    int32_t Kind;
    const char *Text;
  } const Cases[] = {
      {"SQRT", 1, ekRoot, "v"},
      {"ABS", 1, ekAbs, "||"},
      {"SQR", 1, ekSquare, "2"},
      {"SIN", 1, ekFunctionName, "SIN"},
      {"SQRT", 2, ekFunctionName, "SQRT"},
      {"ABS", 0, ekFunctionName, "ABS"},
      {"SQR", 3, ekFunctionName, "SQR"},
      {"sqrt", 1, ekFunctionName, "sqrt"},
      {"SQRTX", 1, ekFunctionName, "SQRTX"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Name) + "/" + std::to_string(Case.ArgCount));
    TOwned<TFunctionNameElement> E(new TFunctionNameElement(Case.Name, Case.ArgCount));
    EXPECT_EQ(E->Kind, Case.Kind);
    EXPECT_EQ(E->Text, Case.Text);
    // SQRT with one argument measures its "v", so its width is 1 and not 4.
    EXPECT_EQ(E->Width, static_cast<int32_t>(E->Text.size())) << "measured with its own text";
    EXPECT_EQ(E->Height, 1);
    EXPECT_EQ(E->LineTop, 0);
  }
}
