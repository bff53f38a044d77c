// Tests of the tree of a text completed for drawing: placeholders a digit's size, spans in the
// typed text (a placeholder's empty at its place), the parentheses that stand for added ones,
// and the drawing of what was added in its own colour.
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/TextCompletion.h"
#include "platform/RecordingCanvas.h"
#include "typeset/FormulaLayout.h"
#include "typeset/MarkedDraw.h"
#include "typeset/TextElements.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;

namespace {

TTextCompletion CompletionOf(std::string_view Text) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  return CompleteText(Text, Parser).value();
}

// Every element as 'class[first,last]' in depth-first order, a placeholder as '?[first,last]'.
std::string Spans(const TElement &E) {
  std::string Line = IsPlaceholder(E) ? "?" : std::string(E.ClassName()).substr(1, 4);
  Line += "[" + std::to_string(E.Span.First) + "," + std::to_string(E.Span.Last) + "]";
  for (int32_t I = 0; I < E.Count; ++I)
    Line += " " + Spans(*E.Child(I));
  return Line;
}

} // namespace

TEST(CompletedTreeTest, SpansInTheTypedTextAndAddedClosings) {
  const TNameTablesScope Tables("", "X");
  const struct {
    const char *Text;
    const char *Spans;
    int AddedClosings; // the first so many bracketed elements, outermost first
  } Rows[] = {
      // 2*(X+ : the sum's parentheses drawn, the closing one added
      {"2*(x+",
       "Oper[1,5] Numb[1,1] Sign[2,2] Oper[3,5] Call[4,4] Name[4,4] Sign[5,5] Call[6,5] "
       "?[6,5]",
       1},
      {"sqrt(", "Call[1,5] Func[1,4] ArgL[5,5] Call[6,5] ?[6,5]", 0}, // the root has no ")"
      {"sin(", "Call[1,4] Func[1,3] ArgL[4,4] Call[5,4] ?[5,4]", 1},
      {"1+*x",
       "Oper[1,4] Numb[1,1] Sign[2,2] Oper[3,4] Call[3,2] ?[3,2] Sign[3,3] Call[4,4] "
       "Name[4,4]",
       0},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    TFormulaLayout Layout(nullptr);
    Layout.Build(CompletionOf(Row.Text));
    ASSERT_EQ(Layout.Root().Count, 1);
    EXPECT_EQ(Spans(*Layout.Root().Child(0)), Row.Spans);
    ASSERT_EQ(Layout.AddedClosings().size(), static_cast<size_t>(Row.AddedClosings));
    for (const TElement *E : Layout.AddedClosings())
      EXPECT_TRUE(E->Bracketed);
  }
  TFormulaLayout Layout(nullptr);
  Layout.Build(CompletionOf("sin("));
  TExprParser Parser;
  TranslateFormula(Parser, "sin(x)");
  Layout.Build(Parser);
  EXPECT_TRUE(Layout.AddedClosings().empty()); // every other build has none
}

namespace {

// The pen's colour at each arc and line: "Arc 0x000000".
std::vector<std::string> StrokeColors(const std::vector<std::string> &Log) {
  std::vector<std::string> Strokes;
  std::string Pen = "?";
  for (const std::string &Line : Log) {
    if (Line.starts_with("SetPenColor "))
      Pen = Line.substr(12);
    else if (Line.starts_with("Arc") || Line.starts_with("LineTo"))
      Strokes.push_back(Line.substr(0, Line.find(' ')) + " " + Pen);
  }
  return Strokes;
}

} // namespace

// sin(2*( : the placeholder a box of a digit's size in the added colour, and the closing
// parenthesis of the argument list; its opening one in the ink. The pair around the
// placeholder is not drawn, as around any operand of its own.
TEST(CompletedTreeTest, AddedPartsInTheirColour) {
  const TNameTablesScope Tables("", "X");
  TRecordingCanvas Canvas;
  TFormulaLayout Layout(&Canvas);
  Layout.Build(CompletionOf("sin(2*("));
  const TElement *Box = Layout.Root().Child(0)->Child(1)->Child(0)->Child(2)->Child(0);
  ASSERT_TRUE(IsPlaceholder(*Box));
  EXPECT_EQ(Box->Width, Canvas.TextWidth("0"));
  EXPECT_EQ(Box->Height, Canvas.TextHeight("0"));
  TPictureMarks Marks;
  Marks.Ink = 0x111111;
  Marks.AddedColor = 0x999999;
  Marks.AddedClosings = Layout.AddedClosings();
  Canvas.ClearLog();
  DrawPicture(Layout.Root(), Canvas, Marks);
  const std::vector<std::string> Expected = {"Arc 0x111111",    "LineTo 0x999999",
                                             "LineTo 0x999999", "LineTo 0x999999",
                                             "LineTo 0x999999", "Arc 0x999999"};
  EXPECT_EQ(StrokeColors(Canvas.Log()), Expected);
}
