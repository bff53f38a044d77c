// Tests of the link between the edit and the drawing: every fault's underline, F3 and Shift+F3
// with their tooltips, the caret's fault's element in red, the kept picture in grey, the caret's
// highlight and its partner, clicks on the drawing, and the scroll box following the caret. Colours
// are told apart by hue, not by value, so that a palette may choose them.
#include "FormFixture.h"

#include "eval/Bindings.h"
#include "language/FuncOper.h"
#include "typeset/GrafRepr.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

using namespace zelmora;

namespace {

using TPixelTest = std::function<bool(QColor)>;

bool IsRed(QColor C) { return C.red() > 150 && C.green() < 110 && C.blue() < 110; }
bool IsDark(QColor C) { return C.red() < 80 && C.green() < 80 && C.blue() < 80; }
bool IsGrey(QColor C) {
  return C.red() > 60 && C.red() < 200 && std::abs(C.red() - C.green()) < 16 &&
         std::abs(C.green() - C.blue()) < 16;
}
bool IsBluish(QColor C) { return C.blue() > C.red() + 20 && C.blue() > 150; }
bool IsAmber(QColor C) {
  return C.red() > C.green() + 40 && C.green() > C.blue() + 50 && C.green() > 80;
}

/// How many pixels of \p Rect in \p Image pass \p Test.
int Count(const QImage &Image, QRect Rect, const TPixelTest &Test) {
  int Found = 0;
  Rect &= Image.rect();
  for (int Y = Rect.top(); Y <= Rect.bottom(); ++Y)
    for (int X = Rect.left(); X <= Rect.right(); ++X)
      Found += Test(Image.pixelColor(X, Y));
  return Found;
}

/// The columns of \p Image that hold a pixel passing \p Test: first and last.
std::optional<std::pair<int, int>> Columns(const QImage &Image, const TPixelTest &Test) {
  std::optional<std::pair<int, int>> Range;
  for (int X = 0; X < Image.width(); ++X)
    if (Count(Image, QRect(X, 0, 1, Image.height()), Test) > 0)
      Range = {Range ? Range->first : X, X};
  return Range;
}

QRect BoxOf(const TElement &E) { return {E.X, E.Y, E.Width, E.Height}; }

/// Inside the element's box, short of its edges, where the red frame round the formula lies.
QRect InsideOf(const TElement &E) { return BoxOf(E).adjusted(1, 1, -1, -1); }

/// The element at \p Path under \p Root: "" the formula, each digit a child of the one before.
const TElement &At(const TElement &Root, std::string_view Path) {
  const TElement *E = Root.Child(0);
  for (const char C : Path)
    E = E->Child(C - '0');
  return *E;
}

class FormulaLinkTest : public FormFixture {
protected:
  // In units, at whatever ratio the screen has.
  QImage EditImage() const { return UnitImage(Edit()->grab().toImage()); }
  QImage Picture() const { return UnitImage(PaintBox()->grab().toImage()); }
  QScrollArea *ScrollBox() const { return Child<QScrollArea>("FmlScrollBox"); }

  /// Where the edit draws its caret at \p Offset; the caret is put back.
  int CaretX(int Offset) const {
    const int Kept = Edit()->cursorPosition();
    Edit()->setCursorPosition(Offset);
    const QRect Caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    Edit()->setCursorPosition(Kept);
    return Caret.left() + (Caret.width() + 1) / 2;
  }
};

} // namespace

