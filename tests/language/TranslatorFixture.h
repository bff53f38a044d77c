// Test helpers for the translator: the name tables for one test, and postfix written as a line.
#ifndef ZELMORA_TESTS_LANGUAGE_TRANSLATORFIXTURE_H
#define ZELMORA_TESTS_LANGUAGE_TRANSLATORFIXTURE_H

#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"

#include <string>
#include <string_view>

namespace zelmora::test {

/// Postfix before its end item, as in 'SIN[1] X[0] END[0] END[1] 1 +': a name with its Arg in
/// brackets, a call end as END with its Arg, a sign with a trailing u.
inline std::string PostfixLine(const TExprParser &Parser) {
  std::string Line;
  for (int32_t I = 1; I <= MaxItems && Parser.Postfix[I].Kind != tkEnd; ++I) {
    const TPostfixItem &Item = Parser.Postfix[I];
    if (!Line.empty())
      Line += ' ';
    switch (Item.Kind) {
    case tkName:
      Line += Item.Text.Str() + "[" + std::to_string(Item.Arg) + "]";
      break;
    case tkCallEnd:
      Line += "END[" + std::to_string(Item.Arg) + "]";
      break;
    case tkOperator:
      Line += Item.Text.Str() + (Item.Arg != 0 ? "u" : "");
      break;
    case tkNumber:
    case tkBracket:
    case tkEnd:
      Line += Item.Text.Str();
      break;
    }
  }
  return Line;
}

/// Text repeated \p Count times, joined by \p Joint.
inline std::string Joined(std::string_view Text, int Count, std::string_view Joint) {
  std::string Result;
  for (int I = 0; I < Count; ++I) {
    if (I > 0)
      Result += Joint;
    Result += Text;
  }
  return Result;
}

} // namespace zelmora::test

#endif
