// The builder fuzz target: any bytes decoded as an array of postfix items.
#include "FuzzTargets.h"

#include "TreeChecks.h"

#include "typeset/FormulaLayout.h"

#include <algorithm>
#include <vector>

namespace zelmora {

namespace {

/// Each item is four bytes (kind, argument, position, text length) and then its text. A kind
/// byte below 128 picks one of the six kinds, so that most items mean something to the
/// builder; from 128 up it is taken as it stands, a kind that no translator makes. A text
/// length runs to 11, one more than a token holds. The array ends where the bytes do, with or
/// without an end item.
std::vector<TPostfixItem> DecodeItems(std::span<const uint8_t> Data) {
  constexpr size_t HeaderSize = 4;
  std::vector<TPostfixItem> Items;
  while (Data.size() >= HeaderSize) {
    TPostfixItem Item;
    Item.Kind = static_cast<TTokenKind>(Data[0] < 128 ? Data[0] % (tkCallEnd + 1) : Data[0]);
    Item.Arg = Data[1];
    Item.Pos = Data[2];
    const size_t Length = std::min<size_t>(Data[3] % 12, Data.size() - HeaderSize);
    Item.Text.Assign({reinterpret_cast<const char *>(Data.data() + HeaderSize), Length});
    Items.push_back(Item);
    Data = Data.subspan(HeaderSize + Length);
  }
  return Items;
}

} // namespace

void FuzzBuilder(std::span<const uint8_t> Data) {
  const std::vector<TPostfixItem> Items = DecodeItems(Data);
  CheckTreesOfPostfix(Items, [&](TFormulaLayout &Layout) { Layout.Build(Items); });
}

} // namespace zelmora
