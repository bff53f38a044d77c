// Tests of TFormulaState: one change's text, bytes, translation, faults and the mapping between
// the typed and the normalised text.
#include "FormulaState.h"

#include "language/NameTablesScope.h"
#include "platform/qt/DialogTranslator.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace zelmora;

// The faults' help in the dialog's own words.
static const TDialogTranslator &Russian = TDialogTranslator::TextsOf(nullptr);

TEST(FormulaStateTest, OneTranslationWithItsFaultAndItsMarks) {
  const TNameTablesScope Tables("", "X");
  struct Case {
    QString Typed;
    int32_t Capacity;
    int32_t Status; ///< The status line's.
    bool Fatal;
    std::optional<qsizetype> MarkerAt;
    std::optional<TTypedRange> Marked;
    std::string Name; ///< The offending name, with its normalised position.
    int32_t NamePos;
    QString HintLine;
  };
  const Case Cases[] = {
      {QString(), 255, stOk, false, std::nullopt, std::nullopt, "", 0, QString()},
      {QStringLiteral("sin(x)"), 255, stOk, false, std::nullopt, std::nullopt, "", 0, QString()},
      {QStringLiteral("sin(x"), 255, stExpectedClose, true, 5, TTypedRange{4, 5}, "", 0, QString()},
      {QStringLiteral("y+1"), 255, stUnknownName, false, 1, TTypedRange{0, 1}, "Y", 1,
       QStringLiteral("Возможно, имелось в виду: X")},
      {QStringLiteral("1+sin(x,2)"), 255, stWrongArgCount, false, 10, TTypedRange{9, 10}, "SIN", 3,
       QStringLiteral("SIN принимает 1 аргумент")},
      // The capacity's fault replaces the translator's, after the last character that fits.
      {QStringLiteral("x+10"), 3, stTooLong, false, 3, TTypedRange{2, 3}, "", 0, QString()},
      {QStringLiteral("y+10"), 0, stTooLong, false, 0, TTypedRange{0, 0}, "", 0, QString()},
      // A character outside the code page is one byte per UTF-16 unit, and stays whole.
      {QStringLiteral("\U0001F600x"), 255, stIllegalSymbol, true, 2, TTypedRange{0, 2}, "", 0,
       QString()},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed.toStdString());
    const auto State = MakeFormulaState(Row.Typed, Row.Capacity, Russian);
    EXPECT_EQ(State->Typed, Row.Typed);
    EXPECT_EQ(State->Bytes.size(), static_cast<size_t>(Row.Typed.size()));
    EXPECT_EQ(State->Status(), Row.Status);
    EXPECT_EQ(State->Fatal(), Row.Fatal);
    // The end token, too, is a token; an unfinished text keeps those typed before its fault.
    EXPECT_EQ(State->Tokens.Count() == 0, Row.Fatal && !State->Completion);
    EXPECT_EQ(State->TooLong, Row.Status == stTooLong);
    if (Row.Status == stOk) {
      EXPECT_TRUE(State->Faults.empty());
      EXPECT_EQ(State->Fault(), nullptr);
      continue;
    }
    ASSERT_EQ(State->Faults.size(), 1U);
    const TFormulaFault &Fault = *State->Fault();
    EXPECT_EQ(Fault.Status, Row.Status);
    EXPECT_EQ(Fault.MarkerAt, Row.MarkerAt);
    EXPECT_EQ(Fault.Marked, Row.Marked);
    EXPECT_EQ(Fault.Help.Name, Row.Name);
    EXPECT_EQ(Fault.Name.First, Row.NamePos);
    EXPECT_EQ(Fault.HintLine, Row.HintLine);
  }
}

TEST(FormulaStateTest, MapsTypedAndNormalisedPositions) {
  const TNameTablesScope Tables("", "X");
  // "x   +  1" is normalised to "X + 1": each run of blanks becomes one.
  const auto State = MakeFormulaState(QStringLiteral("x   +  1"), 255, Russian);
  EXPECT_EQ(State->NormalizedPos(1), 1U);
  EXPECT_EQ(State->NormalizedPos(4), 2U); // the whole first run is the one blank
  EXPECT_EQ(State->NormalizedPos(5), 3U);
  EXPECT_EQ(State->NormalizedPos(8), 5U);
  EXPECT_EQ(State->TypedRangeOf(3, 3), (TTypedRange{4, 5})); // "+"
  EXPECT_EQ(State->TypedRangeOf(2, 2), (TTypedRange{1, 4})); // the run of blanks
  EXPECT_EQ(State->TypedRangeOf(0, 1), (TTypedRange{0, 1})); // below 1 counts as 1
  EXPECT_EQ(State->TypedRangeOf(9, 9), (TTypedRange{8, 8})); // after the end: empty at it

  // Ranges never end inside a character outside the code page.
  const auto Wide = MakeFormulaState(QStringLiteral("x\U0001F600"), 255, Russian);
  EXPECT_EQ(Wide->WholeCharacters({2, 2}), (TTypedRange{1, 3}));
  EXPECT_EQ(Wide->WholeCharacters({1, 3}), (TTypedRange{1, 3}));
}

