// The exporters' shared reading of the element tree.
#include "ExportTree.h"

#include "typeset/TextElements.h"

namespace zelmora {

bool IsSeparator(const TElement &E) { return dynamic_cast<const TSeparatorElement *>(&E); }

std::string_view OperatorOfSign(const TElement &Sign) {
  std::string_view S = Sign.Text;
  while (!S.empty() && S.front() == ' ')
    S.remove_prefix(1);
  while (!S.empty() && S.back() == ' ')
    S.remove_suffix(1);
  return S;
}

const TElement *ChildOrNil(const TElement &E, int32_t Index) {
  return Index >= 0 && Index < E.Count ? E.Child(Index) : nullptr;
}

// Binary: left operand, sign, right operand; unary: sign, operand.
TOperands OperandsOf(const TElement &Operation) {
  if (Operation.Kind == ekUnary)
    return {nullptr, ChildOrNil(Operation, 1)};
  return {ChildOrNil(Operation, 0), ChildOrNil(Operation, 2)};
}

TCallParts PartsOf(const TElement &Call) { return {ChildOrNil(Call, 0), ChildOrNil(Call, 1)}; }

} // namespace zelmora
