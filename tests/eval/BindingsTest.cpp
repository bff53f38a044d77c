// Tests of TBindings: slots, case, and the bindings it refuses.
#include "eval/Bindings.h"

#include <gtest/gtest.h>

using namespace zelmora;

namespace {
double Zero(const double *, int32_t, void *) { return 0; }
} // namespace

TEST(BindingsTest, VariablesGetSlotsInOrderWhateverTheCase) {
  TBindings Bindings;
  Bindings.AddVariables("x;y, Time\t\tx  ");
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
