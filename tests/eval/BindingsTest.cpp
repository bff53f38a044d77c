// Tests of TBindings: slots, case, and the bindings it refuses.
#include "eval/Bindings.h"

#include <gtest/gtest.h>

using namespace zelmora;

namespace {
double Zero(const double *, int32_t, void *) { return 0; }
} // namespace

TEST(BindingsTest, VariablesGetSlotsInOrderWhateverTheCase) {
  TBindings Bindings;
  EXPECT_TRUE(Bindings.AddVariables("x;y, Time\t\tx  "));
  EXPECT_EQ(Bindings.Variables(), (std::vector<std::string>{"X", "Y", "TIME"}));
  EXPECT_EQ(Bindings.VariableSlot("time"), 2);
  EXPECT_EQ(Bindings.AddVariable("Y"), 1); // a bound name keeps its slot
  EXPECT_EQ(Bindings.AddVariable(""), -1);
  EXPECT_EQ(Bindings.VariableSlot("Z"), -1);
}

TEST(BindingsTest, RefusesWhatCannotBeCalled) {
  TBindings Bindings;
  EXPECT_TRUE(Bindings.AddFunction("max", 2, Zero));
  EXPECT_TRUE(Bindings.AddFunction("ANY", AnyArgCount, Zero));
  EXPECT_FALSE(Bindings.AddFunction("MAX", 3, Zero)); // the first binding stays
  EXPECT_FALSE(Bindings.AddFunction("", 1, Zero));
  EXPECT_FALSE(Bindings.AddFunction("F", 1, nullptr));
  EXPECT_FALSE(Bindings.AddFunction("F", -2, Zero));
  EXPECT_FALSE(Bindings.AddFunction("F", 256, Zero));
  EXPECT_EQ(Bindings.FindFunction("Max")->ArgCount, 2);
  EXPECT_EQ(Bindings.FindFunction("F"), nullptr);

  EXPECT_TRUE(Bindings.AddOperator("mod", Zero));
  EXPECT_FALSE(Bindings.AddOperator("MOD", Zero));
  EXPECT_FALSE(Bindings.AddOperator("SHL", nullptr));
  EXPECT_EQ(Bindings.FindOperator("MOD")->ArgCount, 2);
  EXPECT_EQ(Bindings.FindFunction("MOD"), nullptr); // a word is no function
}

// A name no formula reaches is refused with the reason, whichever way it is bound; a list
// with one such name binds none of its names.
TEST(BindingsTest, RefusesNamesThatCanNeverTakeEffect) {
  const struct {
    const char *Name;
    int32_t Code;
    const char *Message;
  } Rows[] = {
      {"SIN", bcBuiltIn, "SIN is a built-in name: a formula's SIN is always the built-in"},
      {"pi", bcBuiltIn, "PI is a built-in name: a formula's PI is always the built-in"},
      {"Sqrt", bcBuiltIn, "SQRT is a built-in name: a formula's SQRT is always the built-in"},
      {"A B", bcNotAName,
       "'A B' is not a name a formula can use: a letter or _, then letters, digits or _, at "
       "most 10 in all"},
      {"2X", bcNotAName, nullptr},
      {"X-1", bcNotAName, nullptr},
      {"ABCDEFGHIJK", bcNotAName, nullptr}, // 11 characters: too long to be a name
      {"\xE0", bcNotAName, nullptr},        // not a Latin letter
      {"ABCDEFGHIJ", bcOk, ""},
      {"_x9", bcOk, ""},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TBindings Bindings;
    const TBindResult Function = Bindings.AddFunction(Row.Name, 1, Zero);
    EXPECT_EQ(Function.Code, Row.Code);
    if (Row.Message != nullptr) {
      EXPECT_EQ(Function.Message, Row.Message);
    }
    EXPECT_EQ(Bindings.FindFunction(Row.Name) != nullptr, Row.Code == bcOk);
    EXPECT_EQ(TBindings::CheckVariable(Row.Name).Code, Row.Code);
    EXPECT_EQ(Bindings.AddVariable(Row.Name) >= 0, Row.Code == bcOk);

    if (std::string_view(Row.Name).find(' ') != std::string_view::npos)
      continue; // two names in a list
    TBindings Listed;
    const TBindResult Variables = Listed.AddVariables(std::string("X,") + Row.Name);
    EXPECT_EQ(Variables.Code, Row.Code);
    EXPECT_EQ(Variables.Message, Function.Message);
    EXPECT_EQ(Listed.Variables().size(), Row.Code == bcOk ? 2U : 0U);
  }
  // A configuration file may make any name an operator word, a built-in one too.
  TBindings Words;
  EXPECT_TRUE(Words.AddOperator("SIN", Zero));
  EXPECT_EQ(Words.AddOperator("A B", Zero).Code, bcNotAName);
}
