// Tests of the token map: which token holds a position, which parentheses pair.
#include "language/TokenMap.h"

#include "TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;
using namespace zelmora::test;

namespace {

/// The text of the token at each position 1 .. Length, "." for none.
std::string TokensByPosition(const TTokenMap &Map, int32_t Length) {
  std::string Out;
  for (int32_t Pos = 1; Pos <= Length; ++Pos) {
    const int32_t I = Map.IndexAt(Pos);
    Out += I < 0 ? '.' : Map.Token(I).Text.View()[Pos - Map.Token(I).Pos];
  }
  return Out;
}

/// Each token's partner index, "-" for none, in token order.
std::string Partners(const TTokenMap &Map) {
  std::string Out;
  for (int32_t I = 0; I < Map.Count(); ++I)
    Out += Map.Partner(I) < 0 ? std::string("-") : std::to_string(Map.Partner(I));
  return Out;
}

} // namespace

TEST(TokenMapTest, PositionsAndPartners) {
  const TNameTablesScope Names("", "X");
  struct TCase {
    const char *Formula;
    const char *ByPosition;
    const char *Partners;
  } const Cases[] = {
      {"sin( x )+1", "SIN(.X.)+1", "-3-1---"},
      {"((x))", "((X))", "43-10-"},
      {"(x", "(X", "---"}, // status 2: the "(" stays unpaired
      {"x)", "X)", "--"},  // status 1: Scan stops at the ")"
      {"(x))", "(X))", "2-0-"},
      {"", "", "-"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    TExprParser Parser;
    Parser.Scan(Case.Formula);
    const TTokenMap Map(Parser);
    EXPECT_EQ(Map.Count(), Parser.TokenCount);
    EXPECT_EQ(TokensByPosition(Map, static_cast<int32_t>(std::string(Case.Formula).size())),
              Case.ByPosition);
    EXPECT_EQ(Partners(Map), Case.Partners);
  }
  const TTokenMap Empty;
  EXPECT_EQ(Empty.IndexAt(1), -1);
  EXPECT_EQ(Empty.Partner(0), -1);
  EXPECT_FALSE(Empty.Is(0, "("));
}
