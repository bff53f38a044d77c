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

} // namespace zelmora

#endif
