// The json format: one JSON object per formula, on one line.
#include "render/Formats.h"

#include "language/ITParser.h"
#include "language/ItpUtils.h"

#include <nlohmann/json.hpp>

namespace zelmora {

namespace {

using TJson = nlohmann::ordered_json;

// The core's texts are Windows-1251 bytes, not UTF-8. Each byte becomes the code point of the
// same value, so that the JSON writer, escaping everything above 127, writes \u00XX of the byte.
std::string BytesAsCodePoints(std::string_view Bytes) {
  std::string Utf8;
  Utf8.reserve(Bytes.size());
  for (const char C : Bytes) {
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x80) {
      Utf8 += C;
    } else {
      Utf8 += static_cast<char>(0xC0 | (Byte >> 6));
      Utf8 += static_cast<char>(0x80 | (Byte & 0x3F));
    }
  }
  return Utf8;
}

TJson TokenJson(const TToken &Token) {
  return TJson{{"text", BytesAsCodePoints(Token.Text.View())},
               {"pos", Token.Pos},
               {"kind", std::string(TokenKindName(Token.Kind))},
               {"arg", Token.Arg}};
}

TJson TokensJson(const TExprParser &Parser) {
  TJson Tokens = TJson::array();
  for (int32_t I = 1; I <= Parser.TokenCount && I <= MaxItems; ++I)
    Tokens.push_back(TokenJson(Parser.Tokens[I]));
  return Tokens;
}

// Up to and including the end item; null unless the translation ended without a fatal status.
TJson PostfixJson(const TExprParser &Parser) {
  if (Parser.IsFatal())
    return nullptr;
  TJson Postfix = TJson::array();
  for (int32_t I = 1; I <= MaxItems; ++I) {
    Postfix.push_back(TokenJson(Parser.Postfix[I]));
    if (Parser.Postfix[I].Kind == tkEnd)
      break;
  }
  return Postfix;
}

} // namespace

void WriteJson(const TFormulaResult &Result, std::ostream &Out) {
  const TExprParser &Parser = Result.Parser;
  TJson Json;
  Json["text"] = BytesAsCodePoints(Result.Text);
  Json["normalized"] = BytesAsCodePoints(NormalizeFormula(Result.Text));
  Json["status"] = Parser.Status;
  Json["message"] = std::string(Parser.StatusMessage());
  Json["fatal"] = Parser.IsFatal();
  Json["errorPos"] = Parser.ErrorPos;
  Json["tokens"] = TokensJson(Parser);
  Json["postfix"] = PostfixJson(Parser);
  Json["tree"] = nullptr; // no element tree is built here
  Out << Json.dump(-1, ' ', /*ensure_ascii=*/true) << '\n';
}

} // namespace zelmora
