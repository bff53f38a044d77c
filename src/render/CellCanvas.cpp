// TCellCanvas: cell metrics, and drawing primitives that leave no trace.
#include "render/CellCanvas.h"

#include "render/CellGrid.h"

#include <algorithm>
#include <climits>

namespace zelmora {

TCellCanvas::~TCellCanvas() = default;

int32_t TCellCanvas::TextWidth(std::string_view Text) const {
  constexpr int32_t Width = TCellGrid::CellWidth;
  // One cell per byte, so an empty text is 0 wide; the count is capped before multiplying, so that
  // a huge text cannot overflow int32_t.
  return static_cast<int32_t>(std::min<size_t>(Text.size(), INT32_MAX / Width)) * Width;
}

int32_t TCellCanvas::TextHeight(std::string_view) const { return TCellGrid::CellHeight; }

// Nothing needs drawing here: WriteAscii uses the canvas for layout, then AsciiPicture reads the
// positions from the laid-out elements.
void TCellCanvas::TextOut(int32_t, int32_t, std::string_view) {}

void TCellCanvas::Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void TCellCanvas::MoveTo(int32_t, int32_t) {}

void TCellCanvas::LineTo(int32_t, int32_t) {}

void TCellCanvas::Rectangle(int32_t, int32_t, int32_t, int32_t) {}

} // namespace zelmora