// Every fault is underlined where it is: a fatal one in red, one that still draws (an unknown
// name, a wrong count) in amber under its name; a fault at the end of the text gets a short
// line after the last character.
TEST_F(FormulaLinkTest, EveryFaultUnderlinedInItsColour) {
  struct TCase {
    const char *Text;
    int AmberBegin, AmberEnd; // -1: no amber underline
    int RedBegin, RedEnd;     // -1: no red underline
  } const Cases[] = {
      {"x+*2", -1, -1, 2, 3},     // status 4 at "*"
      {"x  ^2", -1, -1, 3, 4},    // status 3 at "^", after a blank run typed as two
      {"foo+1", 0, 3, -1, -1},    // status 6: the name
      {"sin(x,2)", 0, 3, -1, -1}, // status 14: the function's name, not the ")"
      {"sin", 0, 3, -1, -1},      // and without a list, where the status has no position
      {"x+", -1, -1, 2, 2},       // status 4 after the end
      {"sinn(x)+*x", 0, 4, 8, 9}, // the name, and the fatal status at its own place
      {"foo+bar", 0, 7, -1, -1},  // two names: from the first's start to the second's end
  };
  Open("x+1");
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Edit()->setText(QString::fromLatin1(Case.Text));
    Edit()->setCursorPosition(0);
    const QImage Image = EditImage();
    for (const auto &[IsColour, Begin, End] :
         {std::tuple(TPixelTest(IsAmber), Case.AmberBegin, Case.AmberEnd),
          std::tuple(TPixelTest(IsRed), Case.RedBegin, Case.RedEnd)}) {
      const auto Line = Columns(Image, IsColour);
      ASSERT_EQ(Line.has_value(), Begin >= 0);
      if (!Line)
        continue;
      EXPECT_NEAR(Line->first, CaretX(Begin), 1);
      if (Begin != End)
        EXPECT_NEAR(Line->second, CaretX(End) - 1, 1);
      else
        EXPECT_GT(Line->second, CaretX(End) + 2);
    }
  }
  Edit()->setText(QStringLiteral("x+2"));
  EXPECT_FALSE(Columns(EditImage(), IsRed).has_value()) << "mended: no underline";
  EXPECT_FALSE(Columns(EditImage(), IsAmber).has_value());
  Open(QStringLiteral("x+10"), 3); // longer than the caller takes: under the last that fits
  Edit()->setCursorPosition(0);    // no selection, over which the caret is drawn orange
  const auto Red = Columns(EditImage(), IsRed);
  ASSERT_TRUE(Red.has_value());
  EXPECT_NEAR(Red->first, CaretX(2), 1);
  EXPECT_NEAR(Red->second, CaretX(3) - 1, 1);
}

TEST_F(FormulaLinkTest, UnderlineScrollsWithTheText) {
  Open(QStringLiteral("x+*2+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x"));
  Edit()->setCursorPosition(0);
  ASSERT_TRUE(Columns(EditImage(), IsRed).has_value());
  Edit()->end(false); // the start of the text, "*" with it, scrolls out of sight
  EXPECT_FALSE(Columns(EditImage(), IsRed).has_value());
  EXPECT_EQ(Edit()->text().size(), 70);
  EXPECT_FALSE(Edit()->hasSelectedText());
}

// F3 from anywhere in the form: the caret at the fault's marker, the focus in the edit.
TEST_F(FormulaLinkTest, F3GoesToTheFault) {
  struct TCase {
    const char *Text;
    int Caret; // after F3; the caret starts at 1
  } const Cases[] = {{"x+*2", 3}, {"x+", 2}, {"1  +-*2", 6}, {"1+2", 1}, {"sin", 3}};
  Open("x+1");
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Edit()->setText(QString::fromLatin1(Case.Text));
    Edit()->setCursorPosition(1);
    Cancel()->setFocus();
    QTest::keyClick(Cancel(), Qt::Key_F3);
    EXPECT_EQ(Edit()->cursorPosition(), Case.Caret);
    EXPECT_EQ(Edit()->text(), QString::fromLatin1(Case.Text));
  }
}

// F3 and Shift+F3 visit every fault in text order and wrap round; each shows the fault's
// message and help at the caret and gives them to a screen reader as the edit's description.
TEST_F(FormulaLinkTest, F3AndShiftF3VisitEveryFaultInTurn) {
  const QString Sqtr = QStringLiteral("Unknown identifier\nВозможно, имелось в виду: SQR, SQRT");
  const QString Sin = QStringLiteral("Wrong number of arguments\nSIN принимает 1 аргумент");
  const QString Foo = QStringLiteral("Unknown identifier");
  struct TStep {
    bool Back; // Shift+F3
    int Caret;
    QString Tip;
  } const Steps[] = {
      {false, 4, Sqtr}, {false, 16, Sin}, {false, 20, Foo}, {false, 4, Sqtr}, // wraps forward
      {true, 20, Foo},  {true, 16, Sin},  {true, 4, Sqtr},                    // and back
  };
  Open(QStringLiteral("sqtr(x)+sin(x,1)+foo"));
  const QString OwnDescription = Edit()->accessibleDescription();
  Edit()->setCursorPosition(0);
  Cancel()->setFocus();
  for (const TStep &Step : Steps) {
    SCOPED_TRACE(testing::Message() << (Step.Back ? "Shift+F3 to " : "F3 to ") << Step.Caret);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3,
                    Step.Back ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Edit()->cursorPosition(), Step.Caret);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Step.Tip);
  }
  EXPECT_EQ(Edit()->accessibleDescription(),
            QStringLiteral("ошибка 1 из 3 после символа 4: Unknown identifier. Возможно, "
                           "имелось в виду: SQR, SQRT"));
  QTest::keyClick(Edit(), Qt::Key_Left);
  EXPECT_EQ(Edit()->accessibleDescription(), OwnDescription) << "the caret left the fault";
  QTest::keyClick(Edit(), Qt::Key_F3);
  QTest::keyClick(Edit(), Qt::Key_Space);
  EXPECT_EQ(Edit()->accessibleDescription(), OwnDescription) << "the text changed";
}

