// TAsciiCanvas: a canvas that draws into a grid of character cells and prints it as text.
//
// One cell is CellWidth device units wide and CellHeight high, as a font's pixel grid is, so a
// layout measured on it keeps the proportions of a real canvas. Drawing calls are kept and laid
// onto the grid when the picture is asked for, because where a row of cells starts follows from
// all that was drawn.
#ifndef ZELMORA_PLATFORM_ASCIICANVAS_H
#define ZELMORA_PLATFORM_ASCIICANVAS_H

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace zelmora {

/// Draws in characters:
/// - text, one character per cell, every byte outside 32 to 126 as '?';
/// - horizontal lines with '-', or with '_' where a line ends on another line (a root sign's
///   bar), so that it sits on what lies under it;
/// - other lines with '|' (with '/' or '\' where they run across cells), and 'V' where two of
///   them meet at their lower ends;
/// - arcs that bulge left or right as parentheses: '(' and ')' on one row, and over several
///   rows '/', '|', '\' and their mirror images.
///
/// Rows: every text starts a row of cells unless it starts less than half a cell below the
/// row's first text with no horizontal line between them; a horizontal line shares the row of
/// a text whose cell it crosses and otherwise has a row of its own. Lines and arcs cover the
/// rows whose middle they span. Columns are device X divided by CellWidth: a character goes to
/// the cell that holds its middle, as does a parenthesis and every cell of a horizontal line,
/// and any other line to the cell it passes.
class TAsciiCanvas : public TCanvas {
public:
  static constexpr int32_t CellWidth = 4;
  static constexpr int32_t CellHeight = 10;
  /// Columns beyond this many right of the leftmost one drawn are left out.
  static constexpr int32_t MaxColumns = 4096;

  TAsciiCanvas() = default;
  ~TAsciiCanvas() override;

  /// CellWidth per byte, whatever the font style.
  [[nodiscard]] int32_t TextWidth(std::string_view Text) const override;
  /// CellHeight, the empty text included.
  [[nodiscard]] int32_t TextHeight(std::string_view Text) const override;

  void TextOut(int32_t X, int32_t Y, std::string_view Text) override;
  void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
           int32_t Y4) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  /// The outline only; a rectangle's inside is never filled on the grid.
  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;

  /// The grid as text: each row ended by '\n', without trailing blanks and without blank rows
  /// at the end; empty when nothing was drawn.
  [[nodiscard]] std::string Picture() const;
  /// Forgets everything drawn.
  void Clear();

  struct TTextRun {
    int32_t X, Y;
    std::string Text;
  };
  /// A straight line from (X1, Y1) to (X2, Y2), the end point not drawn.
  struct TSegment {
    int32_t X1, Y1, X2, Y2;
  };
  /// A parenthesis: its room runs from Left to Right and it spans Top to Bottom.
  struct TParenthesis {
    int64_t Left, Right, Top, Bottom; ///< Wider than a coordinate: they reach past the arc's.
    bool Opening;
  };

private:
  void AddSegment(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

  int32_t FPenX = 0;
  int32_t FPenY = 0;
  std::vector<TTextRun> FTexts;
  std::vector<TSegment> FSegments;
  std::vector<TParenthesis> FParentheses;
};

} // namespace zelmora

#endif
