// TCellGrid: rows and columns of character cells, filled from device coordinates.
//
// The ascii picture hands over what each element shows (texts, bars, strokes, parentheses) in
// the device units of the cell canvas; the grid decides which row of cells each stands in and
// prints the cells. Rows follow from all that is shown, so everything is kept until Print.
#ifndef ZELMORA_RENDER_CELLGRID_H
#define ZELMORA_RENDER_CELLGRID_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

/// Rows: every text starts a row of cells unless it starts less than half a cell below the
/// row's first text with no bar between them; a bar shares the row of a text whose cell it
/// crosses (or of a bar at its height) and otherwise has a row of its own. Strokes and
/// parentheses stand in the rows whose middle they span.
///
/// Where two marks meet in one cell, text wins over 'V' and parentheses, these over bars, and
/// bars over strokes; between equals the one added later wins, parentheses after 'V'.
class TCellGrid {
public:
  static constexpr int32_t CellWidth = 4;
  static constexpr int32_t CellHeight = 10;
  /// Columns beyond this many right of the leftmost one shown are left out.
  static constexpr int64_t MaxColumns = 4096;

  /// The column that holds device X.
  [[nodiscard]] static int64_t ColumnOf(int64_t X);

  /// A text with the top-left of its first cell at (X, Y): each byte in the cell that holds
  /// its middle, every byte outside 32 to 126 as '?', blanks leaving the cell as it is. The
  /// empty text shows nothing and starts no row.
  void AddText(int64_t X, int64_t Y, std::string_view Text);
  /// \p Glyph in the columns First to Last (at least First) of the row at device Y.
  void AddBar(int64_t Y, int64_t First, int64_t Last, char Glyph);
  /// '|' in \p Column of the rows whose middle lies strictly between Top and Bottom, the
  /// lowest of them \p Lowest.
  void AddStroke(int64_t Column, int64_t Top, int64_t Bottom, char Lowest = '|');
  /// A parenthesis in \p Column over the rows from the first to the last text row whose middle
  /// lies strictly between Top and Bottom: '(' or ')' on one row; over several the ends slant
  /// toward the content and '|' stands between.
  void AddParenthesis(int64_t Column, int64_t Top, int64_t Bottom, bool Opening);

  /// The grid as text: each row ended by '\n', without trailing blanks, without the blanks
  /// that every row starts with and without blank rows at the end; empty when nothing shows.
  [[nodiscard]] std::string Print() const;

private:
  class TLayout;
  struct TText {
    int64_t Column, Y;
    std::string Text;
  };
  struct TBar {
    int64_t Y, First, Last;
    char Glyph;
  };
  struct TColumnMark {
    int64_t Column, Top, Bottom;
    char Lowest;  ///< Of a stroke.
    bool Opening; ///< Of a parenthesis.
  };

  std::vector<TText> FTexts;
  std::vector<TBar> FBars;
  std::vector<TColumnMark> FStrokes;
  std::vector<TColumnMark> FParentheses;
};

} // namespace zelmora

#endif
