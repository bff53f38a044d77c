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

/// The parts of a call: the name element and the argument list (nil for a name used alone).
struct TCallParts {
  const TElement *Name = nullptr;
  const TElement *Args = nullptr;
};
/// The parts of \p Call; both nil when it is no call (ekCall) or has no such child.
[[nodiscard]] TCallParts CallPartsOf(const TElement &Call);
/// The arguments \p Call passes: 0 for a name used alone and for an element that is no call.
[[nodiscard]] int32_t CallArgumentCount(const TElement &Call);

} // namespace zelmora

#endif
