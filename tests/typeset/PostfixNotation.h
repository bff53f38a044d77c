// Hand-written postfix for the typesetting tests, in a compact notation.
//
// Items are separated by blanks: a number ("12"), a binary operator ("+", "/", "MOD"), a
// unary sign ("u-"), a name with its argument count ("SIN:1"; "X" for 0), a call end with its
// count (")1"), the end item ("END") and a raw kind byte ("#9").
#ifndef ZELMORA_TESTS_TYPESET_POSTFIXNOTATION_H
#define ZELMORA_TESTS_TYPESET_POSTFIXNOTATION_H

#include "language/ItpTypes.h"

#include <sstream>
#include <string>
#include <vector>

namespace zelmora {

inline TPostfixItem PostfixItem(TTokenKind Kind, std::string_view Text, int Arg = 0) {
  TPostfixItem Item;
  Item.Kind = Kind;
  Item.Text.Assign(Text);
  Item.Arg = static_cast<uint8_t>(Arg);
  return Item;
}

/// The items written in \p Notation, without an end item unless it says "END".
inline std::vector<TPostfixItem> ParsePostfix(const std::string &Notation) {
  std::vector<TPostfixItem> Items;
  std::istringstream In(Notation);
  std::string W;
  while (In >> W) {
    const char C = W[0];
    if (W == "END")
      Items.push_back(PostfixItem(tkEnd, ""));
    else if (C == '#')
      Items.push_back(PostfixItem(static_cast<TTokenKind>(std::stoi(W.substr(1))), "?"));
    else if (C == ')')
      Items.push_back(PostfixItem(tkCallEnd, "", std::stoi(W.substr(1))));
    else if (C >= '0' && C <= '9')
      Items.push_back(PostfixItem(tkNumber, W));
    else if (W.size() > 1 && C == 'u')
      Items.push_back(PostfixItem(tkOperator, W.substr(1), 1));
    else if (W == "+" || W == "-" || W == "*" || W == "/" || W == "MOD" || W == "XOR")
      Items.push_back(PostfixItem(tkOperator, W));
    else if (const auto Colon = W.find(':'); Colon != std::string::npos)
      Items.push_back(PostfixItem(tkName, W.substr(0, Colon), std::stoi(W.substr(Colon + 1))));
    else
      Items.push_back(PostfixItem(tkName, W));
  }
  return Items;
}

} // namespace zelmora

#endif