// Faults with one marker are each visited: an unknown name followed by a second operand.
TEST_F(FormulaLinkTest, F3VisitsFaultsAtOnePlaceEachInTurn) {
  Open(QStringLiteral("x foo"));
  Edit()->setCursorPosition(0);
  for (const char *Tip : {"Unknown identifier", "Expected: operator", "Unknown identifier"}) {
    SCOPED_TRACE(Tip);
    QTest::keyClick(Edit(), Qt::Key_F3);
    EXPECT_EQ(Edit()->cursorPosition(), 5);
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(Tip));
  }
}

// A typed Cyrillic letter's tooltip says what it probably meant.
TEST_F(FormulaLinkTest, F3OnACyrillicLetterSaysWhatWasMeant) {
  Open(QStringLiteral("1+х"));
  Edit()->setCursorPosition(0);
  QTest::keyClick(Edit(), Qt::Key_F3);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Illegal symbol\nCyrillic х: did you mean x?"));
}

// With the host's bindings, a text that does not compile has its fault on the typed token the
// compiler names: underlined in amber, as the drawing still stands, and visited by F3 with the
// compiler's message at the caret and for a screen reader.
TEST_F(FormulaLinkTest, TheCompilersFaultIsPlacedOnItsToken) {
  TBindings XBound;
  XBound.AddVariable("X");
  const TBindings None;
  struct TCase {
    const TBindings *Bindings;
    const char *Text;
    int Begin, End; // the amber underline, typed offsets; -1: none
    int Caret;      // after F3; -1: F3 finds no fault
    const char *Said;
  } const Cases[] = {
      {&XBound, "1.2.3*x", 0, 5, 5, "Number with more than one point: 1.2.3 at position 1"},
      {&None, "2 *  x+1", 5, 6, 6, "Unknown name: X at position 5"},
      {nullptr, "1.2.3*x", -1, -1, -1, ""}, // without bindings, no fault
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Form = std::make_unique<TFmlForm>();
    Form->SetBindings(Case.Bindings);
    Open(QString::fromLatin1(Case.Text));
    Edit()->setCursorPosition(0);
    const auto Line = Columns(EditImage(), IsAmber);
    ASSERT_EQ(Line.has_value(), Case.Begin >= 0);
    EXPECT_FALSE(Columns(EditImage(), IsRed).has_value());
    if (Line) {
      EXPECT_NEAR(Line->first, CaretX(Case.Begin), 1);
      EXPECT_NEAR(Line->second, CaretX(Case.End) - 1, 1);
    }
    QTest::keyClick(Edit(), Qt::Key_F3);
    EXPECT_EQ(Edit()->cursorPosition(), Case.Caret < 0 ? 0 : Case.Caret);
    if (Case.Caret < 0)
      continue;
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(Case.Said));
    EXPECT_EQ(Edit()->accessibleDescription(), QStringLiteral("ошибка 1 из 1 после символа %1: %2")
                                                   .arg(Case.Caret)
                                                   .arg(QString::fromLatin1(Case.Said)));
  }
}

