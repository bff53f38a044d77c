// Tests of zelmora_edit_formula: the dialog through the C interface, driven by its widgets.
#include "ModalDriver.h"
#include "zelmora.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

using namespace zelmora::test;

namespace {

/// Once the dialog's modal loop runs: types \p Typed at the end of the edit, then presses OK
/// or Cancel.
void WhenDialogShows(const QString &Typed, bool Ok) {
  WhenFormulaDialogShows(Typed, Ok ? ByOk : ByCancel);
}

} // namespace

TEST(CApiDialogTest, EditsTheCallersBufferWithinItsCapacity) {
  char Buffer[6] = "x";
  zelmora_translation *Translation = nullptr;
  WhenDialogShows("*2+yz", true);
  ASSERT_EQ(zelmora_edit_formula(Buffer, sizeof Buffer, "X Y", &Translation), ZELMORA_OK);
  EXPECT_STREQ(Buffer, "x*2+y"); // 5 characters and the NUL: the edit took no more
  ASSERT_NE(Translation, nullptr);
  int32_t Status = -1, Pos = -1;
  zelmora_translation_status(Translation, &Status, &Pos);
  EXPECT_EQ(Status, 0);
  size_t Count = 0;
  zelmora_translation_count(Translation, &Count);
  EXPECT_EQ(Count, 8U); // X[0] END[0] 2 * Y[0] END[0] + and the end
  zelmora_translation_free(Translation);
}

TEST(CApiDialogTest, CancelLeavesTheBufferAsItWas) {
  char Buffer[32] = "sin(x)";
  zelmora_translation *Translation = nullptr;
  WhenDialogShows("/2", false);
  EXPECT_EQ(zelmora_edit_formula(Buffer, sizeof Buffer, "X", &Translation), ZELMORA_CANCELLED);
  EXPECT_STREQ(Buffer, "sin(x)");
  EXPECT_EQ(Translation, nullptr);
}

TEST(CApiDialogTest, OptionsGrowByTheirSize) {
  QWidget Host;
  Host.show();
  char Buffer[32] = "x";
  zelmora_edit_options Options{};
  Options.size = sizeof Options;
  Options.parent = &Host;
  QWidget *Parent = nullptr;
  WhenFormulaDialogShows("+1", ByOk, [&Parent](QWidget &Form) { Parent = Form.parentWidget(); });
  EXPECT_EQ(zelmora_edit_formula_ex(Buffer, sizeof Buffer, "X", &Options, nullptr), ZELMORA_OK);
  EXPECT_STREQ(Buffer, "x+1");
  EXPECT_EQ(Parent, &Host);

  // NULL options are the plain call; a size that holds only the size field leaves the parent
  // at its default.
  const zelmora_edit_options *const Givens[] = {nullptr, &Options};
  for (const zelmora_edit_options *Given : Givens) {
    Options.size = sizeof Options.size;
    WhenFormulaDialogShows("*2", ByOk, [&Parent](QWidget &Form) { Parent = Form.parentWidget(); });
    EXPECT_EQ(zelmora_edit_formula_ex(Buffer, sizeof Buffer, "X", Given, nullptr), ZELMORA_OK);
    EXPECT_EQ(Parent, nullptr);
  }
  EXPECT_STREQ(Buffer, "x+1*2*2");

  // A size smaller than the size field, or larger than the library knows (a newer host's
  // fields it cannot honour), is refused before any dialog shows.
  for (const size_t Size : {size_t{0}, sizeof Options.size - 1, sizeof Options + 1}) {
    Options.size = Size;
    EXPECT_EQ(zelmora_edit_formula_ex(Buffer, sizeof Buffer, "X", &Options, nullptr),
              ZELMORA_ERROR_ARGUMENT);
  }
  EXPECT_STREQ(Buffer, "x+1*2*2");
}

// The language field speaks the formula in English; a host built before it (a size up to the
// parent) and a NULL language keep the dialog Russian, as does an unknown one.
TEST(CApiDialogTest, TheLanguageFieldChoosesTheSpokenFormula) {
  char Buffer[32] = "sqrt(x)/2";
  zelmora_edit_options Options{};
  const struct {
    size_t Size;
    const char *Language;
    const char *Spoken;
  } Rows[] = {
      {sizeof Options, "en", "the square root of x, over 2"},
      {sizeof Options, "ru", "квадратный корень из икс, делённый на 2"},
      {sizeof Options, nullptr, "квадратный корень из икс, делённый на 2"},
      {sizeof Options, "xx", "квадратный корень из икс, делённый на 2"},
      {offsetof(zelmora_edit_options, language), "en", "квадратный корень из икс, делённый на 2"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Language != nullptr ? Row.Language : "NULL");
    Options.size = Row.Size;
    Options.language = Row.Language;
    QString Spoken;
    WhenFormulaDialogShows("", ByCancel, [&Spoken](QWidget &Form) {
      Spoken = Form.findChild<QWidget *>(QStringLiteral("FormulaPaintBox"))->accessibleName();
    });
    EXPECT_EQ(zelmora_edit_formula_ex(Buffer, sizeof Buffer, "X", &Options, nullptr),
              ZELMORA_CANCELLED);
    EXPECT_EQ(Spoken.toStdString(), Row.Spoken);
  }
}

// With bindings, OK waits for the text to compile against them ('1.2.3' is a number to the
// translator, not to the compiler): a disabled OK leaves the dialog to Esc. A host built before
// the field (a size up to the language) and NULL bindings keep OK as the translation has it.
TEST(CApiDialogTest, TheBindingsFieldAsksTheTextToCompile) {
  zelmora_bindings *Bindings = nullptr;
  ASSERT_EQ(zelmora_bindings_new(&Bindings), ZELMORA_OK);
  ASSERT_EQ(zelmora_bind_variables(Bindings, "X"), ZELMORA_OK);
  zelmora_edit_options Options{};
  const struct {
    size_t Size;
    const zelmora_bindings *Bindings;
    const char *Typed;
    int Result;
  } Rows[] = {
      {sizeof Options, Bindings, "1.2.3*x", ZELMORA_CANCELLED},
      {sizeof Options, Bindings, "1.2*x", ZELMORA_OK},
      {sizeof Options, nullptr, "1.2.3*x", ZELMORA_OK},
      {offsetof(zelmora_edit_options, bindings), Bindings, "1.2.3*x", ZELMORA_OK},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Typed);
    Options.size = Row.Size;
    Options.bindings = Row.Bindings;
    char Buffer[32] = "";
    WhenDialogShows(Row.Typed, true);
    EXPECT_EQ(zelmora_edit_formula_ex(Buffer, sizeof Buffer, "X", &Options, nullptr), Row.Result);
    EXPECT_STREQ(Buffer, Row.Result == ZELMORA_OK ? Row.Typed : "");
  }
  zelmora_bindings_free(Bindings);
}
