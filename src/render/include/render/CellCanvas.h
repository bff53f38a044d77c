// TCellCanvas: the measures of a grid of character cells, for laying out the ascii picture.
//
// A cell of the grid is TCellGrid::CellWidth device units wide and CellHeight high, as a font's
// pixel grid is, so a tree laid out here keeps the proportions of a real canvas while every
// text fills whole cells. The picture is made from the laid-out tree (AsciiPicture), never from
// drawing calls.
#ifndef ZELMORA_RENDER_CELLCANVAS_H
#define ZELMORA_RENDER_CELLCANVAS_H

#include "platform/Canvas.h"

namespace zelmora {

/// Measures in cells whatever the font style; its drawing primitives draw nothing.
class TCellCanvas : public TCanvas {
public:
  TCellCanvas() = default;
  ~TCellCanvas() override;

  /// A cell's width per byte, at most the largest int32_t.
  [[nodiscard]] int32_t TextWidth(std::string_view Text) const override;
  /// A cell's height, the empty text's included.
  [[nodiscard]] int32_t TextHeight(std::string_view Text) const override;

  void TextOut(int32_t X, int32_t Y, std::string_view Text) override;
  void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
           int32_t Y4) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
};

} // namespace zelmora

#endif
