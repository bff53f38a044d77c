// --eval: the values from the command line, bound by the --vars list, and the formula's value.
#include "render/EvalJson.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/ITParser.h"
#include "render/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace zelmora {

namespace {

// Strips blanks and tabs only. The result is a view into Text, so it lives no longer than Text
// does; a text of nothing but blanks gives an empty view.
std::string_view Trimmed(std::string_view Text) {
  const size_t First = Text.find_first_not_of(" \t");
  if (First == std::string_view::npos)
    return {};
  return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

// Plain to_chars gives the shortest digits that read back as the same double. These take at most
// 24 characters, as in -2.2250738585072014e-308, so the buffer suffices and the error code is not
// looked at.
std::string NumberText(double Value) {
  if (std::isnan(Value))
    return "NaN"; // whatever its sign bit
  char Digits[32];
  return std::string(Digits, std::to_chars(Digits, Digits + sizeof Digits, Value).ptr);
}

/// The value, or none; [out] \p Error says why, or names the step that gave ±inf or NaN.
std::optional<double> ValueOf(const TExprParser &Parser, std::string_view Variables,
                              const TEvalValues &Values, std::string &Error) {
  if (Parser.IsFatal()) {
    Error = "The formula does not translate: " + std::string(Parser.StatusMessage());
    return std::nullopt;
  }
  TBindings Bindings;
  // The bind result is not checked here: main has already passed the same list through
  // ReadEvalValues, which refuses a bad one.
  Bindings.AddVariables(Variables);
  // Postfix items count from 1, as WritePostfix reads them, so item 0 is left out.
  const TCompileResult Compiled = Compile(std::span(Parser.Postfix).subspan(1), Bindings);
  if (!Compiled.Ok()) {
    Error = Compiled.Error.Message;
    return std::nullopt;
  }
  std::vector<double> Slots(Bindings.Variables().size(), std::numeric_limits<double>::quiet_NaN());
  // Kept apart from the NaN in Slots, because X=nan is a value that was given.
  std::vector<bool> Given(Slots.size());
  for (const auto &[Name, Value] : Values)
    if (const int32_t Slot = Bindings.VariableSlot(Name); Slot >= 0) {
      Slots[Slot] = Value;
      Given[Slot] = true;
    }
  // Only variables the program reads need a value: with X and Y bound, a formula that reads X
  // alone runs without Y.
  for (const TInstruction &Step : Compiled.Program.Code) {
    if (ReadsVariable(Step.Code) && !Given[Step.Slot]) {
      Error = "No value for " + Bindings.Variables()[Step.Slot] + " (see --eval)";
      return std::nullopt;
    }
  }
  const TEvalResult Result = Evaluate(Compiled.Program, Slots);
  if (Result.NonFinite) {
    const TElementInfo &Element = Compiled.Program.Elements[Result.Element];
    // A step may give inf or NaN and the final value still be finite. Then Error is set and the
    // value is returned as well.
    if (!std::isfinite(Result.Value))
      Error = "The value is " + NumberText(Result.Value) + ", first from " + Element.Text;
    else
      Error = "A step gives inf or NaN: " + Element.Text;
    if (Element.Pos != 0)
      Error += " at position " + std::to_string(Element.Pos);
  }
  // No inf or NaN leaves here, so WriteEvalValue can write the number raw: JSON has no literal for
  // them.
  if (!std::isfinite(Result.Value))
    return std::nullopt;
  return Result.Value;
}

/// The value of \p Name given as \p Number: a decimal or scientific number with one optional
/// sign, inf or nan; the reason, naming the name, when it is none.
std::optional<std::string> ReadNumber(const std::string &Name, std::string_view Number,
                                      double &Value) {
  const std::string_view Given = Number;
  // "+5" is read as "5", but "+-5" keeps its plus and fails; without the test for '-' it would
  // pass as -5.
  if (!Number.empty() && Number.front() == '+' && Number.substr(1, 1) != "-")
    Number.remove_prefix(1); // from_chars takes a '-' only
  const auto [End, Failure] = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
  const std::string Quoted = "--eval: the value of " + Name + ", '" + std::string(Given) + "', ";
  // 1e999 is out of range, while 1e999x, with text left over, falls through to "is not a number".
  if (Failure == std::errc::result_out_of_range && End == Number.data() + Number.size())
    return Quoted + "is out of range";
  if (Number.empty() || Failure != std::errc() || End != Number.data() + Number.size())
    return Quoted + "is not a number";
  return std::nullopt;
}

} // namespace

// Returns the message for main's usage error, or none on success. Assignments read before the
// faulty one stay in Values.
std::optional<std::string> ReadEvalValues(std::string_view Text, std::string_view Variables,
                                          TEvalValues &Values) {
  TBindings Known;
  if (const TBindResult Bound = Known.AddVariables(Variables); !Bound)
    return "--vars: " + Bound.Message;
  std::vector<bool> Given(Known.Variables().size());
  size_t Start = 0;
  // Start ends at size + 1, which stops the loop before substr could throw. For "X=1;" it reaches
  // 4, the size, and one more pass sees an empty assignment and skips it.
  while (Start <= Text.size()) {
    const size_t Stop = std::min(Text.find(';', Start), Text.size());
    const std::string_view Assignment = Trimmed(Text.substr(Start, Stop - Start));
    Start = Stop + 1;
    if (Assignment.empty())
      continue;
    const size_t Equals = Assignment.find('=');
    const std::string_view Name = Trimmed(Assignment.substr(0, Equals));
    if (Equals == std::string_view::npos || Name.empty())
      return "--eval: '" + std::string(Assignment) + "' is not NAME=VALUE";
    // Only the built-in case is reported here; a name refused for another reason goes on to the
    // slot lookup.
    if (const TBindResult Checked = TBindings::CheckVariable(Name); Checked.Code == bcBuiltIn)
      return "--eval: " + Checked.Message;
    const int32_t Slot = Known.VariableSlot(Name);
    if (Slot < 0)
      return "--eval: " + std::string(Name) + " is not a variable of --vars";
    const std::string &Upper = Known.Variables()[Slot];
    // Repeats are found by slot, not by spelling.
    if (Given[Slot])
      return "--eval: " + Upper + " is given more than once";
    Given[Slot] = true;
    double Value = 0;
    if (auto Error = ReadNumber(Upper, Trimmed(Assignment.substr(Equals + 1)), Value))
      return Error;
    Values.emplace_back(Name, Value);
  }
  return std::nullopt;
}

TEvalOutcome EvaluateFormula(const TExprParser &Parser, std::string_view Variables,
                             const TEvalValues &Values) {
  TEvalOutcome Outcome;
  Outcome.Value = ValueOf(Parser, Variables, Values, Outcome.Error);
  return Outcome;
}

// Adds two members to the object the caller has open. They do not exclude each other: a finite
// value can stand beside an evalError.
void WriteEvalValue(TJsonWriter &Json, const TEvalOutcome &Outcome) {
  Json.Key("value");
  if (Outcome.Value)
    Json.Raw(NumberText(*Outcome.Value));
  else
    Json.Null();
  Json.Key("evalError");
  if (Outcome.Error.empty())
    Json.Null();
  else
    Json.String(Outcome.Error);
}

} // namespace zelmora
