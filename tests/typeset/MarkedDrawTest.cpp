// Tests of a drawing with marked elements: the same calls as Draw, each marked element's
// between its two marks.
#include "typeset/MarkedDraw.h"

#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(MarkedDrawTest, EachMarkedSubtreeBetweenItsMarks) {
  TDrawLog Root;
  // (A+B)*SIN(X): parentheses around the sum, and around the sine's argument.
  BuildElementTree(&Root, ParsePostfix("A )0 B )0 + SIN:1 X )0 )1 *"));
  Root.Draw();
  const std::vector<std::string> Plain = Root.Calls;
  const TElement &Product = *Root.Child(0);
  const TElement *Sum = Product.Child(0);
  const TElement *B = Sum->Child(2);
  const TElement *Sine = Product.Child(2);
  const TElement *Args = Sine->Child(1);
  const TElement Loose; // in no tree
  struct TCase {
    std::vector<const TElement *> Marks;
    // (call index, mark) in the order inserted into Plain: "+S" before call S, "-S" after
    std::vector<std::pair<size_t, std::string>> Inserted;
  } const Cases[] = {
      {{&Product}, {{0, "+P"}, {Plain.size(), "-P"}}},
      {{Sum}, {{0, "+S"}, {5, "-S"}}}, // the sum with its parentheses
      {{B}, {{3, "+B"}, {4, "-B"}}},   // B, inside the sum's parentheses
      {{Sine}, {{6, "+F"}, {10, "-F"}}},
      {{Args}, {{7, "+L"}, {10, "-L"}}},
      {{Sine, Args, Sum}, {{0, "+S"}, {5, "-S"}, {6, "+F"}, {7, "+L"}, {10, "-L"}, {10, "-F"}}},
      {{&Loose, nullptr}, {}},
  };
  const auto Name = [&](const TElement &E) {
    return &E == &Product ? "P" : &E == Sum ? "S" : &E == B ? "B" : &E == Sine ? "F" : "L";
  };
  for (size_t Row = 0; Row < std::size(Cases); ++Row) {
    const TCase &Case = Cases[Row];
    SCOPED_TRACE(Row);
    Root.Calls.clear();
    DrawMarked(Root, Case.Marks, [&](const TElement &E, bool On) {
      Root.Calls.push_back((On ? "+" : "-") + std::string(Name(E)));
    });
    std::vector<std::string> Expected = Plain;
    size_t Shift = 0;
    for (const auto &[Index, Mark] : Case.Inserted)
      Expected.insert(Expected.begin() + static_cast<ptrdiff_t>(Index + Shift++), Mark);
    EXPECT_EQ(Root.Calls, Expected);
  }
  Root.Done();
}
