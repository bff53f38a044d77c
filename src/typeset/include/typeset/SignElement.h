// TSignElement: an operator sign, or the fraction bar.
#ifndef ZELMORA_TYPESET_SIGNELEMENT_H
#define ZELMORA_TYPESET_SIGNELEMENT_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// An operator sign (ekSign or ekTimesSign). The builder sets its text and measures it; a
/// text holding "/" draws as a horizontal bar along the top edge, as wide as the element.
class TSignElement : public TElement {
public:
  TSignElement() = default;
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TSignElement"; }
  void DrawContent() const override;
};

/// Whether \p E is a sign (ekSign or ekTimesSign) drawn as the fraction bar: its text holds "/".
[[nodiscard]] bool IsFractionBar(const TElement &E);

} // namespace zelmora

#endif
