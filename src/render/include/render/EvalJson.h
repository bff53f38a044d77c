// The renderer's --eval: the variables' values from the command line, and json's value of a
// formula computed with them.
#ifndef ZELMORA_RENDER_EVALJSON_H
#define ZELMORA_RENDER_EVALJSON_H

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelmora {

class TExprParser;
class TJsonWriter;

/// Variable names (matched without regard to the case of a to z) with their values, in the
/// order given.
using TEvalValues = std::vector<std::pair<std::string, double>>;

/// Reads 'X=1.5; Y=2' (assignments separated by ';', blanks allowed, names any case, values
/// as decimal or scientific numbers with an optional sign, inf and nan too) into \p Values.
/// Every name must be one of \p Variables (the --vars list), given once, and not a built-in
/// name; every value must convert whole and be within the range of a double. The reason, which
/// names the name, when the text does not read or a name of \p Variables cannot be bound.
[[nodiscard]] std::optional<std::string>
ReadEvalValues(std::string_view Text, std::string_view Variables, TEvalValues &Values);

/// A formula's value at the --eval values, or why there is none.
struct TEvalOutcome {
  /// None for a fatal status, a formula that does not compile, a variable it reads without a
  /// value, and a result of ±inf or NaN.
  std::optional<double> Value;
  /// "" or why there is no value; with a value, the first step that gave ±inf or NaN, if any.
  std::string Error;
};

/// The value of the translation in \p Parser with \p Variables bound to \p Values.
[[nodiscard]] TEvalOutcome EvaluateFormula(const TExprParser &Parser, std::string_view Variables,
                                           const TEvalValues &Values);

/// Writes json's "value" (a number, or null) and "evalError" (null, or why) of \p Outcome.
void WriteEvalValue(TJsonWriter &Json, const TEvalOutcome &Outcome);

} // namespace zelmora

#endif
