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

} // namespace zelmora

#endif
