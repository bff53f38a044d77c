// Tests of the C interface: what each call does with bad arguments, small buffers, messages,
// host functions and many points.
#include "zelmora.h"

#include "SavedVariable.h"
#include "TempConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exercises the C interface as a host would: text is translated, names are bound, both are
// compiled to a program, and the program is evaluated at one point or over columns of points. Each
// step hands out an opaque handle that the caller must free, so the smart pointers here pair each
// handle type with its own free function. The helpers make the usual handles for the variable X,
// and the tests go through status codes, cut buffers, error positions, host functions and import.
// A handle is taken over even when the call that made it failed, since a failed translation still
// yields one.
struct TFree {
  void operator()(zelmora_translation *T) const { zelmora_translation_free(T); }
  void operator()(zelmora_bindings *B) const { zelmora_bindings_free(B); }
  void operator()(zelmora_program *P) const { zelmora_program_free(P); }
};
using TTranslationPtr = std::unique_ptr<zelmora_translation, TFree>;
using TBindingsPtr = std::unique_ptr<zelmora_bindings, TFree>;
using TProgramPtr = std::unique_ptr<zelmora_program, TFree>;

// The status is dropped on purpose: text that does not translate still gives a handle with its
// message, and the compile error test passes such handles on to the compiler.
TTranslationPtr Translated(const char *Text, const char *Names = "X") {
  zelmora_translation *T = nullptr;
  zelmora_translate(Text, Names, nullptr, &T);
  return TTranslationPtr(T);
}

// EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so do
// not build in a function that returns one. The same holds for the program helper below.
TBindingsPtr BoundX() {
  zelmora_bindings *B = nullptr;
  EXPECT_EQ(zelmora_bindings_new(&B), ZELMORA_OK);
  EXPECT_EQ(zelmora_bind_variables(B, "X"), ZELMORA_OK);
  return TBindingsPtr(B);
}

// The translation and the bindings are temporaries, freed at the end of the compile statement,
// while the program is returned and evaluated later. It must therefore not depend on either of
// them once compiled.
TProgramPtr Compiled(const char *Text) {
  zelmora_program *P = nullptr;
  EXPECT_EQ(zelmora_compile(Translated(Text).get(), BoundX().get(), &P, nullptr, 0), ZELMORA_OK);
  return TProgramPtr(P);
}

// Context must point to an int that outlives every evaluation of a program bound to it; the count
// shows how often the host function really ran.
double Twice(const double *Args, int32_t, void *Context) {
  ++*static_cast<int *>(Context);
  return 2 * Args[0];
}

} // namespace

