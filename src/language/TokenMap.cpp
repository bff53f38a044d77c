// The token map: positions to tokens, parentheses to their partners.
#include "language/TokenMap.h"

#include <algorithm>

namespace zelmora {

TTokenMap::TTokenMap(std::span<const TToken> Tokens) {
  // -1 stands for no token at a position, such as a blank, and for a token without a partner.
  FIndexAt.fill(-1);
  FPartner.fill(-1);
  FCount = static_cast<int32_t>(std::min<size_t>(Tokens.size(), MaxItems));
  // Each token opens at most one parenthesis and FCount is at most MaxItems, so Open cannot
  // overflow.
  std::array<int8_t, MaxItems> Open; // the "(" not closed yet, innermost last
  int32_t OpenCount = 0;
  for (int32_t I = 0; I < FCount; ++I) {
    const TToken &Token = FTokens[I] = Tokens[I];
    const auto Index = static_cast<int8_t>(I);
    for (size_t P = Token.Pos; P < Token.Pos + Token.Text.Size() && P < FIndexAt.size(); ++P)
      FIndexAt[P] = Index;
    if (Token.Kind != tkBracket)
      continue;
    if (Token.Text == "(") {
      Open[OpenCount++] = Index;
    } else if (Token.Text == ")" && OpenCount > 0) {
      // In "(A*(B)" the ")" at index 5 pairs with the "(" at 3, while the "(" at 0 keeps -1.
      const int8_t Partner = Open[--OpenCount];
      FPartner[I] = Partner;
      FPartner[Partner] = Index;
    }
  }
}

// The parser's tokens start at slot 1, so map index 0 is parser token 1.
TTokenMap::TTokenMap(const TExprParser &Parser)
    : TTokenMap(std::span<const TToken>(Parser.Tokens)
                    .subspan(1, static_cast<size_t>(std::clamp(Parser.TokenCount, 0, MaxItems)))) {}

// An index of -1 from IndexAt or Partner is accepted and gives false.
bool TTokenMap::Is(int32_t Index, std::string_view Text) const {
  return Index >= 0 && Index < FCount && FTokens[Index].Text == Text;
}

int32_t TTokenMap::IndexAt(int32_t Pos) const {
  return Pos >= 0 && Pos < static_cast<int32_t>(FIndexAt.size()) ? FIndexAt[Pos] : -1;
}

int32_t TTokenMap::Partner(int32_t Index) const {
  return Index >= 0 && Index < FCount ? FPartner[Index] : -1;
}

} // namespace zelmora