TEST(FormulaStateTest, TheTranslationAHostKeeps) {
  const TNameTablesScope Tables("", "X");
  const auto Good = MakeFormulaState(QStringLiteral("x+1"), 255, Russian);
  const TTranslation Translation = Good->Translation();
  EXPECT_EQ(Translation.Status, stOk);
  ASSERT_EQ(Translation.Postfix.size(), 5U); // X[0] END[0] 1 + and the end item
  EXPECT_EQ(Translation.Postfix[2].Text.View(), "1");
  EXPECT_EQ(Translation.Postfix.back().Kind, tkEnd);
  const TTranslation Fatal = MakeFormulaState(QStringLiteral("x+"), 255, Russian)->Translation();
  EXPECT_EQ(Fatal.Status, stExpectedOperand);
  EXPECT_TRUE(Fatal.Postfix.empty());
}

// Every fault in its own place, in typed offsets: blanks typed as runs, the capacity's fault
// in order among the translator's.
TEST(FormulaStateTest, EveryFaultPlacedInTheTypedText) {
  const TNameTablesScope Tables("", "X");
  struct TPlaced {
    int32_t Status;
    bool Fatal;
    qsizetype MarkerAt;
    TTypedRange Marked;
    bool operator==(const TPlaced &) const = default;
  };
  struct Case {
    QString Typed;
    int32_t Capacity;
    std::vector<TPlaced> Placed;
  };
  const Case Cases[] = {
      {QStringLiteral("x+1"), 255, {}},
      {QStringLiteral("x  foo"),
       255, // "X FOO": the name at 3 to 5, typed 3 to 6
       {{stUnknownName, false, 6, {3, 6}}, {stExpectedOperator, true, 6, {3, 6}}}},
      {QStringLiteral("sin(x,  x)"), 255, {{stWrongArgCount, false, 10, {0, 3}}}},
      {QStringLiteral("1+sin"), 255, {{stWrongArgCount, false, 5, {2, 5}}}},
      {QStringLiteral("foo+"),
       255, // the fatal status at the end: an empty range there
       {{stUnknownName, false, 3, {0, 3}}, {stExpectedOperand, true, 4, {4, 4}}}},
      {QStringLiteral("foo+10"),
       5, // the capacity's, after its last character, between
       {{stUnknownName, false, 3, {0, 3}}, {stTooLong, true, 5, {4, 5}}}},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed.toStdString());
    const auto State = MakeFormulaState(Row.Typed, Row.Capacity, Russian);
    std::vector<TPlaced> Placed;
    for (const TFormulaFault &Fault : State->Placed) {
      ASSERT_TRUE(Fault.MarkerAt && Fault.Marked);
      Placed.push_back({Fault.Status, Fault.Fatal, *Fault.MarkerAt, *Fault.Marked});
    }
    EXPECT_EQ(Placed, Row.Placed);
  }
}

// An unfinished text has its completion for the drawing, with the completed text's own unknown
// name at its place in the typed text; any other text has none.
TEST(FormulaStateCompletionTest, UnfinishedTextsAreCompletedForTheDrawing) {
  const TNameTablesScope Tables("", "X");
  const auto Unfinished = MakeFormulaState(QStringLiteral("1+*foo"), 255, Russian);
  ASSERT_TRUE(Unfinished->Completion.has_value());
  EXPECT_EQ(Unfinished->Completion->Text, "1+?*FOO");
  EXPECT_EQ(Unfinished->Status(), stExpectedOperand) << "the status line's, as ever";
  EXPECT_EQ(Unfinished->Completion->Translation->Status, stUnknownName);
  EXPECT_EQ(Unfinished->CompletedName, (TTextSpan{4, 6})) << "FOO in the typed text";
  EXPECT_EQ(Unfinished->Translation().Status, stExpectedOperand) << "OK's, as ever";
  for (const QString &Text : {QStringLiteral("x)"), QStringLiteral("x+1"), QString()})
    EXPECT_FALSE(MakeFormulaState(Text, 255, Russian)->Completion.has_value())
        << Text.toStdString();
}
