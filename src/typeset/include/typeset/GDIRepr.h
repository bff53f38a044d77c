// TGDIRepr: the root element that measures and draws its tree on a TCanvas.
#ifndef ZELMORA_TYPESET_GDIREPR_H
#define ZELMORA_TYPESET_GDIREPR_H

#include "typeset/GrafRepr.h"

namespace zelmora {

class TCanvas;

/// How far below its text line the canvas element draws the multiplication sign.
inline constexpr int32_t TimesSignDrop = 4;

/// A root element whose primitives answer from a canvas: font styles by kind when
/// SyntaxHighlight is on, names drawn in lower case, parentheses as elliptic arcs.
class TGDIRepr : public TElement {
public:
  /// The canvas, not owned; may be nil until the owner sets it, and no primitive runs before.
  TCanvas *Canvas = nullptr;

  explicit TGDIRepr(TCanvas *Device);

  void Done() override;
  [[nodiscard]] std::string_view ClassName() const override { return "TGDIRepr"; }
  [[nodiscard]] int32_t TextWidth(std::string_view S, int32_t StyleKind) const override;
  [[nodiscard]] int32_t TextHeight(std::string_view S, int32_t StyleKind) const override;
  [[nodiscard]] int32_t SpaceWidth() const override;
  [[nodiscard]] int32_t LeftBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const override;
  [[nodiscard]] int32_t RightBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const override;
  void DrawText(int32_t AtX, int32_t AtY, std::string_view S, int32_t StyleKind) const override;
  void DrawBracket(int32_t AtX, int32_t AtY, int32_t BoxHeight, int32_t BoxLineTop,
                   bool Left) const override;
  void DrawHLine(int32_t AtX, int32_t AtY, int32_t Length) const override;
  void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const override;

  /// Gives the canvas font the style of \p Kind and a transparent text background; does
  /// nothing while SyntaxHighlight is off.
  void ApplyKindStyle(int32_t Kind) const;
};

} // namespace zelmora

#endif
