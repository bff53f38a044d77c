// TArgListElement: the arguments of a call in a row, separated by ", ".
#ifndef ZELMORA_TYPESET_ARGLISTELEMENT_H
#define ZELMORA_TYPESET_ARGLISTELEMENT_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// An argument list (ekArgList): the arguments in a row on one text line, with a separator
/// between each two.
class TArgListElement : public TElement {
public:
  /// Takes the last \p N children of \p Source (all of them when it has fewer) as its
  /// arguments, in order; they are removed from Source undisposed and now belong to this
  /// element. N < 1 gives an empty list.
  TArgListElement(int32_t N, TElement &Source);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TArgListElement"; }

private:
  void Append(TElement *Argument, int32_t &Bottom);
};

/// The arguments \p List holds; 0 for an element that is no argument list (ekArgList).
[[nodiscard]] int32_t ArgumentCount(const TElement &List);
/// The argument at \p Index (from 0) of \p List; nil outside 0 .. ArgumentCount - 1.
[[nodiscard]] const TElement *ArgumentOf(const TElement &List, int32_t Index);

} // namespace zelmora

#endif