// The drawing marks the element of the fault the caret is on; elsewhere the status line's.
TEST_F(FormulaLinkTest, TheCaretsFaultIsRedInTheDrawing) {
  struct TCase {
    int Caret;
    const char *Red;   // path of the red element
    const char *Plain; // path of an element drawn in the usual ink
  } const Cases[] = {
      {0, "00", "2"},  {3, "00", "2"}, {9, "2", "00"},
      {15, "2", "00"}, {7, "2", "00"}, // on neither: the status line's, the count
  };
  Open(QStringLiteral("sqtr(x)+sin(x,1)")); // status 14, at the position of the name's 6
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Caret);
    Edit()->setCursorPosition(Case.Caret);
    const QImage Image = Picture();
    const TElement &Root = Form->Root();
    EXPECT_GT(Count(Image, InsideOf(At(Root, Case.Red)), IsRed), 0);
    EXPECT_EQ(Count(Image, InsideOf(At(Root, Case.Plain)), IsRed), 0);
  }
}

// Unknown names and wrong argument counts still draw: the element the message is about in red.
TEST_F(FormulaLinkTest, TheOffendingElementIsRed) {
  struct TCase {
    const char *Text;
    const char *Red;   // path of the red element
    const char *Plain; // path of an element drawn in the usual ink
  } const Cases[] = {
      {"foo+1", "00", "2"},
      {"1+sin(x,2)", "2", "0"},
      {"sin(x,2)+foo", "0", "2"}, // the status is the last message: the count
      {"sin+1", "0", "2"},        // a function without its argument
      // A function of any count is no unknown name: the unknown one after it is red.
      {"any(1)+foo", "20", "0"},
  };
  AddName("ANY", ArgAnyCount);
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Open(QString::fromLatin1(Case.Text));
    const QImage Image = Picture();
    const TElement &Root = Form->Root();
    EXPECT_GT(Count(Image, InsideOf(At(Root, Case.Red)), IsRed), 0);
    EXPECT_EQ(Count(Image, InsideOf(At(Root, Case.Red)), IsDark), 0);
    EXPECT_GT(Count(Image, InsideOf(At(Root, Case.Plain)), IsDark), 0);
    EXPECT_EQ(Count(Image, InsideOf(At(Root, Case.Plain)), IsRed), 0);
  }
}

TEST_F(FormulaLinkTest, TheKeptPictureIsGreyWhileTheStatusIsFatal) {
  Open(QStringLiteral("sin(x)+1"));
  const QRect Formula = BoxOf(At(Form->Root(), ""));
  EXPECT_GT(Count(Picture(), Formula, IsDark), 0);
  QTest::keyClick(Edit(), Qt::Key_End);
  QTest::keyClick(Edit(), ')');
  EXPECT_EQ(Count(Picture(), Formula, IsDark), 0);
  EXPECT_GT(Count(Picture(), Formula, IsGrey), 0);
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  QTest::keyClick(Edit(), '2');
  EXPECT_GT(Count(Picture(), BoxOf(At(Form->Root(), "")), IsDark), 0);
}

// 1+foo* is drawn as 1 + foo · □, in the ink: the placeholder's box grey, the unknown name red,
// the caret's element highlighted; a click on the box puts the caret where it would be typed.
TEST_F(FormulaLinkTest, AnUnfinishedTextIsDrawnCompleted) {
  Open(QStringLiteral("1+foo*"));
  EXPECT_EQ(Form->Root().Count, 0) << "no complete formula yet";
  const TElement &Drawn = Form->DrawnRoot();
  ASSERT_EQ(Drawn.Count, 1);
  const TElement &Box = At(Drawn, "220");
  const QImage Image = Picture();
  EXPECT_GT(Count(Image, BoxOf(Box), IsGrey), 0);
  EXPECT_EQ(Count(Image, BoxOf(Box), IsDark), 0);
  EXPECT_GT(Count(Image, InsideOf(At(Drawn, "0")), IsDark), 0);
  EXPECT_GT(Count(Image, InsideOf(At(Drawn, "200")), IsRed), 0);
  Edit()->setCursorPosition(1);
  EXPECT_GT(Count(Picture(), BoxOf(At(Drawn, "0")), IsBluish), 0);
  QTest::mouseClick(PaintBox(), Qt::LeftButton, {}, QPoint(Box.X + Box.Width / 2, Box.Y + 2));
  EXPECT_EQ(Edit()->cursorPosition(), 6);
}