TEST(CApiTest, NullAndOutOfRangeArgumentsAreAnErrorCode) {
  const TTranslationPtr T = Translated("x+1");
  const TBindingsPtr B = BoundX();
  const TProgramPtr P = Compiled("x+1");
  zelmora_translation *NewT = nullptr;
  zelmora_program *NewP = nullptr;
  zelmora_bindings *NewB = nullptr;
  int32_t Status = 0, Pos = 0;
  zelmora_item Item;
  char Text[16] = "x";
  double X = 1, Result = 0;
  // One pointer per variable, each to that variable's values over all points. Here that is a
  // single column with a single point.
  const double *Columns[] = {&X};
  // The calls run while the array is initialised, in the order written. Each has one bad argument
  // among good ones, so the status can be put down to that argument. Item 99 is out of range
  // because x+1 gives only five items: X[0], END[0], 1, + and the end.
  const int Calls[] = {
      zelmora_translate(nullptr, "X", nullptr, &NewT),
      zelmora_translate("x", "X", nullptr, nullptr),
      zelmora_translation_status(nullptr, &Status, &Pos),
      zelmora_translation_status(T.get(), nullptr, &Pos),
      zelmora_translation_message(T.get(), nullptr, 8),
      zelmora_translation_message(T.get(), Text, 0),
      zelmora_translation_count(T.get(), nullptr),
      zelmora_translation_item(T.get(), 99, &Item), // out of range
      zelmora_translation_item(T.get(), 0, nullptr),
      zelmora_bindings_new(nullptr),
      zelmora_bind_variables(nullptr, "X"),
      zelmora_bind_variables(B.get(), nullptr),
      zelmora_bind_function(B.get(), nullptr, 1, Twice, nullptr),
      zelmora_bind_function(B.get(), "F", 1, nullptr, nullptr),
      zelmora_bind_function(B.get(), "F", 300, Twice, nullptr),
      zelmora_bind_operator(B.get(), "MOD", nullptr, nullptr),
      zelmora_compile(nullptr, B.get(), &NewP, nullptr, 0),
      zelmora_compile(T.get(), nullptr, &NewP, nullptr, 0),
      zelmora_compile(T.get(), B.get(), nullptr, nullptr, 0),
      zelmora_program_variable_count(P.get(), nullptr),
      zelmora_evaluate(nullptr, &X, 1, &Result, nullptr),
      zelmora_evaluate(P.get(), nullptr, 1, &Result, nullptr),
      zelmora_evaluate(P.get(), &X, 0, &Result, nullptr), // fewer values than variables
      zelmora_evaluate(P.get(), &X, 1, nullptr, nullptr),
      zelmora_evaluate_many(nullptr, Columns, 1, 1, &Result, 1, nullptr),
      zelmora_evaluate_many(P.get(), Columns, 0, 1, &Result, 1, nullptr),
      zelmora_evaluate_many(P.get(), Columns, 1, 2, &Result, 1, nullptr), // results too short
      zelmora_evaluate_many(P.get(), nullptr, 1, 1, &Result, 1, nullptr),
      zelmora_edit_formula(nullptr, 8, "X", nullptr),
      zelmora_edit_formula(Text, 0, "X", nullptr),
      zelmora_edit_formula(Text, 1, "X", nullptr), // no NUL within the capacity
  };
  // The entries have no names, so the failure message gives the index, counted from 0 in the order
  // of the list: call 7 is the one that asks for item 99.
  for (size_t I = 0; I < std::size(Calls); ++I)
    EXPECT_EQ(Calls[I], ZELMORA_ERROR_ARGUMENT) << "call " << I;
  // A refused call leaves the caller's handle null, so a host may free it after a failure without
  // asking which step failed.
  EXPECT_EQ(NewT, nullptr);
  EXPECT_EQ(NewP, nullptr);
  EXPECT_EQ(NewB, nullptr);
  // The refused evaluations got the address of this variable, and none of them may have written to
  // it.
  EXPECT_EQ(Result, 0);
  // Freeing nothing is harmless.
  zelmora_translation_free(nullptr);
  zelmora_bindings_free(nullptr);
  zelmora_program_free(nullptr);
  EXPECT_STREQ(zelmora_status_text(12345), "unknown status");
}

TEST(CApiTest, NoDisplayIsAnErrorCodeNotAStop) {
  char Buffer[8] = "x";
  using zelmora::test::TSavedVariable;
  // Each element records its variable on construction, so all three are saved before the loop
  // unsets any. Their destructors put the values back at the end of the test, also after a failed
  // expectation, and later tests find the environment unchanged.
  const TSavedVariable Displays[] = {TSavedVariable("DISPLAY"), TSavedVariable("WAYLAND_DISPLAY"),
                                     TSavedVariable("QT_QPA_PLATFORM")};
  // QT_QPA_PLATFORM has to go as well as the two display variables: with a value such as
  // offscreen, Qt starts without any display and the error under test would not arise.
  for (const TSavedVariable &Variable : Displays)
    Variable.Set(nullptr);
  EXPECT_EQ(zelmora_edit_formula(Buffer, sizeof Buffer, "X", nullptr), ZELMORA_ERROR_NO_DIALOG);
  EXPECT_STREQ(Buffer, "x");
}

