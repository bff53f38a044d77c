// TAsciiCanvas: keeping the drawing calls, and laying them onto rows and columns of cells.
#include "platform/AsciiCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <tuple>
#include <utility>

namespace zelmora {

TAsciiCanvas::~TAsciiCanvas() = default;

int32_t TAsciiCanvas::TextWidth(std::string_view Text) const {
  return static_cast<int32_t>(std::min<size_t>(Text.size(), INT32_MAX / CellWidth)) * CellWidth;
}

int32_t TAsciiCanvas::TextHeight(std::string_view) const { return CellHeight; }

void TAsciiCanvas::TextOut(int32_t X, int32_t Y, std::string_view Text) {
  if (!Text.empty())
    FTexts.push_back({X, Y, std::string(Text)});
}

// The angle of the ray from the centre through (X, Y), counterclockwise on screen, in [0, 2pi).
static double RayAngle(double CX, double CY, int32_t X, int32_t Y) {
  const double A = std::atan2(CY - Y, X - CX);
  return A < 0 ? A + 2 * std::numbers::pi : A;
}

// Whether the counterclockwise sweep from Start to End passes the angle A.
static bool SweepPasses(double Start, double End, double A) {
  const double Full = 2 * std::numbers::pi;
  const double Sweep = std::fmod(End - Start + Full, Full);
  return std::fmod(A - Start + Full, Full) <= Sweep;
}

// A parenthesis is the arc over the leftmost or the rightmost point of its ellipse; its room is
// the arc's horizontal extent and a margin of 2 units on the side it bulges to. The rays of an
// opening arc end at the box's second and last units, those of a closing one a unit higher.
// Arcs over neither point are not parentheses and are left out.
void TAsciiCanvas::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                       int32_t X4, int32_t Y4) {
  const double CX = (static_cast<double>(X1) + X2) / 2;
  const double CY = (static_cast<double>(Y1) + Y2) / 2;
  const double Start = RayAngle(CX, CY, X3, Y3);
  const double End = RayAngle(CX, CY, X4, Y4);
  const int64_t High = std::min(Y3, Y4);
  const int64_t Low = std::max(Y3, Y4);
  if (SweepPasses(Start, End, std::numbers::pi))
    FParentheses.push_back({int64_t{std::min(X1, X2)} - 2, std::min(X3, X4), High - 1, Low, true});
  else if (SweepPasses(Start, End, 0))
    FParentheses.push_back(
        {std::min(X3, X4), int64_t{std::max(X1, X2)} + 2, High + 1, Low + 1, false});
}

void TAsciiCanvas::MoveTo(int32_t X, int32_t Y) {
  FPenX = X;
  FPenY = Y;
}

void TAsciiCanvas::LineTo(int32_t X, int32_t Y) {
  AddSegment(FPenX, FPenY, X, Y);
  MoveTo(X, Y);
}

void TAsciiCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (X1 == X2 || Y1 == Y2)
    return; // empty
  const int32_t Left = std::min(X1, X2);
  const int32_t Right = std::max(X1, X2) - 1;
  const int32_t Top = std::min(Y1, Y2);
  const int32_t Bottom = std::max(Y1, Y2) - 1;
  // Edges that share their corners, so that the corners join.
  AddSegment(Left, Top, Right, Top);
  AddSegment(Left, Bottom, Right, Bottom);
  AddSegment(Left, Top, Left, Bottom);
  AddSegment(Right, Top, Right, Bottom);
}

void TAsciiCanvas::AddSegment(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (X1 != X2 || Y1 != Y2) // a line to the current position draws nothing
    FSegments.push_back({X1, Y1, X2, Y2});
}

void TAsciiCanvas::Clear() {
  FTexts.clear();
  FSegments.clear();
  FParentheses.clear();
}

namespace {

/// A row of cells: the first text that started it and the horizontal line it holds.
struct TRow {
  bool HasText = false;
  bool HasLine = false;
  int64_t TextTop = 0;
  int64_t LineY = 0;

