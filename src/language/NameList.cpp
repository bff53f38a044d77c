// The known names as rows, and the names nearest to an unknown one.
#include "language/NameList.h"

#include "language/FuncOper.h"
#include "language/ItpTypes.h"

#include <algorithm>
#include <numeric>

namespace zelmora {

static char UpperLatin(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; }

static TNameKind KindOf(const TNameEntry &Entry, uint8_t Count) {
  // The origin is tested before the count, so a variable registered with count 0 is not listed as
  // a constant.
  if (Entry.Origin == noVariable)
    return nkVariable;
  if (Count == 0)
    return nkConstant;
  return Count == ArgAnyCount ? nkAnyCount : nkFunction;
}

std::vector<TNameRow> ListNames() {
  std::vector<TNameRow> Rows;
  // A table that is null adds no rows. Names come before operator words, and NearestNames keeps
  // this order among equal distances.
  const TNameScope &Names = NamesInForce();
  if (Names.NameTable != nullptr)
    for (const void *Item : *Names.NameTable) {
      const auto &Entry = *static_cast<const TNameEntry *>(Item);
      const auto Count = static_cast<uint8_t>(Entry.ArgCount & 0xFF);
      Rows.push_back({std::string(PStrView(Entry.Name)), KindOf(Entry, Count), Count});
    }
  if (Names.OperatorTable != nullptr)
    for (const void *Item : *Names.OperatorTable)
      Rows.push_back(
          {std::string(PStrView(static_cast<const unsigned char *>(Item))), nkOperatorWord, 0});
  return Rows;
}

static bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  // The size test must come first, as std::equal reads Prefix.size() characters of Text. An empty
  // prefix matches every name.
  return Text.size() >= Prefix.size() &&
         std::equal(Prefix.begin(), Prefix.end(), Text.begin(),
                    [](char A, char B) { return UpperLatin(A) == UpperLatin(B); });
}

std::vector<TNameRow> NamesStartingWith(std::string_view Prefix) {
  std::vector<TNameRow> Rows = ListNames();
  std::erase_if(Rows,
                [Prefix](const TNameRow &Row) { return !StartsWithNoCase(Row.Name, Prefix); });
  return Rows;
}

// The optimal string alignment distance, three rows of the usual table at a time.
size_t NameDistance(std::string_view A, std::string_view B) {
  std::vector<size_t> BeforeLast(B.size() + 1), Last(B.size() + 1), Row(B.size() + 1);
  // Against an empty A, each prefix of B costs its own length in insertions.
  std::iota(Last.begin(), Last.end(), size_t{0});
  for (size_t I = 1; I <= A.size(); ++I) {
    Row[0] = I;
    for (size_t J = 1; J <= B.size(); ++J) {
      const bool Same = UpperLatin(A[I - 1]) == UpperLatin(B[J - 1]);
      Row[J] = std::min({Last[J] + 1, Row[J - 1] + 1, Last[J - 1] + (Same ? 0 : 1)});
      // Two neighbouring characters typed in the wrong order cost one edit, not two: for "SNI" and
      // "SIN" the last cell takes BeforeLast[1], which is 0 for "S" against "S", plus 1.
      if (I > 1 && J > 1 && UpperLatin(A[I - 1]) == UpperLatin(B[J - 2]) &&
          UpperLatin(A[I - 2]) == UpperLatin(B[J - 1]))
        Row[J] = std::min(Row[J], BeforeLast[J - 2] + 1);
    }
    // The rows rotate without copying: Last now holds the row just filled, and Row holds the
    // oldest one, which the next round overwrites. The result is therefore read from Last, also
    // when A is empty.
    std::swap(BeforeLast, Last);
    std::swap(Last, Row);
  }
  return Last[B.size()];
}

// A name of three characters with two slips is another name, not a typing error.
static size_t MostEdits(size_t Length) { return Length <= 3 ? 1 : Length <= 6 ? 2 : 3; }

std::vector<std::string> NearestNames(std::string_view Unknown, size_t Limit) {
  std::vector<std::string> Nearest;
  // MostEdits allows one edit even at length 0, so an empty text would otherwise match every name
  // of one character.
  if (Unknown.empty())
    return Nearest;
  struct TCandidate {
    size_t Distance;
    std::string Name;
  };
  std::vector<TCandidate> Candidates;
  std::vector<TNameRow> Rows = ListNames();
  for (size_t I = 0; I < Rows.size(); ++I) {
    const size_t Distance = NameDistance(Unknown, Rows[I].Name);
    if (Distance <= MostEdits(Unknown.size()))
      Candidates.push_back({Distance, std::move(Rows[I].Name)});
  }
  // The sort is stable, so names at the same distance stay in ListNames order and the cut at Limit
  // is predictable.
  std::stable_sort(
      Candidates.begin(), Candidates.end(),
      [](const TCandidate &L, const TCandidate &R) { return L.Distance < R.Distance; });
  for (size_t I = 0; I < Candidates.size() && I < Limit; ++I)
    Nearest.push_back(std::move(Candidates[I].Name));
  return Nearest;
}

} // namespace zelmora