TEST(CApiTest, TranslationWithItsStatusMessageAndItems) {
  const TTranslationPtr T = Translated("sin(x)+1");
  int32_t Status = -1, Pos = -1;
  ASSERT_EQ(zelmora_translation_status(T.get(), &Status, &Pos), ZELMORA_OK);
  EXPECT_EQ(Status, 0);
  size_t Count = 0;
  ASSERT_EQ(zelmora_translation_count(T.get(), &Count), ZELMORA_OK);
  ASSERT_EQ(Count, 7U); // SIN[1] X[0] END[0] END[1] 1 + and the end
  zelmora_item Item;
  ASSERT_EQ(zelmora_translation_item(T.get(), 0, &Item), ZELMORA_OK);
  EXPECT_STREQ(Item.text, "SIN");
  EXPECT_EQ(Item.kind, ZELMORA_ITEM_NAME);
  EXPECT_EQ(Item.arg, 1);
  // The end marker is counted as an item, so with a count of 7 it has the last valid index, 6.
  ASSERT_EQ(zelmora_translation_item(T.get(), 6, &Item), ZELMORA_OK);
  EXPECT_EQ(Item.kind, ZELMORA_ITEM_END);

  zelmora_translation *Unknown = nullptr;
  // An unknown name fails the translation and still sets the handle, which holds the status,
  // position and message read below; it has to be freed like a good one.
  EXPECT_EQ(zelmora_translate("foo+1", "X", nullptr, &Unknown), ZELMORA_ERROR_TRANSLATION);
  const TTranslationPtr Kept(Unknown);
  ASSERT_EQ(zelmora_translation_status(Unknown, &Status, &Pos), ZELMORA_OK);
  EXPECT_EQ(Status, 6);
  // Position 3 is the last letter of foo, counting characters from 1.
  EXPECT_EQ(Pos, 3);
  char Message[64];
  ASSERT_EQ(zelmora_translation_message(Unknown, Message, sizeof Message), ZELMORA_OK);
  EXPECT_STRNE(Message, "");
  // Room for three characters and the NUL. A message that does not fit is cut to its beginning and
  // terminated, and the status tells the host that the rest is lacking.
  char Small[4];
  EXPECT_EQ(zelmora_translation_message(Unknown, Small, sizeof Small), ZELMORA_ERROR_BUFFER);
  EXPECT_EQ(std::strlen(Small), 3U);
  EXPECT_EQ(std::strncmp(Small, Message, 3), 0);
}

// The first row translates and fails only in the compiler, which names the number and its place.
// The other two already fail in translation, and the compiler passes the translator's message on
// behind its own opening words.
TEST(CApiTest, CompileErrorsSayWhatAndWhere) {
  const struct {
    const char *Text;
    const char *Error;
  } Rows[] = {
      {"1.2.3+x", "Number with more than one point: 1.2.3 at position 1"},
      {"x+", "The formula has a message: Expected: operand"},
      {"foo", "The formula has a message: Unknown identifier"}, // status 6
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    zelmora_program *P = nullptr;
    // The initial text makes a call that fails without writing its message show up in the
    // comparison.
    char Error[128] = "untouched";
    EXPECT_EQ(zelmora_compile(Translated(Row.Text).get(), BoundX().get(), &P, Error, sizeof Error),
              ZELMORA_ERROR_COMPILE);
    EXPECT_EQ(P, nullptr);
    EXPECT_STREQ(Error, Row.Error);
  }
}

TEST(CApiTest, EvaluatesWithHostFunctionsAndReportsNonFiniteSteps) {
  zelmora_bindings *B = nullptr;
  ASSERT_EQ(zelmora_bindings_new(&B), ZELMORA_OK);
  const TBindingsPtr Kept(B);
  int Calls = 0;
  ASSERT_EQ(zelmora_bind_variables(B, "x; y"), ZELMORA_OK);
  ASSERT_EQ(zelmora_bind_function(B, "twice", 1, Twice, &Calls), ZELMORA_OK);
  // Bound names ignore case, so TWICE is the same name as twice, and binding a name a second time
  // is refused.
  EXPECT_EQ(zelmora_bind_function(B, "TWICE", 1, Twice, &Calls), ZELMORA_ERROR_ARGUMENT);
  zelmora_translation *T = nullptr;
  zelmora_translate("twice(x)/y", "X Y", "/nonexistent/formula.cfg", &T);
  const TTranslationPtr KeptT(T);
  int32_t Status = -1, Pos = 0;
  zelmora_translation_status(T, &Status, &Pos);
  EXPECT_EQ(Status, 6); // TWICE is in no table of the translator: unknown, drawn, not OK
  zelmora_program *P = nullptr;
  // The bindings know TWICE, but that does not make up for a translation that ended with a status:
  // the compiler refuses it all the same.
  EXPECT_EQ(zelmora_compile(T, B, &P, nullptr, 0), ZELMORA_ERROR_COMPILE);

  const TProgramPtr Program = Compiled("1/x");
  size_t Count = 0;
  ASSERT_EQ(zelmora_program_variable_count(Program.get(), &Count), ZELMORA_OK);
  EXPECT_EQ(Count, 1U);
  double X = 0, Result = 0;
  zelmora_eval_info Info{};
  // Division by zero is not an error of the call. It returns ZELMORA_OK with an infinite result,
  // and the info reports the step that first left the finite numbers: position 2, the / in 1/x.
  ASSERT_EQ(zelmora_evaluate(Program.get(), &X, 1, &Result, &Info), ZELMORA_OK);
  EXPECT_TRUE(std::isinf(Result));
  EXPECT_EQ(Info.non_finite, 1);
  EXPECT_EQ(Info.pos, 2);

  // The points 1, 0, 4, 0 give 1, infinity, 0.25, infinity. Two points are therefore non-finite,
  // and the first of them has index 1, counted from 0, whereas the position in the text counts
  // from 1.
  std::vector<double> Xs = {1, 0, 4, 0}, Results(4);
  const double *Columns[] = {Xs.data()};
  zelmora_many_info Many{};
  ASSERT_EQ(zelmora_evaluate_many(Program.get(), Columns, 1, 4, Results.data(), 4, &Many),
            ZELMORA_OK);
  EXPECT_EQ(Results[0], 1);
  EXPECT_EQ(Results[2], 0.25);
  EXPECT_EQ(Many.non_finite, 2U);
  EXPECT_EQ(Many.first_point, 1U);
  EXPECT_EQ(Many.pos, 2);
}

