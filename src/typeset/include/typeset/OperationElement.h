// TOperationElement: a unary or binary operation and its three arrangements.
#ifndef ZELMORA_TYPESET_OPERATIONELEMENT_H
#define ZELMORA_TYPESET_OPERATIONELEMENT_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// An operation (ekUnary or ekBinary) whose children are sign and operand, or left operand,
/// sign and right operand. The arrangements only place the parts and size the operation, which
/// is at the origin; the builder inserts the parts afterwards.
class TOperationElement : public TElement {
public:
  /// Text := \p S; Priority := the operator priority of \p S.
  TOperationElement(std::string_view S, bool Unary);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TOperationElement"; }

  /// The sign at the top-left corner, the operand right after it.
  void ArrangeUnary(TElement &Sign, TElement &Operand);
  /// Left, sign and right in a row, their text lines on one height; the sign's own height
  /// does not count.
  void ArrangeRow(TElement &Left, TElement &Sign, TElement &Right);
  /// Left over the bar over Right, both centred and without parentheses; a fraction as
  /// numerator (or else as denominator) gets a margin of a blank on each side. The text line
  /// is about centred on the bar.
  void ArrangeFraction(TElement &Left, TElement &Sign, TElement &Right);
};

/// The operands of an operation: the left one (nil for a unary operation) and the right one
/// (the only one of a unary operation). The sign between them is the operation's own text.
struct TOperands {
  const TElement *Left = nullptr;
  const TElement *Right = nullptr;
};
/// The operands of \p Operation; both nil when it is no operation (ekBinary, ekUnary) or has
/// no such child.
[[nodiscard]] TOperands OperandsOf(const TElement &Operation);

/// Whether \p E is a binary operation with the text "/".
[[nodiscard]] bool IsFraction(const TElement &E);

} // namespace zelmora

#endif