  /// The device Y that stands for the row when lines and arcs are laid over it.
  [[nodiscard]] double Middle() const {
    return HasText ? TextTop + TAsciiCanvas::CellHeight / 2.0 : LineY + 0.5;
  }
};

/// A character with the precedence of what drew it: text over marks over lines.
struct TCell {
  char Glyph = ' ';
  int Rank = 0;
};

using TSegment = TAsciiCanvas::TSegment;

bool IsHorizontal(const TSegment &S) { return S.Y1 == S.Y2; }

std::pair<int32_t, int32_t> LowerEnd(const TSegment &S) {
  return S.Y1 > S.Y2 ? std::pair{S.X1, S.Y1} : std::pair{S.X2, S.Y2};
}

// Lines much shorter than a cell (a root sign's lead-in and the tick at the end of its bar) do
// not show on the grid.
bool IsVisible(const TSegment &S) {
  if (IsHorizontal(S))
    return std::abs(int64_t{S.X2} - S.X1) >= TAsciiCanvas::CellWidth / 2;
  return std::abs(int64_t{S.Y2} - S.Y1) > TAsciiCanvas::CellHeight / 2;
}

int64_t FloorDiv(int64_t A, int64_t B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

int64_t ColumnOf(int64_t X) { return FloorDiv(X, TAsciiCanvas::CellWidth); }

/// Lays the kept calls onto the grid.
class TGridBuilder {
public:
  TGridBuilder(const std::vector<TAsciiCanvas::TTextRun> &Texts,
               const std::vector<TSegment> &Segments,
               const std::vector<TAsciiCanvas::TParenthesis> &Parentheses)
      : Texts(Texts), Segments(Segments), Parentheses(Parentheses) {}

  std::string Build() {
    IndexSegments();
    AssignRows();
    if (Rows.empty())
      return {};
    FindFirstColumn();
    Grid.assign(Rows.size(), {});
    for (size_t I = 0; I < Texts.size(); ++I)
      PutText(Texts[I], TextRow[I]);
    for (size_t I = 0; I < Segments.size(); ++I)
      if (IsVisible(Segments[I]))
        IsHorizontal(Segments[I]) ? PutHorizontal(Segments[I], LineRow[I])
                                  : PutSlanted(Segments[I], I);
    PutJoins();
    for (const auto &P : Parentheses)
      PutParenthesis(P);
    return Print();
  }

private:
  // What the lines' shapes depend on, looked up once: the vertical lines by place and height,
  // the ends of the lines that are not horizontal, the lower ends of the thick strokes and the
  // right bars of the pairs of thick strokes.
  void IndexSegments() {
    for (const TSegment &S : Segments) {
      if (IsHorizontal(S) || !IsVisible(S))
        continue;
      SlantedEnds.insert({S.X1, S.Y1});
      SlantedEnds.insert({S.X2, S.Y2});
      if (S.X1 == S.X2)
        Verticals.insert({S.X1, std::min(S.Y1, S.Y2), std::max(S.Y1, S.Y2)});
    }
    std::set<std::pair<int32_t, int32_t>> Bottoms;
    for (const TSegment &S : Segments) {
      if (IsHorizontal(S) || !IsVisible(S))
        continue;
      if (!Bottoms.insert(LowerEnd(S)).second)
        JoinedBottoms.insert(LowerEnd(S));
      if (S.X1 == S.X2 && HasTwin(S, 1))
        ThickBottoms.insert(LowerEnd(S));
    }
    for (size_t I = 0; I + 3 < Segments.size(); ++I)
      if (IsThickStroke(I) && IsThickStroke(I + 2) && SameHeight(Segments[I], Segments[I + 2]) &&
          Segments[I + 2].X1 > Segments[I].X1) {
        OpeningBars.insert(I);
        ClosingBars.insert(I + 2);
        I += 3; // the right bar of this pair is no left bar of the next
      }
  }

  /// Whether line \p I and the next are a vertical stroke two units thick, drawn left first.
  [[nodiscard]] bool IsThickStroke(size_t I) const {
    const TSegment &S = Segments[I];
    const TSegment &Next = Segments[I + 1];
    return S.X1 == S.X2 && IsVisible(S) && Next.X1 == Next.X2 &&
           int64_t{Next.X1} == int64_t{S.X1} + 1 && SameHeight(S, Next);
  }

  [[nodiscard]] static bool SameHeight(const TSegment &A, const TSegment &B) {
    return std::minmax(A.Y1, A.Y2) == std::minmax(B.Y1, B.Y2);
  }

  // Every text and every visible horizontal line is an anchor; in the order of their Y (texts
  // first at equal Y) each joins the last row or starts one.
  void AssignRows() {
    struct TAnchor {
      int32_t Y;
      bool IsLine;
      size_t Index;
    };
    std::vector<TAnchor> Anchors;
    for (size_t I = 0; I < Texts.size(); ++I)
      Anchors.push_back({Texts[I].Y, false, I});
    for (size_t I = 0; I < Segments.size(); ++I)
      if (IsHorizontal(Segments[I]) && IsVisible(Segments[I]))
        Anchors.push_back({Segments[I].Y1, true, I});
    std::stable_sort(Anchors.begin(), Anchors.end(), [](const TAnchor &A, const TAnchor &B) {
      return A.Y != B.Y ? A.Y < B.Y : (!A.IsLine && B.IsLine);
    });
    TextRow.assign(Texts.size(), 0);
    LineRow.assign(Segments.size(), 0);
    for (const TAnchor &A : Anchors) {
      TRow *Last = Rows.empty() ? nullptr : &Rows.back();
      if (!A.IsLine) {
        const bool Joins = Last && Last->HasText && !Last->HasLine &&
                           A.Y - Last->TextTop < TAsciiCanvas::CellHeight / 2;
        if (!Joins)
          Rows.push_back({.HasText = true, .TextTop = A.Y});
        TextRow[A.Index] = Rows.size() - 1;
      } else {
        const bool Joins =
            Last &&
            ((Last->HasLine && Last->LineY == A.Y) ||
             (Last->HasText && !Last->HasLine && A.Y < Last->TextTop + TAsciiCanvas::CellHeight));
        if (!Joins)
          Rows.push_back({});
        Rows.back().HasLine = true;
        Rows.back().LineY = A.Y;
        LineRow[A.Index] = Rows.size() - 1;
      }
    }
  }

  void FindFirstColumn() {
    int64_t First = INT64_MAX;
    for (const auto &T : Texts)
      First = std::min(First, ColumnOf(T.X));
    for (const TSegment &S : Segments)
      if (IsVisible(S))
        First = std::min({First, ColumnOf(S.X1), ColumnOf(S.X2)});
    for (const auto &P : Parentheses)
      First = std::min(First, ColumnOf(P.Left));
    FirstColumn = First;
  }

  /// The rows whose middle lies strictly between the line's ends: those it covers.
  [[nodiscard]] std::vector<size_t> RowsCovered(const TSegment &S) const {
    const double Low = std::min(S.Y1, S.Y2);
    const double High = std::max(S.Y1, S.Y2);
    std::vector<size_t> Selected;
    for (size_t R = 0; R < Rows.size(); ++R)
      if (Rows[R].Middle() > Low && Rows[R].Middle() < High)
        Selected.push_back(R);
    return Selected;
  }

  /// The rows whose middle lies strictly between \p Top and \p Bottom.
  [[nodiscard]] std::vector<size_t> RowsInside(double Top, double Bottom) const {
    std::vector<size_t> Selected;
    for (size_t R = 0; R < Rows.size(); ++R)
      if (Rows[R].Middle() > Top && Rows[R].Middle() < Bottom)
        Selected.push_back(R);
    return Selected;
  }

  void Put(size_t Row, int64_t Column, char Glyph, int Rank) {
    const int64_t C = Column - FirstColumn;
    if (Row >= Grid.size() || C < 0 || C >= TAsciiCanvas::MaxColumns)
      return;
    std::vector<TCell> &Line = Grid[Row];
    if (Line.size() <= static_cast<size_t>(C))
      Line.resize(static_cast<size_t>(C) + 1);
    if (Rank >= Line[static_cast<size_t>(C)].Rank)
      Line[static_cast<size_t>(C)] = {Glyph, Rank};
  }

  void PutText(const TAsciiCanvas::TTextRun &T, size_t Row) {
    const int64_t Column = ColumnOf(int64_t{T.X} + TAsciiCanvas::CellWidth / 2);
    for (size_t I = 0; I < T.Text.size() && I < TAsciiCanvas::MaxColumns; ++I) {
      const auto Byte = static_cast<unsigned char>(T.Text[I]);
      if (Byte == ' ')
        continue; // text is drawn on a transparent background
      Put(Row, Column + static_cast<int64_t>(I),
          Byte >= 32 && Byte <= 126 ? static_cast<char>(Byte) : '?', RankText);
    }
  }

  [[nodiscard]] bool EndsOnSlantedLine(int32_t X, int32_t Y) const {
    return SlantedEnds.count({X, Y}) > 0;
  }

  // The line stands for a bar from X1 to X2, the end point included: the cells whose middle
  // lies on that bar, at least the first. An end joined to another line reaches that line's
  // cell, so that the corner closes.
  void PutHorizontal(const TSegment &S, size_t Row) {
    const int64_t Low = std::min(S.X1, S.X2);
    const int64_t High = int64_t{std::max(S.X1, S.X2)} + 1;
    int64_t First = ColumnOf(Low + TAsciiCanvas::CellWidth / 2);
    int64_t Last = std::max(First, ColumnOf(High - TAsciiCanvas::CellWidth / 2));
    bool Joined = false;
    for (const auto &[X, Y] : {std::pair{S.X1, S.Y1}, std::pair{S.X2, S.Y2}})
      if (EndsOnSlantedLine(X, Y)) {
        Joined = true;
        First = std::min(First, ColumnOf(X));
        Last = std::max(Last, ColumnOf(X));
      }
    Last = std::min(Last, FirstColumn + TAsciiCanvas::MaxColumns);
    for (int64_t C = First; C <= Last; ++C)
      Put(Row, C, Joined ? '_' : '-', RankLine);
  }

  /// Whether a vertical line runs \p DX units right of the vertical \p S over the same height.
  [[nodiscard]] bool HasTwin(const TSegment &S, int32_t DX) const {
    return Verticals.count({int64_t{S.X1} + DX, std::min(S.Y1, S.Y2), std::max(S.Y1, S.Y2)}) > 0;
  }

  // A vertical line and its twin one unit to the right are one stroke two units thick, drawn
  // once, in the column of its middle (the root sign's stroke, which touches its argument).
  // Two such strokes drawn one after the other over the same height are the bars of an
  // absolute value, each standing in the middle of a room as wide as a cell: each goes half a
  // cell toward what lies between them, so that the pair hugs it, also beside or inside another
  // pair.
  [[nodiscard]] int64_t ThickStrokeColumn(const TSegment &S, size_t Index) const {
    const int64_t Middle = int64_t{S.X1} + 1;
    constexpr int64_t Half = TAsciiCanvas::CellWidth / 2;
    if (OpeningBars.count(Index) > 0)
      return ColumnOf(Middle + Half);
    if (ClosingBars.count(Index) > 0)
      return ColumnOf(Middle - Half);
    return ColumnOf(Middle);
  }

  // A line within one column is drawn with '|'; one that runs across columns with '/' or '\',
  // in the column it passes at each row's middle. A slanted line that starts where a thick
  // stroke ends (the long stroke of a root sign) starts from the column of that stroke.
  void PutSlanted(const TSegment &S, size_t Index) {
    const bool Vertical = S.X1 == S.X2;
    if (Vertical && HasTwin(S, -1))
      return; // drawn with its twin
    const bool Thick = Vertical && HasTwin(S, 1);
    const bool FromThick = !Vertical && ThickBottoms.count(LowerEnd(S)) > 0;
    const int64_t X1 = int64_t{S.X1} + (FromThick && S.Y1 > S.Y2 ? 1 : 0);
    const int64_t X2 = int64_t{S.X2} + (FromThick && S.Y2 > S.Y1 ? 1 : 0);
    const bool Steep = ColumnOf(X1) == ColumnOf(X2);
    const bool Rising = (X2 > X1 && S.Y2 < S.Y1) || (X2 < X1 && S.Y2 > S.Y1);
    const char Glyph = Steep || Thick ? '|' : (Rising ? '/' : '\\');
    const int64_t ThickColumn = Thick ? ThickStrokeColumn(S, Index) : 0;
    std::vector<size_t> Covered = RowsCovered(S);
    if (JoinedBottoms.count(LowerEnd(S)) > 0 && !Covered.empty())
      Covered.erase(LowestRow(Covered)); // the 'V' of the join stands there
    for (const size_t R : Covered) {
      const double T = (Rows[R].Middle() - S.Y1) / (static_cast<double>(S.Y2) - S.Y1);
      const double X = static_cast<double>(X1) + T * static_cast<double>(X2 - X1);
      Put(R, Thick ? ThickColumn : ColumnOf(static_cast<int64_t>(std::floor(X))), Glyph,
          RankLine - 1);
    }
  }

  /// The row of \p Covered that lies lowest.
  [[nodiscard]] std::vector<size_t>::iterator LowestRow(std::vector<size_t> &Covered) const {
    return std::max_element(Covered.begin(), Covered.end(), [&](size_t A, size_t B) {
      return Rows[A].Middle() < Rows[B].Middle();
    });
  }

  // Two lines that meet at their lower ends make a 'V' in the lowest row they cover, in place
  // of both lines and in the column of the thick stroke that ends there.
  void PutJoins() {
    std::set<std::pair<int32_t, int32_t>> Done;
    for (const TSegment &S : Segments) {
      if (IsHorizontal(S) || !IsVisible(S))
        continue;
      const auto Lower = LowerEnd(S);
      std::vector<size_t> Covered = RowsCovered(S);
      if (JoinedBottoms.count(Lower) == 0 || Covered.empty() || !Done.insert(Lower).second)
        continue;
      Put(*LowestRow(Covered),
          ColumnOf(ThickBottoms.count(Lower) > 0 ? int64_t{Lower.first} + 1 : Lower.first), 'V',
          RankMark);
    }
  }

  // One row: '(' or ')'; several: the ends slanted toward the content, '|' between. A row that
  // holds only a line at either end of the box (the bar of a root sign) needs no parenthesis.
  void PutParenthesis(const TAsciiCanvas::TParenthesis &P) {
    auto Covered = RowsInside(P.Top, P.Bottom);
    while (!Covered.empty() && !Rows[Covered.back()].HasText)
      Covered.pop_back();
    while (!Covered.empty() && !Rows[Covered.front()].HasText)
      Covered.erase(Covered.begin());
    // The cell of the room next to what the parenthesis encloses.
    const int64_t Column = ColumnOf(P.Opening ? int64_t{P.Right} - TAsciiCanvas::CellWidth / 2
                                              : int64_t{P.Left} + TAsciiCanvas::CellWidth / 2);
    for (size_t I = 0; I < Covered.size(); ++I) {
      char Glyph = '|';
      if (Covered.size() == 1)
        Glyph = P.Opening ? '(' : ')';
      else if (I == 0)
        Glyph = P.Opening ? '/' : '\\';
      else if (I + 1 == Covered.size())
        Glyph = P.Opening ? '\\' : '/';
      Put(Covered[I], Column, Glyph, RankMark);
    }
  }

  // Blanks that every row starts with, trailing blanks and blank rows at the end are left out.
  [[nodiscard]] std::string Print() const {
    std::vector<std::string> Lines;
    size_t Indent = std::string::npos;
    for (const auto &Cells : Grid) {
      std::string &Line = Lines.emplace_back();
      for (const TCell &Cell : Cells)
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

  static constexpr int RankLine = 2;
  static constexpr int RankMark = 3;
  static constexpr int RankText = 4;

  const std::vector<TAsciiCanvas::TTextRun> &Texts;
  const std::vector<TSegment> &Segments;
  const std::vector<TAsciiCanvas::TParenthesis> &Parentheses;
  std::set<std::pair<int32_t, int32_t>> SlantedEnds;
  std::set<std::tuple<int64_t, int32_t, int32_t>> Verticals;
  std::set<std::pair<int32_t, int32_t>> JoinedBottoms; ///< Lower ends of two lines or more.
  std::set<std::pair<int32_t, int32_t>> ThickBottoms;  ///< Lower ends of their left lines.
  std::set<size_t> OpeningBars; ///< Indexes of the left lines of the bars of a pair.
  std::set<size_t> ClosingBars;
  std::vector<TRow> Rows;
  std::vector<size_t> TextRow;
  std::vector<size_t> LineRow;
  int64_t FirstColumn = 0;
  std::vector<std::vector<TCell>> Grid;
};

} // namespace

std::string TAsciiCanvas::Picture() const {
  return TGridBuilder(FTexts, FSegments, FParentheses).Build();
}

} // namespace zelmora