TEST(CApiTest, HostFunctionsOfTheConfigurationFile) {
  // The file tells the translator that TWICE takes one argument and that TIMES is an operator
  // word. It only makes the names known; what they compute comes from the bindings.
  const zelmora::test::TTempConfig Config("[FUNCTIONS]\nTWICE 1\n[OPERATORS]\nTIMES\n");
  zelmora_translation *T = nullptr;
  const int Translated = zelmora_translate("twice(x) times 3", "X", Config.Path().c_str(), &T);
  const TTranslationPtr KeptT(T); // a failed translation is made too, and must be freed
  ASSERT_EQ(Translated, ZELMORA_OK);
  zelmora_bindings *B = nullptr;
  zelmora_bindings_new(&B);
  const TBindingsPtr KeptB(B);
  int Calls = 0;
  zelmora_bind_variables(B, "X");
  zelmora_bind_function(B, "TWICE", 1, Twice, &Calls);
  char Error[128];
  zelmora_program *P = nullptr;
  // TWICE is bound but TIMES is not yet, so the compiler stops at the operator word, whose first
  // letter is the tenth character of the text.
  EXPECT_EQ(zelmora_compile(T, B, &P, Error, sizeof Error), ZELMORA_ERROR_COMPILE);
  EXPECT_STREQ(Error, "Operator word not bound: TIMES at position 10");
  ASSERT_EQ(zelmora_bind_operator(
                B, "times", [](const double *Args, int32_t, void *) { return Args[0] * Args[1]; },
                nullptr),
            ZELMORA_OK);
  // The same translation and bindings serve again: a failed compile leaves both usable, and the
  // operator added since then is found.
  ASSERT_EQ(zelmora_compile(T, B, &P, Error, sizeof Error), ZELMORA_OK);
  const TProgramPtr Program(P);
  double X = 5, Result = 0;
  ASSERT_EQ(zelmora_evaluate(Program.get(), &X, 1, &Result, nullptr), ZELMORA_OK);
  EXPECT_EQ(Result, 30);
  // 2*5 is 10, times 3 is 30. One call in all shows that compiling does not run the host function
  // and that one evaluation runs it once.
  EXPECT_EQ(Calls, 1);
}

