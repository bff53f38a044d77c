// ReadToken: one token of a normalised formula text.
#include "language/ITParser.h"
#include "language/ItpUtils.h"

namespace zelmora {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsNumberPart(char C) { return IsDigit(C) || C == '.'; }

// The characters that may directly follow a number.
bool MayFollowNumber(char C) {
  switch (C) {
  case ' ':
  case '(':
  case ')':
  case '*':
  case '+':
  case ',':
  case '-':
  case '/':
    return true;
  default:
    return false;
  }
}

} // namespace

// token: blank* ( "+" | "-" | "*" | "/"            operator
//               | ("A".."Z" | "_") ("A".."Z" | "0".."9" | "_")*    name, at most 10
//               | "0".."9" ("0".."9" | ".")*          number, at most 10, then a delimiter
//               | "(" | ")" | ","                     bracket
//               | "?"                                 placeholder, read as a name when asked
//               | end of text )                       end
void TExprParser::ReadToken(TToken &Token, std::string_view Text, uint8_t &Position) {
  Text = Text.substr(0, MaxFormulaLength);
  const size_t Length = Text.size();
  // P is 1-based; the character at P is Text[P - 1].
  size_t P = Position == 0 ? 1 : Position;
  const auto Finish = [&] { Position = static_cast<uint8_t>(P); };

  Token = TToken{};
  while (P <= Length && Text[P - 1] == ' ')
    ++P;
  Token.Pos = static_cast<uint8_t>(P);
  if (P > Length)
    return Finish();

  const char C = Text[P - 1];
  const auto ReadRun = [&](TTokenKind Kind, bool (*IsPart)(char)) {
    Token.Kind = Kind;
    size_t End = P;
    while (End < Length && IsPart(Text[End]))
      ++End;
    const size_t RunLength = End - (P - 1);
    if (RunLength > MaxTokenText) {
      Status = stTooLong;
      ErrorPos = FatalPos = static_cast<uint8_t>(P);
      return false;
    }
    Token.Text.Assign(Text.substr(P - 1, RunLength));
    P += RunLength;
    return true;
  };

  if (C == '+' || C == '-' || C == '*' || C == '/') {
    Token.Kind = tkOperator;
    Token.Text.Assign(Text.substr(P - 1, 1));
    ++P;
  } else if (IsNameStart(C)) {
    ReadRun(tkName, IsNamePart);
  } else if (IsDigit(C)) {
    if (ReadRun(tkNumber, IsNumberPart) && P <= Length && !MayFollowNumber(Text[P - 1])) {
      Status = stBadTermination;
      ErrorPos = FatalPos = static_cast<uint8_t>(P);
    }
  } else if (C == PlaceholderChar && ReadsPlaceholders) {
    Token.Kind = tkName;
    Token.Text.Assign(PlaceholderText);
    ++P;
  } else if (C == '(' || C == ')' || C == ',') {
    Token.Kind = tkBracket;
    Token.Text.Assign(Text.substr(P - 1, 1));
    ++P;
  } else {
    Status = stIllegalSymbol;
    ErrorPos = FatalPos = static_cast<uint8_t>(P);
  }
  Finish();
}

} // namespace zelmora
