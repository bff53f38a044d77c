// The translator object: status, messages, the fatal rule, token priority and token access.
#include "language/ITParser.h"

#include "language/ItpUtils.h"

namespace zelmora {

namespace {

// Indexed by status code; the texts are shown to the user as they stand.
constexpr std::string_view StatusMessages[] = {
    "",                                  // 0
    "Expected: \"(\"",                   // 1
    "Expected: \")\"",                   // 2
    "Illegal symbol",                    // 3
    "Expected: operand",                 // 4
    "Expected: operator",                // 5
    "Unknown identifier",                // 6
    "Expression incorrectly terminated", // 7
    "Expression is too long",            // 8
    "Incorrect type",                    // 9
    "Expression is too complex",         // 10
    "Too many functions in expression",  // 11
    "Stack overflow",                    // 12
    "Unknown error",                     // 13
    "Wrong number of arguments",         // 14
};

} // namespace

// A text over MaxTextLength gives its raw size, as Scan refuses such a text before normalising it.
// Otherwise the empty span makes NormalizeFormula count without writing: "a  +- b" (7 characters)
// becomes "A - B" and gives 5.
size_t TranslatedLength(std::string_view Text) {
  return Text.size() > MaxTextLength ? Text.size() : NormalizeFormula(Text, {});
}

std::string_view StatusMessageOf(int32_t Code) {
  if (Code < 0 || Code >= static_cast<int32_t>(std::size(StatusMessages)))
    return StatusMessages[stUnknownError];
  return StatusMessages[Code];
}

TExprParser::TExprParser() { ResetStatus(); }

TExprParser::~TExprParser() = default;

void TExprParser::Done() {}

// Position 0 means not set yet: Scan and Translate fill ErrorPos and FatalPos only while they are
// 0, so the first error keeps its place.
void TExprParser::ResetStatus() {
  Status = stOk;
  ErrorPos = 0;
  FatalPos = 0;
}

uint8_t TExprParser::TokenPriority(const TToken &Token) {
  if (Token.Kind == tkEnd)
    return prNone;
  // A nonzero Arg on "+" or "-" is the sign mark Scan sets.
  return OperatorPriority(Token.Text.View(), Token.Arg != 0);
}

// Tokens count from 1; an index outside 1 to MaxItems gives an empty token.
TToken TExprParser::GetToken(int32_t Index) const {
  if (Index < 1 || Index > MaxItems)
    return TToken{};
  return Tokens[Index];
}

void TranslateFormula(TExprParser &Parser, std::string_view Text) {
  Parser.Scan(Text);
  // Only a scan without a fatal status is sure to have stored the end token at which Translate
  // stops.
  if (!Parser.IsFatal())
    Parser.Translate();
}

} // namespace zelmora