// The highlight box lies behind the element; a parenthesis beside the caret boxes its partner
// in the edit and highlights what the pair encloses.
TEST_F(FormulaLinkTest, CaretHighlightsItsElementAndAPartner) {
  struct TCase {
    const char *Text;
    int Caret;
    const char *Element; // nullptr: nothing highlighted
    int Partner;         // the partner's offset in the edit, -1 for none
  } const Cases[] = {
      {"sin(x)+12", 9, "2", -1}, {"sin(x)+12", 0, "00", -1}, {"sin(x)+12", 2, "00", -1},
      {"sin(x)+12", 4, "01", 5}, {"sin(x)+12", 6, "01", 3},  {"(x+1)*2", 5, "0", 0},
      {"(x+1)*2", 7, "2", -1},   {"(x+1", 1, nullptr, -1}, // fatal: nothing
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Text) + " @" + std::to_string(Case.Caret));
    Open(QString::fromLatin1(Case.Text));
    Edit()->setCursorPosition(Case.Caret);
    const QImage Image = Picture();
    const int Pale = Count(Image, Image.rect(), IsBluish);
    if (Case.Element == nullptr) {
      EXPECT_EQ(Pale, 0);
    } else {
      const QRect Box = BoxOf(At(Form->Root(), Case.Element));
      EXPECT_GT(Count(Image, Box, IsBluish), 0);
      EXPECT_EQ(Count(Image, Box, IsBluish), Pale) << "nothing pale outside the element's box";
    }
    const auto Boxed = Columns(EditImage(), IsBluish);
    ASSERT_EQ(Boxed.has_value(), Case.Partner >= 0);
    if (Boxed) {
      EXPECT_NEAR(Boxed->first, CaretX(Case.Partner), 1);
      EXPECT_NEAR(Boxed->second, CaretX(Case.Partner + 1) - 1, 1);
    }
  }
}

// Where on an element a test clicks: its middle, its last columns halfway down (the overline
// of a root and the second bar of ABS, outside the parts), its first column halfway down (an
// argument list's "("), its top row (a fraction bar's line), or the row just above it (the gap
// over the bar).
enum class TWhere { Middle, RightEdge, LeftEdge, Top, Above };

QPoint PointOn(const TElement &E, TWhere Where) {
  switch (Where) {
  case TWhere::RightEdge:
    return {E.X + E.Width - 2, E.Y + E.Height / 2};
  case TWhere::LeftEdge:
    return {E.X + 1, E.Y + E.Height / 2};
  case TWhere::Top:
    return {E.X + E.Width / 2, E.Y};
  case TWhere::Above:
    return {E.X + E.Width / 2, E.Y - 1};
  case TWhere::Middle:
    break;
  }
  return {E.X + E.Width / 2, E.Y + E.Height / 2};
}

/// The box round every pale pixel of \p Image: the highlight; empty without one.
QRect PaleBox(const QImage &Image) {
  QRect Box;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (IsBluish(Image.pixelColor(X, Y)))
        Box |= QRect(X, Y, 1, 1);
  return Box;
}

// A click highlights the element under the pointer, the whole of its box, and puts the caret
// after its typed characters, where the caret's own rule (the character before it) finds the
// element again; blanks typed inside count as typed. The highlight stays the clicked element's
// until the caret moves.
TEST_F(FormulaLinkTest, AClickHighlightsTheElementUnderThePointer) {
  struct TCase {
    const char *Text;
    const char *Element;
    TWhere Where;
    int Caret;
  } const Cases[] = {
      {"x+sqrt(2)", "20", TWhere::Middle, 6},      // the root sign, not the "+" before it
      {"x+sqrt(2)", "2", TWhere::RightEdge, 9},    // its overline: the call
      {"abs(x)*2", "0", TWhere::RightEdge, 6},     // the second bar: the call
      {"(x+1)/2", "1", TWhere::Top, 6},            // the fraction bar's line
      {"(x+1)/2", "1", TWhere::Above, 6},          // just above it, off the numerator
      {"sin(x)+12", "00", TWhere::Middle, 3},      // a name
      {"sin(x)+12", "01", TWhere::LeftEdge, 6},    // a call's "("
      {"sin(x)+12", "2", TWhere::Middle, 9},       // a number
      {"sin(x)+12", "1", TWhere::Middle, 7},       // a sign
      {"sin( x ) +  12", "2", TWhere::Middle, 14}, // blanks typed
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Text) + " at " + Case.Element);
    Open(QString::fromLatin1(Case.Text));
    Edit()->setCursorPosition(1);
    Cancel()->setFocus();
    const TElement &E = At(Form->Root(), Case.Element);
    QTest::mouseClick(PaintBox(), Qt::LeftButton, {}, PointOn(E, Case.Where));
    EXPECT_EQ(Edit()->cursorPosition(), Case.Caret);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(PaleBox(Picture()), BoxOf(E));
  }
  Open(QStringLiteral("x+sqrt(2)"));
  QTest::mouseClick(PaintBox(), Qt::LeftButton, {},
                    PointOn(At(Form->Root(), "2"), TWhere::RightEdge));
  QTest::keyClick(Edit(), Qt::Key_Left);
  QTest::keyClick(Edit(), Qt::Key_Right); // back after ")": what it encloses, as by the keys
  EXPECT_EQ(PaleBox(Picture()), BoxOf(At(Form->Root(), "21")));
}

