// TCellGrid: rows from the texts and bars, then every mark in its cells, then the printed text.
#include "render/CellGrid.h"

#include <algorithm>

namespace zelmora {

static int64_t FloorDiv(int64_t A, int64_t B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

int64_t TCellGrid::ColumnOf(int64_t X) { return FloorDiv(X, CellWidth); }

void TCellGrid::AddText(int64_t X, int64_t Y, std::string_view Text) {
  if (!Text.empty())
    FTexts.push_back({ColumnOf(X + CellWidth / 2), Y, std::string(Text)});
}

void TCellGrid::AddBar(int64_t Y, int64_t First, int64_t Last, char Glyph) {
  FBars.push_back({Y, First, std::max(First, Last), Glyph});
}

void TCellGrid::AddStroke(int64_t Column, int64_t Top, int64_t Bottom, char Lowest) {
  FStrokes.push_back({Column, Top, Bottom, Lowest, false});
}

void TCellGrid::AddParenthesis(int64_t Column, int64_t Top, int64_t Bottom, bool Opening) {
  FParentheses.push_back({Column, Top, Bottom, '|', Opening});
}

namespace {

/// A row of cells: the first text that started it and the bar it holds.
struct TRow {
  bool HasText = false;
  bool HasBar = false;
  int64_t TextTop = 0;
  int64_t BarY = 0;

  /// Twice the device Y that stands for the row when strokes and parentheses span it: the
  /// middle of its first text's cell, or else the middle of the bar's line of units.
  [[nodiscard]] int64_t DoubleMiddle() const {
    return HasText ? 2 * TextTop + TCellGrid::CellHeight : 2 * BarY + 1;
  }
};

/// A character with the precedence of what put it there.
struct TCell {
  char Glyph = ' ';
  int Rank = 0;
};

enum : int { rkStroke = 1, rkBar = 2, rkMark = 3, rkText = 4 };

} // namespace

// Every text and every bar is an anchor; in the order of their Y (texts first at equal Y, else
// in the order added) each joins the last row or starts one.
class TCellGrid::TLayout {
public:
  explicit TLayout(const TCellGrid &Grid) : FGrid(Grid) {}

  std::string Print() {
    AssignRows();
    if (FRows.empty())
      return {};
    FindLeftmostColumn();
    FCells.assign(FRows.size(), {});
    for (size_t I = 0; I < FGrid.FTexts.size(); ++I)
      PutText(FGrid.FTexts[I], FTextRow[I]);
    for (size_t I = 0; I < FGrid.FBars.size(); ++I)
      PutBar(FGrid.FBars[I], FBarRow[I]);
    for (const TColumnMark &S : FGrid.FStrokes)
      PutStroke(S);
    for (const TColumnMark &P : FGrid.FParentheses)
      PutParenthesis(P);
    return PrintCells();
  }

private:
  void AssignRows() {
    struct TAnchor {
      int64_t Y;
      bool IsBar;
      size_t Index;
    };
    std::vector<TAnchor> Anchors;
    for (size_t I = 0; I < FGrid.FTexts.size(); ++I)
      Anchors.push_back({FGrid.FTexts[I].Y, false, I});
    for (size_t I = 0; I < FGrid.FBars.size(); ++I)
      Anchors.push_back({FGrid.FBars[I].Y, true, I});
    std::stable_sort(Anchors.begin(), Anchors.end(), [](const TAnchor &A, const TAnchor &B) {
      return A.Y != B.Y ? A.Y < B.Y : (!A.IsBar && B.IsBar);
    });
    FTextRow.assign(FGrid.FTexts.size(), 0);
    FBarRow.assign(FGrid.FBars.size(), 0);
    for (const TAnchor &A : Anchors) {
      const TRow *Last = FRows.empty() ? nullptr : &FRows.back();
      const bool LastHasTextOnly = Last && Last->HasText && !Last->HasBar;
      if (!A.IsBar) {
        if (!LastHasTextOnly || A.Y - Last->TextTop >= CellHeight / 2)
          FRows.push_back({.HasText = true, .TextTop = A.Y});
        FTextRow[A.Index] = FRows.size() - 1;
      } else {
        const bool Joins = (Last && Last->HasBar && Last->BarY == A.Y) ||
                           (LastHasTextOnly && A.Y < Last->TextTop + CellHeight);
        if (!Joins)
          FRows.push_back({});
        FRows.back().HasBar = true;
        FRows.back().BarY = A.Y;
        FBarRow[A.Index] = FRows.size() - 1;
      }
    }
  }

  void FindLeftmostColumn() {
    FLeftmost = INT64_MAX;
    for (const TText &T : FGrid.FTexts)
      FLeftmost = std::min(FLeftmost, T.Column);
    for (const TBar &B : FGrid.FBars)
      FLeftmost = std::min(FLeftmost, B.First);
    for (const auto *Marks : {&FGrid.FStrokes, &FGrid.FParentheses})
      for (const TColumnMark &M : *Marks)
        FLeftmost = std::min(FLeftmost, M.Column);
  }

  /// The rows whose middle lies strictly between \p Top and \p Bottom, in the order of the rows.
  [[nodiscard]] std::vector<size_t> RowsBetween(int64_t Top, int64_t Bottom) const {
    std::vector<size_t> Selected;
    for (size_t R = 0; R < FRows.size(); ++R)
      if (FRows[R].DoubleMiddle() > 2 * Top && FRows[R].DoubleMiddle() < 2 * Bottom)
        Selected.push_back(R);
    return Selected;
  }

  void Put(size_t Row, int64_t Column, char Glyph, int Rank) {
    const int64_t C = Column - FLeftmost;
    if (C < 0 || C >= MaxColumns)
      return;
    std::vector<TCell> &Line = FCells[Row];
    if (Line.size() <= static_cast<size_t>(C))
      Line.resize(static_cast<size_t>(C) + 1);
    if (Rank >= Line[static_cast<size_t>(C)].Rank)
      Line[static_cast<size_t>(C)] = {Glyph, Rank};
  }

  void PutText(const TText &T, size_t Row) {
    for (size_t I = 0; I < T.Text.size() && I < MaxColumns; ++I) {
      const auto Byte = static_cast<unsigned char>(T.Text[I]);
      if (Byte != ' ') // text is drawn on a transparent background
        Put(Row, T.Column + static_cast<int64_t>(I),
            Byte >= 32 && Byte <= 126 ? static_cast<char>(Byte) : '?', rkText);
    }
  }

  void PutBar(const TBar &B, size_t Row) {
    const int64_t Last = std::min(B.Last, FLeftmost + MaxColumns);
    for (int64_t C = B.First; C <= Last; ++C)
      Put(Row, C, B.Glyph, rkBar);
  }

  // The lowest row is the one whose middle lies lowest: a row of a bar alone can stand for a
  // height above the row before it, when that row holds a text and another bar.
  void PutStroke(const TColumnMark &S) {
    const std::vector<size_t> Spanned = RowsBetween(S.Top, S.Bottom);
    if (Spanned.empty())
      return;
    const size_t Lowest =
        *std::max_element(Spanned.begin(), Spanned.end(), [&](size_t A, size_t B) {
          return FRows[A].DoubleMiddle() < FRows[B].DoubleMiddle();
        });
    for (const size_t R : Spanned)
      if (R != Lowest)
        Put(R, S.Column, '|', rkStroke);
    Put(Lowest, S.Column, S.Lowest, S.Lowest == '|' ? rkStroke : rkMark);
  }

  // A row that holds only a bar at either end (the bar of a root sign over the enclosed box)
  // needs no parenthesis.
  void PutParenthesis(const TColumnMark &P) {
    std::vector<size_t> Spanned = RowsBetween(P.Top, P.Bottom);
    while (!Spanned.empty() && !FRows[Spanned.back()].HasText)
      Spanned.pop_back();
    while (!Spanned.empty() && !FRows[Spanned.front()].HasText)
      Spanned.erase(Spanned.begin());
    for (size_t I = 0; I < Spanned.size(); ++I) {
      char Glyph = '|';
      if (Spanned.size() == 1)
        Glyph = P.Opening ? '(' : ')';
      else if (I == 0)
        Glyph = P.Opening ? '/' : '\\';
      else if (I + 1 == Spanned.size())
        Glyph = P.Opening ? '\\' : '/';
      Put(Spanned[I], P.Column, Glyph, rkMark);
    }
  }

  [[nodiscard]] std::string PrintCells() const {
    std::vector<std::string> Lines;
    size_t Indent = std::string::npos;
    for (const std::vector<TCell> &Row : FCells) {
      std::string &Line = Lines.emplace_back();
      for (const TCell &Cell : Row)
        Line += Cell.Glyph;
      Line.erase(Line.find_last_not_of(' ') + 1);
      if (!Line.empty())
        Indent = std::min(Indent, Line.find_first_not_of(' '));
    }
    while (!Lines.empty() && Lines.back().empty())
      Lines.pop_back();
    std::string Out;
    for (const std::string &Line : Lines)
      Out += (Line.empty() ? Line : Line.substr(Indent)) + '\n';
    return Out;
  }

  const TCellGrid &FGrid;
  std::vector<TRow> FRows;
  std::vector<size_t> FTextRow;
  std::vector<size_t> FBarRow;
  int64_t FLeftmost = 0;
  std::vector<std::vector<TCell>> FCells;
};

std::string TCellGrid::Print() const { return TLayout(*this).Print(); }

} // namespace zelmora
