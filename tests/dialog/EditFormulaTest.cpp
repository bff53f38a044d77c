// Tests of EditFormula: the copy-back rule, the capacity, every way to close, the tables.
#include "ModalDriver.h"

#include "dialog/FmlUnit.h"

#include "language/FuncOper.h"
#include "language/Translation.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace zelmora;

using namespace zelmora::test;

namespace {

void WhenDialogShows(const QString &Typed, TClose How) { WhenFormulaDialogShows(Typed, How); }

} // namespace

TEST(EditFormulaTest, CopiesBackOnlyOnOkWithinTheCapacity) {
  struct Case {
    const char *Start;
    int32_t MaxLen;
    const char *Typed;
    TClose How;
    bool Result;
    const char *After;
  };
  const Case Cases[] = {
      {"x", 255, "+y", ByOk, true, "x+y"},
      {"x", 255, "*2", ByEnter, true, "x*2"},
      {"x", 255, "+y", ByCancel, false, "x"},
      {"x", 255, "+y", ByEsc, false, "x"},
      {"x", 255, "+y", ByCloseBox, false, "x"},
      {"x", 3, "+yy", ByOk, true, "x+y"}, // the edit takes no more than the capacity
      // A longer text from the caller is not cut to fit: OK is disabled until it fits.
      {"x+1", 1, "", ByOk, false, "x+1"},
      {"sin(x)+cos(x)", 6, "", ByEnter, false, "sin(x)+cos(x)"},
      {"x+10", 3, "\b", ByOk, true, "x+1"},
      {"x", 300, "+1", ByOk, true, "x+1"}, // a capacity over 255 counts as 255
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(std::string(Row.Start) + " + " + Row.Typed);
    TFormulaString S(Row.Start);
    WhenDialogShows(QString::fromLatin1(Row.Typed), Row.How);
    EXPECT_EQ(EditFormula(S, Row.MaxLen, "X;Y"), Row.Result);
    EXPECT_EQ(S.Str(), Row.After);
    EXPECT_FALSE(IsKnownName("X")) << "the caller's names are in force again";
  }
}

TEST(EditFormulaTest, StringOverloadForCppHosts) {
  std::string S = "sin(x)";
  WhenDialogShows(QStringLiteral("/2"), ByOk);
  EXPECT_TRUE(EditFormula(S, 255, "X"));
  EXPECT_EQ(S, "sin(x)/2");

  WhenDialogShows(QStringLiteral("/3"), ByEsc);
  EXPECT_FALSE(EditFormula(S, 255, "X"));
  EXPECT_EQ(S, "sin(x)/2");
}

TEST(EditFormulaTest, TablesAndFormAreReleasedWhenAnExceptionPasses) {
  TFormulaString S("x");
  QPointer<TFmlForm> Shown;
  const TShowModal Throwing = [&Shown](TFmlForm &Form) -> int {
    EXPECT_NE(NamesInForce().NameTable, nullptr);
    EXPECT_TRUE(IsKnownName("X"));
    Shown = &Form;
    throw std::runtime_error("modal loop failed");
  };
  EXPECT_THROW(EditFormulaWith(S, 255, "X", Throwing), std::runtime_error);
  EXPECT_FALSE(IsKnownName("X")) << "the caller's names are in force again";
  EXPECT_TRUE(Shown.isNull());
  EXPECT_EQ(S.Str(), "x");
}

TEST(EditFormulaTest, HandsBackTheAcceptedTextsTranslation) {
  std::string S = "sin(x)";
  TTranslation Translation;
  WhenDialogShows(QStringLiteral("/y"), ByOk);
  EXPECT_TRUE(EditFormula(S, 255, "X Y", Translation));
  EXPECT_EQ(S, "sin(x)/y");
  EXPECT_EQ(Translation.Status, 0);
  // SIN[1] X[0] END[0] END[1] Y[0] END[0] / and the end item, made with the dialog's names.
  ASSERT_EQ(Translation.Postfix.size(), 8U);
  EXPECT_EQ(Translation.Postfix[0].Text.View(), "SIN");
  EXPECT_EQ(Translation.Postfix[4].Text.View(), "Y");
  EXPECT_EQ(Translation.Postfix[6].Text.View(), "/");
  EXPECT_EQ(Translation.Postfix[7].Kind, tkEnd);
  EXPECT_FALSE(IsKnownName("X"));

  // Cancel leaves the translation as it was.
  WhenDialogShows(QStringLiteral("+1"), ByCancel);
  EXPECT_FALSE(EditFormula(S, 255, "X Y", Translation));
  EXPECT_EQ(Translation.Postfix.size(), 8U);

  // The translation is that of the text the host gets back, shortened to its capacity.
  std::string Long = "x+1";
  WhenDialogShows(QStringLiteral("\b\b"), ByOk);
  EXPECT_TRUE(EditFormula(Long, 1, "X", Translation));
  EXPECT_EQ(Long, "x");
  ASSERT_EQ(Translation.Postfix.size(), 3U); // X[0] END[0] and the end item
  EXPECT_EQ(Translation.Postfix[0].Text.View(), "X");
}

TEST(EditFormulaTest, OptionsGiveTheDialogTheHostsWindow) {
  QWidget Host;
  Host.show();
  std::string S = "x";
  QWidget *Parent = nullptr;
  WhenFormulaDialogShows(QStringLiteral("+1"), ByOk,
                         [&Parent](QWidget &Form) { Parent = Form.parentWidget(); });
  TTranslation Translation;
  TEditOptions Options;
  Options.Parent = &Host;
  EXPECT_TRUE(EditFormula(S, 255, "X", Options, &Translation));
  EXPECT_EQ(Parent, &Host);
  EXPECT_EQ(S, "x+1");
  EXPECT_EQ(Translation.Postfix.size(), 5U); // X[0] END[0] 1 + and the end item

  // Without options, and without a translation asked for: a dialog of its own.
  WhenFormulaDialogShows(QStringLiteral("*2"), ByOk,
                         [&Parent](QWidget &Form) { Parent = Form.parentWidget(); });
  EXPECT_TRUE(EditFormula(S, 255, "X", TEditOptions{}));
  EXPECT_EQ(Parent, nullptr);
  EXPECT_EQ(S, "x+1*2");
}
