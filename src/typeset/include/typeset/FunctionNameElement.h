// TFunctionNameElement: the name of a function written with an argument list, or the
// square-root sign, the absolute-value bars and the raised "2" that stand for SQRT, ABS, SQR.
#ifndef ZELMORA_TYPESET_FUNCTIONNAMEELEMENT_H
#define ZELMORA_TYPESET_FUNCTIONNAMEELEMENT_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// A function name, measured on creation. With exactly one argument, "SQRT" becomes ekRoot
/// with the text "v", "ABS" ekAbs with "||" and "SQR" ekSquare with "2" (exact, case-sensitive
/// comparison); every other name or count is ekFunctionName with the name as its text.
class TFunctionNameElement : public TElement {
public:
  TFunctionNameElement(std::string_view S, uint8_t ArgCount);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TFunctionNameElement"; }
  /// The root sign or the bars, drawn over the whole call element that holds this name;
  /// otherwise the text. Nothing while the element has no parent.
  void DrawContent() const override;

private:
  void DrawRootSign(const TElement &Call) const;
  void DrawAbsBars(const TElement &Call) const;
};

/// Where a root sign stands over its call: a short lead-in at a third of the call's height, a
/// stroke two units thick (StrokeX and the unit after it) from there down to the call's
/// bottom, the long stroke from its bottom up to the top at BarX, the bar along the top to
/// BarEndX and a tick down at the bar's end.
struct TRootSignPlace {
  int32_t LeadX, StrokeX, BarX, BarEndX;
  int32_t ThirdY, TopY, BottomY;
};

/// The root sign of \p Sign (an ekRoot name) over \p Call, the element that holds it.
[[nodiscard]] TRootSignPlace RootSignPlace(const TElement &Sign, const TElement &Call);

/// Where the two bars of ABS stand: each is two units thick, the unit before its X and the unit
/// at it, over the call's whole height.
struct TAbsBarsPlace {
  int32_t LeftX, RightX;
  int32_t TopY, BottomY;
};

/// The bars of \p Bars (an ekAbs name) over \p Call, the element that holds it.
[[nodiscard]] TAbsBarsPlace AbsBarsPlace(const TElement &Bars, const TElement &Call);

} // namespace zelmora

#endif
