// The whole pipeline on one formula, with the translator's invariants and the tree's.
#include "FormulaCheck.h"

#include "PostfixCheck.h"
#include "Require.h"
#include "TreeChecks.h"

#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "platform/RecordingCanvas.h"
#include "typeset/GDIRepr.h"

#include <span>

namespace zelmora {

namespace {

void BuildAndCheck(TElement &Root, const TExprParser &Parser) {
  TRootGuard Guard(Root);
  Parser.BuildTree(&Root);
  CheckBuiltTree(Root, std::span(Parser.Postfix).subspan(1));
}

} // namespace

void CheckFormula(std::string_view Formula) {
  const size_t EndPos = NormalizeFormula(Formula).size() + 1;
  TExprParser Parser;
  const auto CheckStatus = [&] {
    Require(Parser.Status >= 0 && Parser.Status <= 14, "Status outside 0 to 14");
    Require(Parser.ErrorPos <= EndPos, "ErrorPos beyond the place after the text");
  };
  Parser.Scan(Formula);
  CheckStatus();
  if (Parser.IsFatal())
    return;
  Parser.Translate();
  CheckStatus();
  if (Parser.IsFatal())
    return;
  const std::string_view Wrong = CheckPostfix(std::span(Parser.Postfix).subspan(1));
  Require(Wrong.empty(), "postfix fails the stack check", Wrong);

  TElement CellRoot;
  BuildAndCheck(CellRoot, Parser);
  TRecordingCanvas Canvas;
  TGDIRepr CanvasRoot(&Canvas);
  BuildAndCheck(CanvasRoot, Parser);
}

} // namespace zelmora
