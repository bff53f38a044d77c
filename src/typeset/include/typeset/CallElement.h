// TCallElement: a function call, or the use of a name without an argument list.
#ifndef ZELMORA_TYPESET_CALLELEMENT_H
#define ZELMORA_TYPESET_CALLELEMENT_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// A call (ekCall): the name, then the argument list when it has arguments. An ordinary
/// function shows its arguments in parentheses after the name; SQRT sets them under a root
/// sign, ABS between two bars, and SQR before a raised "2", in parentheses only when the
/// argument is compound.
class TCallElement : public TElement {
public:
  /// Takes ownership of \p Name (a name or function name element) and \p Args (an argument
  /// list); an empty argument list is disposed of at once.
  TCallElement(TElement *Name, TElement *Args);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TCallElement"; }

private:
  void ArrangeSquare(TElement &Name, TElement &Args);
  void ArrangeAfterName(TElement &Name, TElement &Args);
};

} // namespace zelmora

#endif
