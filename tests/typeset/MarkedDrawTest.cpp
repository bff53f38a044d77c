// Tests of a drawing with marked elements: the same calls as Draw, each marked element's
// between its two marks.
#include "typeset/MarkedDraw.h"

#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "platform/RecordingCanvas.h"
#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"
#include "typeset/FormulaLayout.h"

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

namespace {

/// Each text drawn, with the font and brush colours it was drawn in: "foo 0x0000FF/0xFFFFFF".
std::vector<std::string> TextColors(const std::vector<std::string> &Log) {
  std::vector<std::string> Texts;
  std::string Font = "?";
  std::string Brush = "?";
  for (const std::string &Line : Log) {
    if (Line.starts_with("SetFontColor "))
      Font = Line.substr(13);
    else if (Line.starts_with("SetBrushColor "))
      Brush = Line.substr(14);
    else if (Line.starts_with("TextOut "))
      Texts.push_back(Line.substr(Line.find('"')) + " " + Font + "/" + Brush);
  }
  return Texts;
}

} // namespace

// (x+foo)*2 with FOO unknown: the picture in grey ink, FOO red, the sum highlighted in blue.
TEST(MarkedDrawTest, PictureWithHighlightFaultAndInk) {
  const TNameTablesScope Names("", "X");
  TExprParser Parser;
  TranslateFormula(Parser, "(x+foo)*2");
  TRecordingCanvas Canvas;
  TFormulaLayout Layout(&Canvas);
  Layout.Build(Parser);
  const TElement &Product = *Layout.Root().Child(0);
  const TElement &Sum = *Product.Child(0);
  TPictureMarks Marks{0x808080, &Sum, 0xFF0000, Sum.Child(2)->Child(0), 0x0000FF, {}, clGray};
  Canvas.SetBrushColor(0xFFFFFF);
  Canvas.ClearLog();
  DrawPicture(Layout.Root(), Canvas, Marks);
  const std::vector<std::string> Expected = {
      R"("x" 0x808080/0xFF0000)", R"(" + " 0x808080/0xFF0000)", R"("foo" 0x0000FF/0xFF0000)",
      R"(" * " 0x808080/0xFFFFFF)", R"("2" 0x808080/0xFFFFFF)"};
  EXPECT_EQ(TextColors(Canvas.Log()), Expected);
  const std::string Box = "Rectangle " + std::to_string(Sum.X) + " " + std::to_string(Sum.Y) + " " +
                          std::to_string(Sum.X + Sum.Width) + " " +
                          std::to_string(Sum.Y + Sum.Height);
  EXPECT_EQ(Canvas.Log()[3], Box) << "the box behind the sum, before any text";
  EXPECT_EQ(Canvas.BrushColor(), 0xFFFFFFu) << "the brush given back";
}
