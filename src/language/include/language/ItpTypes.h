// Tokens and postfix items: one plain record shared by the tokenizer, the translator and the
// tree builder.
#ifndef ZELMORA_LANGUAGE_ITPTYPES_H
#define ZELMORA_LANGUAGE_ITPTYPES_H

#include "containers/ShortString.h"

#include <cstdint>
#include <string_view>

namespace zelmora {

/// Token kinds. The underlying byte may hold any value in postfix handed to the builder.
enum TTokenKind : uint8_t {
  tkEnd = 0,      ///< End of the text; the last postfix item.
  tkNumber = 1,   ///< '12.5': a digit, then digits and points.
  tkOperator = 2, ///< '+', '-', '*', '/', or an operator word such as 'MOD'.
  tkName = 3,     ///< 'SIN', 'X', '_A1': a capital or '_', then capitals, digits and '_'.
  tkBracket = 4,  ///< '(', ')' or ','.
  tkCallEnd = 5,  ///< Postfix only: the end of a name's argument list.
};

/// The kind's name: "end", "number", "operator", "name", "bracket", "callEnd"; "unknown" for a
/// byte outside the kinds.
[[nodiscard]] constexpr std::string_view TokenKindName(TTokenKind Kind) {
  switch (Kind) {
  case tkEnd:
    return "end";
  case tkNumber:
    return "number";
  case tkOperator:
    return "operator";
  case tkName:
    return "name";
  case tkBracket:
    return "bracket";
  case tkCallEnd:
    return "callEnd";
  }
  return "unknown";
}

/// The longest name or number text.
inline constexpr size_t MaxTokenText = 10;

/// The argument count of a name that takes any number of arguments: a configured count of 255.
/// Translate checks no count against it.
inline constexpr uint8_t ArgAnyCount = 255;
/// The argument count Scan gives a name that no table holds. It is ArgAnyCount, so that an
/// unknown name's status 6 is never joined by a 14 for its call.
inline constexpr uint8_t ArgUnknownName = ArgAnyCount;
/// The character that stands for a missing operand in a text completed for drawing, and the
/// text of its name token. No formula holds it: only a parser that reads placeholders takes it
/// for a name, every other one refuses it as an illegal symbol.
inline constexpr char PlaceholderChar = '?';
inline constexpr std::string_view PlaceholderText = "?";

/// One token as read from the normalised text, or one postfix item.
struct TToken {
  ShortString<MaxTokenText> Text; ///< The token's characters; empty for the end token.
  uint8_t Pos = 0;                ///< 1-based position of its first character.
  TTokenKind Kind = tkEnd;
  /// 1 on a sign, the argument count on a name or a call end, 1 on a '(' opening a list.
  uint8_t Arg = 0;
};

/// A postfix item is the same record as a token.
using TPostfixItem = TToken;

} // namespace zelmora

#endif
