// Tests of a drawing with one element marked: the same calls as Draw, the marked element's
// between the two marks.
#include "typeset/MarkedDraw.h"

#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(MarkedDrawTest, TheMarkedSubtreeBetweenTheMarks) {
  TDrawLog Root;
  // (A+B)*SIN(X): parentheses around the sum, and around the sine's argument.
  BuildElementTree(&Root, ParsePostfix("A )0 B )0 + SIN:1 X )0 )1 *"));
  Root.Draw();
  const std::vector<std::string> Plain = Root.Calls;
  const TElement &Product = *Root.Child(0);
  struct TCase {
    const TElement *Marked;
    size_t Before; // calls drawn before the first mark
    size_t Inside; // calls between the marks
  } const Cases[] = {
      {&Product, 0, Plain.size()},
      {Product.Child(0), 0, 5},           // the sum with its parentheses
      {Product.Child(0)->Child(2), 3, 1}, // B, inside the sum's parentheses
      {Product.Child(2), 6, 4},           // SIN, its argument list with parentheses
      {Product.Child(2)->Child(1), 7, 3}, // the argument list
      {Product.Child(2)->Child(1)->Child(0), 8, 1},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Before);
    Root.Calls.clear();
    DrawMarked(Root, *Case.Marked, [&](bool On) { Root.Calls.push_back(On ? "on" : "off"); });
    std::vector<std::string> Expected = Plain;
    Expected.insert(Expected.begin() + static_cast<ptrdiff_t>(Case.Before + Case.Inside), "off");
    Expected.insert(Expected.begin() + static_cast<ptrdiff_t>(Case.Before), "on");
    EXPECT_EQ(Root.Calls, Expected);
  }
  TElement Loose; // not in the tree: drawn plainly, never marked
  Root.Calls.clear();
  DrawMarked(Root, Loose, [&](bool) { Root.Calls.push_back("mark"); });
  EXPECT_EQ(Root.Calls, Plain);
  Root.Done();
}
