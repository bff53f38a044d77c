// The whole pipeline on one formula, with the translator's invariants and the tree's.
#include "FormulaCheck.h"

#include "PostfixCheck.h"
#include "Require.h"
#include "TreeChecks.h"

#include "language/ITParser.h"
#include "language/ItpUtils.h"

#include <span>

namespace zelmora {

void CheckFormula(std::string_view Formula) {
  const size_t EndPos = NormalizeFormula(Formula).size() + 1;
  TExprParser Parser;
  const auto CheckStatus = [&] {
    Require(Parser.Status >= 0 && Parser.Status <= 14, "Status outside 0 to 14");
    Require(Parser.ErrorPos <= EndPos, "ErrorPos beyond the place after the text");
    Require(Parser.Status != 0 || Parser.ErrorPos == 0, "ErrorPos without a message");
  };
  Parser.Scan(Formula);
  CheckStatus();
  if (Parser.IsFatal())
    return;
  Parser.Translate();
  CheckStatus();
  if (Parser.IsFatal())
    return;
  const std::span<const TPostfixItem> Items = std::span(Parser.Postfix).subspan(1);
  const std::string_view Wrong = CheckPostfix(Items);
  Require(Wrong.empty(), "postfix fails the stack check", Wrong);

  CheckTreesOfPostfix(Items, [&](TElement &Root) { Parser.BuildTree(&Root); });
}

} // namespace zelmora
