// TFormulaLayout: building, placing, measuring and drawing one formula's tree.
#include "typeset/FormulaLayout.h"

#include "CompletedSpans.h"

#include "language/ITParser.h"
#include "language/TextCompletion.h"
#include "language/TokenMap.h"
#include "typeset/GDIRepr.h"
#include "typeset/TreeBuilder.h"

namespace zelmora {

static TElement *NewRoot(TCanvas *Canvas) {
  if (Canvas == nullptr)
    return new TElement;
  return new TGDIRepr(Canvas);
}

TFormulaLayout::TFormulaLayout(TCanvas *Canvas) : FRoot(NewRoot(Canvas)) {}

TFormulaLayout::~TFormulaLayout() = default;

void TFormulaLayout::Build(const TExprParser &Parser) {
  Build(Parser, Parser.IsFatal() ? TTokenMap() : TTokenMap(Parser));
}

void TFormulaLayout::Build(const TExprParser &Parser, const TTokenMap &Tokens) {
  Clear();
  if (!Parser.IsFatal())
    Parser.BuildTree(FRoot.get(), Tokens);
}

void TFormulaLayout::Build(std::span<const TPostfixItem> Items) {
  Clear();
  BuildElementTree(FRoot.get(), Items);
}

// The spans are made on the completed text's tokens, where every addition has its place, and
// moved to the typed text once the added parentheses are known.
void TFormulaLayout::Build(const TTextCompletion &Completion) {
  Build(*Completion.Translation);
  FAddedClosings = AddedClosingsOf(*FRoot, Completion);
  SpansToTyped(*FRoot, Completion);
}

void TFormulaLayout::Clear() {
  FRoot->Reset();
  FAddedClosings.clear();
}

void TFormulaLayout::PlaceAtMargin(int32_t Margin) { FRoot->MoveBy(Margin, Margin); }

TExtent TFormulaLayout::Extent() const {
  TExtent Extent;
  FRoot->GetExtent(Extent.Right, Extent.Bottom);
  return Extent;
}

TExtent TFormulaLayout::PictureExtent(int32_t Margin) const {
  const TExtent Tree = Extent();
  return {Tree.Right + Margin, Tree.Bottom + Margin};
}

void TFormulaLayout::Draw() const { FRoot->Draw(); }

} // namespace zelmora
