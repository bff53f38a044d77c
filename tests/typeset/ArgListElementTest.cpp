// Tests of argument lists: separators and the common text line.
#include "typeset/BuiltTree.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(ArgListElementTest, Geometry) {
  const TGeometryCase Cases[] = {
      {"F(1)", "F:1 1 )1", "1", {1, 0, 3, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "", {0, 0, 10, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "1", {1, 0, 9, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "10", {2, 0, 1, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "11", {3, 0, 2, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "12", {5, 0, 1, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "13", {6, 0, 2, 1, 0}},
      {"F(1,2,3)", "F:3 1 2 3 )3", "14", {8, 0, 1, 1, 0}},
      // arguments on the text line of the fraction, wherever it stands
      {"F(1/2,3)", "F:2 1 2 / 3 )2", "1", {1, 0, 6, 6, 2}},
      {"F(1/2,3)", "F:2 1 2 / 3 )2", "11", {3, 2, 2, 1, 0}},
      {"F(1/2,3)", "F:2 1 2 / 3 )2", "12", {5, 2, 1, 1, 0}},
      {"F(3,1/2)", "F:2 3 1 2 / )2", "1", {1, 0, 6, 6, 2}},
      {"F(3,1/2)", "F:2 3 1 2 / )2", "10", {2, 2, 1, 1, 0}},
      {"F(3,1/2)", "F:2 3 1 2 / )2", "11", {3, 2, 2, 1, 0}},
      {"F(3,1/2)", "F:2 3 1 2 / )2", "12", {5, 0, 1, 6, 2}},
      // the first argument reaches 9 below its line and is pushed down by 5: the list is as
      // high as its lowest argument reaches
      {"F(1/(2/3),(1/2)/3)", "F:2 1 2 3 / / 1 2 / 3 / )2", "1", {1, 0, 10, 16, 7}},
      {"F(1/(2/3),(1/2)/3)", "F:2 1 2 3 / / 1 2 / 3 / )2", "10", {2, 5, 3, 11, 2}},
  };
  ExpectGeometry(Cases);
}

TEST(ArgListElementTest, SeparatorsBetweenArguments) {
  struct TCase {
    const char *Postfix;
    const char *Flat;
    int32_t Count;
  } const Cases[] = {
      {"F:1 1 )1", "F(1)", 1},
      {"F:2 1 2 )2", "F(1, 2)", 3},
      {"F:3 1 2 3 )3", "F(1, 2, 3)", 5},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    EXPECT_EQ(Flatten(Tree.At("")), Case.Flat);
    EXPECT_EQ(Tree.At("1").Count, Case.Count);
    EXPECT_EQ(Tree.At("1").Kind, ekArgList);
  }
}
