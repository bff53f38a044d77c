// The plain text leaves: numbers, names used without an argument list, placeholders for the
// operands of an unfinished text, argument separators.
#ifndef ZELMORA_TYPESET_TEXTELEMENTS_H
#define ZELMORA_TYPESET_TEXTELEMENTS_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// A number literal, kind ekNumber, measured on creation.
class TNumberElement : public TElement {
public:
  explicit TNumberElement(std::string_view S);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TNumberElement"; }
};

/// A variable or a constant such as PI, kind ekName, measured on creation.
class TNameElement : public TElement {
public:
  explicit TNameElement(std::string_view S);
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TNameElement"; }
};

/// A missing operand of a text completed for drawing: a name element without text, as wide and
/// as high as a digit, drawn as an empty box.
class TPlaceholderElement : public TNameElement {
public:
  TPlaceholderElement();
  void Done() override;
  /// The box's outline inside the element's box, in the pen's colour.
  void Draw() const override;
};

/// Whether \p E is a placeholder.
[[nodiscard]] bool IsPlaceholder(const TElement &E);

/// The ", " between two arguments, kind ekNumber, measured on creation.
class TSeparatorElement : public TElement {
public:
  TSeparatorElement();
  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TSeparatorElement"; }
};

/// Whether \p E is the ", " between two arguments (kind ekNumber, as a number).
[[nodiscard]] bool IsSeparator(const TElement &E);

} // namespace zelmora

#endif