// A double click selects the whole call of a call's name, sign, bars or parentheses, and the
// whole operation of a sign, both operands with it; elsewhere the element's own text. The
// drawing highlights what is selected.
TEST_F(FormulaLinkTest, ADoubleClickSelectsAWholeCallOrOperation) {
  struct TCase {
    const char *Text;
    const char *Clicked;
    TWhere Where;
    const char *Selected;
    const char *Highlighted;
  } const Cases[] = {
      {"sin(x)+12", "00", TWhere::Middle, "sin(x)", "0"},
      {"sin(x)+12", "01", TWhere::LeftEdge, "sin(x)", "0"},
      {"x+sqrt(2)", "20", TWhere::Middle, "sqrt(2)", "2"},
      {"abs(x)*2", "0", TWhere::RightEdge, "abs(x)", "0"},
      {"max(x, 2)", "11", TWhere::Middle, "max(x, 2)", ""}, // a separator
      {"sin(x)+12", "1", TWhere::Middle, "sin(x)+12", ""},
      {"(x+1)/2", "1", TWhere::Top, "(x+1)/2", ""},
      {"x*-2", "20", TWhere::Middle, "-2", "2"},
      {"x mod 2+1", "01", TWhere::Middle, "x mod 2", "0"},
      {"sin(x)+12", "2", TWhere::Middle, "12", "2"},
      // Nested: the innermost call or operation of what is clicked.
      {"1+2*3", "21", TWhere::Middle, "2*3", "2"},
      {"1+2*3", "1", TWhere::Middle, "1+2*3", ""},
      {"sin(sqrt(x))", "100", TWhere::Middle, "sqrt(x)", "10"},
      {"(x+1)*2", "01", TWhere::Middle, "(x+1)", "0"},
  };
  AddName("MAX", 2);
  AddOperatorWord("MOD");
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Text) + " at " + Case.Clicked);
    Open(QString::fromLatin1(Case.Text));
    const QPoint Point = PointOn(At(Form->Root(), Case.Clicked), Case.Where);
    QTest::mouseDClick(PaintBox(), Qt::LeftButton, {}, Point);
    EXPECT_EQ(Edit()->selectedText().toStdString(), Case.Selected);
    EXPECT_EQ(PaleBox(Picture()), BoxOf(At(Form->Root(), Case.Highlighted)));
  }
}

// Wherever the caret goes, the highlighted element is scrolled into the box.
TEST_F(FormulaLinkTest, ScrollBoxFollowsTheCaret) {
  Open(
      QStringLiteral("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+abs(x-2)/(x*x+3)"));
  QScrollBar *Bar = ScrollBox()->horizontalScrollBar();
  const int Visible = ScrollBox()->viewport()->width();
  ASSERT_GT(PaintBox()->width(), Visible) << "wider than the box";
  QTest::keyClick(Edit(), Qt::Key_End);
  EXPECT_EQ(Bar->value(), Bar->maximum()) << "the 3 at the right end";
  QTest::keyClick(Edit(), Qt::Key_Home);
  EXPECT_EQ(Bar->value(), 0);
  for (const int Caret : {70, 10, 40, 55, 25}) {
    SCOPED_TRACE(Caret);
    Edit()->setCursorPosition(Caret);
    const auto Pale = Columns(Picture(), IsBluish);
    ASSERT_TRUE(Pale.has_value());
    EXPECT_GE(Pale->first, Bar->value());
    EXPECT_LT(Pale->second, Bar->value() + Visible);
  }
}
