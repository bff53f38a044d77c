// The tokens of one translation, indexed by position in the normalised text, with their
// parentheses paired: what the element spans and the editor's marks are computed from.
#ifndef ZELMORA_LANGUAGE_TOKENMAP_H
#define ZELMORA_LANGUAGE_TOKENMAP_H

#include "language/ITParser.h"

#include <array>
#include <cstdint>
#include <span>

namespace zelmora {

/// A copy of a translation's tokens (the end token included), so that it outlives the
/// translator object; it allocates nothing. Indexes are 0-based; -1 means none.
class TTokenMap {
public:
  /// No tokens.
  TTokenMap() : TTokenMap(std::span<const TToken>()) {}
  /// \p Tokens in text order, the first token first; at most MaxItems are kept.
  explicit TTokenMap(std::span<const TToken> Tokens);
  /// Tokens[1 .. TokenCount] of \p Parser's last Scan.
  explicit TTokenMap(const TExprParser &Parser);

  [[nodiscard]] int32_t Count() const { return FCount; }
  /// The token at \p Index (0 .. Count - 1).
  [[nodiscard]] const TToken &Token(int32_t Index) const { return FTokens[Index]; }
  /// True when \p Index is a token whose text is \p Text.
  [[nodiscard]] bool Is(int32_t Index, std::string_view Text) const;
  /// The token whose text holds the 1-based position \p Pos; -1 for a blank or a position
  /// outside the text.
  [[nodiscard]] int32_t IndexAt(int32_t Pos) const;
  /// The parenthesis paired with the one at \p Index; -1 when it has no partner or \p Index
  /// is no parenthesis.
  [[nodiscard]] int32_t Partner(int32_t Index) const;

private:
  std::array<TToken, MaxItems> FTokens{};
  int32_t FCount = 0;
  /// Per position 0 .. 255 (a token position is a byte), the index of the token there, or -1.
  std::array<int8_t, 256> FIndexAt{};
  std::array<int8_t, MaxItems> FPartner{};
};

} // namespace zelmora

#endif
