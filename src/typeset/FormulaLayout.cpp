// TFormulaLayout: building, placing, measuring and drawing one formula's tree.
#include "typeset/FormulaLayout.h"

#include "language/ITParser.h"
#include "typeset/GDIRepr.h"
#include "typeset/TreeBuilder.h"

namespace zelmora {

static TElement *NewRoot(TCanvas *Canvas) {
  if (Canvas == nullptr)
    return new TElement;
  return new TGDIRepr(Canvas);
}

TFormulaLayout::TFormulaLayout(TCanvas *Canvas) : FCanvas(Canvas), FRoot(NewRoot(Canvas)) {}

TFormulaLayout::~TFormulaLayout() = default;

// Reset clears the element's own fields; the canvas is the canvas element's, set again here as
// the dialog sets it before every build.
static void ClearRoot(TElement &Root, TCanvas *Canvas) {
  Root.Reset();
  if (Canvas != nullptr)
    static_cast<TGDIRepr &>(Root).Canvas = Canvas;
}

void TFormulaLayout::Build(const TExprParser &Parser) {
  ClearRoot(*FRoot, FCanvas);
  if (!Parser.IsFatal())
    Parser.BuildTree(FRoot.get());
}

void TFormulaLayout::Build(std::span<const TPostfixItem> Items) {
  ClearRoot(*FRoot, FCanvas);
  BuildElementTree(FRoot.get(), Items);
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