// Evaluating may call the interface again from a host function; a host function that throws
// ends the evaluation with a status, whatever it throws.
TEST(CApiTest, AHostFunctionsExceptionIsAStatusAndItMayReenter) {
  const zelmora::test::TTempConfig Config("[FUNCTIONS]\nHOST 1\n");
  zelmora_translation *T = nullptr;
  ASSERT_EQ(zelmora_translate("host(x)+1", "X", Config.Path().c_str(), &T), ZELMORA_OK);
  const TTranslationPtr KeptT(T);
  // Its address is the context of the host functions below, so it is declared outside the loop and
  // outlives each program that calls it.
  const TProgramPtr Inner = Compiled("x*10");
  const struct {
    const char *Name;
    zelmora_function Function;
    int Status;
    double Result; ///< At X = 2, when Status is ZELMORA_OK.
  } Rows[] = {
      {"throws a standard exception",
       [](const double *, int32_t, void *) -> double { throw std::runtime_error("host fault"); },
       ZELMORA_ERROR_HOST_FUNCTION, 0},
      {"throws something else", [](const double *, int32_t, void *) -> double { throw 42; },
       ZELMORA_ERROR_HOST_FUNCTION, 0},
      {"evaluates another program",
       [](const double *Args, int32_t, void *Context) {
         double Value = 0;
         // Runs inside the outer evaluation, with the host function's one argument as the value of
         // X in the inner program.
         zelmora_evaluate(static_cast<const zelmora_program *>(Context), Args, 1, &Value, nullptr);
         return Value;
       },
       ZELMORA_OK, 21},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Each row needs bindings of its own, because HOST can be bound only once in a set.
    zelmora_bindings *B = nullptr;
    ASSERT_EQ(zelmora_bindings_new(&B), ZELMORA_OK);
    const TBindingsPtr KeptB(B);
    ASSERT_EQ(zelmora_bind_variables(B, "X"), ZELMORA_OK);
    ASSERT_EQ(zelmora_bind_function(B, "HOST", 1, Row.Function, Inner.get()), ZELMORA_OK);
    zelmora_program *P = nullptr;
    ASSERT_EQ(zelmora_compile(T, B, &P, nullptr, 0), ZELMORA_OK);
    const TProgramPtr Program(P);
    double X = 2, Result = 0;
    EXPECT_EQ(zelmora_evaluate(P, &X, 1, &Result, nullptr), Row.Status);
    // At X = 2 the inner program gives 2*10 and the outer adds 1, hence 21. After an exception the
    // result still reads 0.
    EXPECT_EQ(Result, Row.Result);
    std::vector<double> Xs(100, 2), Results(100);
    const double *Columns[] = {Xs.data()};
    EXPECT_EQ(
        zelmora_evaluate_many(P, Columns, 1, Xs.size(), Results.data(), Results.size(), nullptr),
        Row.Status);
    // Values are compared only on success; after an exception the test asks for the status alone
    // and leaves open what the result array holds.
    if (Row.Status == ZELMORA_OK) {
      EXPECT_EQ(Results.back(), Row.Result);
    }
  }
  EXPECT_STREQ(zelmora_status_text(ZELMORA_ERROR_HOST_FUNCTION),
               "a host function threw an exception");
}

TEST(CApiTest, ImportsLatexAndMathMlOrSaysWhyNot) {
  char Text[64];
  // MOD is an operator only through this file, so the MathML import below is given its path, while
  // the LaTeX imports do without one.
  const zelmora::test::TTempConfig Words("[OPERATORS]\nMOD\n");
  EXPECT_EQ(
      zelmora_import("\\frac{1}{x}+\\sin 2x", ZELMORA_FROM_LATEX, "X", nullptr, Text, sizeof Text),
      ZELMORA_OK);
  // The product that LaTeX leaves unwritten in 2x becomes an explicit *, and names come out in
  // capitals.
  EXPECT_STREQ(Text, "1/X+SIN(2*X)");
  EXPECT_EQ(zelmora_import("<math><mi>x</mi><mo>mod</mo><mn>2</mn></math>", ZELMORA_FROM_MATHML,
                           "X", Words.Path().c_str(), Text, sizeof Text),
            ZELMORA_OK);
  EXPECT_STREQ(Text, "X MOD 2");
  EXPECT_EQ(zelmora_import("x^{3}", ZELMORA_FROM_LATEX, nullptr, nullptr, Text, sizeof Text),
            ZELMORA_ERROR_IMPORT);
  // On a refusal the output buffer carries the reason instead of a formula, so the host must look
  // at the status before using the text.
  EXPECT_STREQ(Text, "a power other than 2 (^{3})");
  EXPECT_STREQ(zelmora_status_text(ZELMORA_ERROR_IMPORT), "the source says what no formula can");
  EXPECT_EQ(zelmora_import("\\sqrt{x}", ZELMORA_FROM_LATEX, nullptr, nullptr, Text, 4),
            ZELMORA_ERROR_BUFFER);
  // Four bytes hold SQR and the NUL, the beginning of the full SQRT text.
  EXPECT_STREQ(Text, "SQR");
  for (const int Form : {0, 4, -1})
    EXPECT_EQ(zelmora_import("x", Form, nullptr, nullptr, Text, sizeof Text),
              ZELMORA_ERROR_ARGUMENT);
  EXPECT_EQ(zelmora_import(nullptr, ZELMORA_FROM_LATEX, nullptr, nullptr, Text, sizeof Text),
            ZELMORA_ERROR_ARGUMENT);
  EXPECT_EQ(zelmora_import("x", ZELMORA_FROM_LATEX, nullptr, nullptr, nullptr, 8),
            ZELMORA_ERROR_ARGUMENT);
  EXPECT_EQ(zelmora_import("x", ZELMORA_FROM_LATEX, nullptr, nullptr, Text, 0),
            ZELMORA_ERROR_ARGUMENT);
}

