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
/// as decimal or scientific numbers, inf and nan too) into \p Values. Every name must be one
/// of \p Variables (the --vars list). The reason when the text does not read.
[[nodiscard]] std::optional<std::string>
ReadEvalValues(std::string_view Text, std::string_view Variables, TEvalValues &Values);

/// Writes json's "value" and "evalError" of the translation in \p Parser: the value is a
/// number, or null when there is none (a fatal status, a formula that does not compile, a
/// variable without a value, a result of ±inf or NaN); evalError is null or says why, and
/// also names the first step that gave ±inf or NaN when the value is finite all the same.
void WriteEvalValue(TJsonWriter &Json, const TExprParser &Parser, std::string_view Variables,
                    const TEvalValues &Values);

} // namespace zelmora

#endif