// A formula in mathematical symbols comes out as formula text in Windows-1251; a refusal is
// the converter's own Russian reason in UTF-8; a small buffer cuts either as the other forms do,
// a reason only between its characters.
TEST(CApiTest, ImportsAFormulaInMathematicalSymbols) {
  struct TCase {
    const char *Source;
    // The exact size of the output buffer, including the NUL: √x+1 with 5 leaves room for SQRT.
    size_t Capacity;
    int Status;
    std::string Text;
  };
  const std::string UnpairedBars = "Знаки «|» не составляют пар: текст не вставлен";
  const std::string TooLong = "Текст слишком длинный для формулы: он не вставлен";
  // The longest text accepted has 4096 characters; one more digit is refused with the reason
  // above.
  const std::string Longest(4096, '1');
  const std::string OverLongest = Longest + "1";
  // A Cyrillic letter takes two bytes in UTF-8. Capacity 7 leaves six bytes for three letters;
  // capacity 8 leaves seven, and the odd byte stays unused rather than holding half a letter. The
  // long rows point into the strings above, which must outlive this table.
  const TCase Cases[] = {
      {"x − 1", 64, ZELMORA_OK, "x - 1"},
      {"2×x", 64, ZELMORA_OK, "2*x"},
      {"√x+1", 64, ZELMORA_OK, "SQRT(x)+1"},
      {"x²", 64, ZELMORA_OK, "SQR(x)"},
      {"|x−1|", 64, ZELMORA_OK, "ABS(x-1)"},
      {"\u0441os(\u0445)", 64, ZELMORA_OK, "cos(x)"}, // Cyrillic es and ha
      {"x\u200B+\u00AD1", 64, ZELMORA_OK, "x+1"},     // invisible: dropped, no error
      {"√x+1", 5, ZELMORA_ERROR_BUFFER, "SQRT"},
      {"|x", 256, ZELMORA_ERROR_IMPORT, UnpairedBars},
      {"|x", 7, ZELMORA_ERROR_BUFFER, UnpairedBars.substr(0, 6)},
      {"|x", 8, ZELMORA_ERROR_BUFFER, UnpairedBars.substr(0, 6)}, // not inside a letter
      {Longest.c_str(), Longest.size() + 1, ZELMORA_OK, Longest},
      {OverLongest.c_str(), 256, ZELMORA_ERROR_IMPORT, TooLong},
  };
  for (const TCase &Case : Cases) {
    // Cut to 16 bytes so that a failure in the long rows does not print thousands of digits.
    SCOPED_TRACE(std::string(Case.Source).substr(0, 16));
    // Filled with X instead of zeros, so the NUL that ends the compared text has to come from the
    // call.
    std::vector<char> Buffer(Case.Capacity, 'X');
    EXPECT_EQ(zelmora_import(Case.Source, ZELMORA_FROM_UNICODE, nullptr, nullptr, Buffer.data(),
                             Buffer.size()),
              Case.Status);
    EXPECT_EQ(Buffer.data(), Case.Text);
  }
}

// A character the conversion cannot place is no error: "?" in the text, which the translator
// refuses at its place, so the host learns of it there.
TEST(CApiTest, UnicodeImportLeavesAnUnplacedCharacterToTheTranslator) {
  char Text[64];
  ASSERT_EQ(zelmora_import("x+∞", ZELMORA_FROM_UNICODE, nullptr, nullptr, Text, sizeof Text),
            ZELMORA_OK);
  EXPECT_STREQ(Text, "x+?");
  zelmora_translation *T = nullptr;
  EXPECT_EQ(zelmora_translate(Text, "X", nullptr, &T), ZELMORA_ERROR_TRANSLATION);
  const TTranslationPtr Owned(T);
  int32_t Status = 0, Position = 0;
  ASSERT_EQ(zelmora_translation_status(T, &Status, &Position), ZELMORA_OK);
  // The ? is the third character of x+?, so the position leads the host to the place of the symbol
  // in the source.
  EXPECT_EQ(Position, 3);
}
