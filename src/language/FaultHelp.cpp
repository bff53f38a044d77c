// The help for status 6 and 14, found in the tokens and the postfix the translator left.
#include "language/FaultHelp.h"

#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/NameList.h"

namespace zelmora {

// Scan leaves an unknown name a tkName token; a known one's entry exists.
static void FindUnknownName(const TExprParser &Parser, TFaultHelp &Help) {
  for (int32_t I = 1; I <= Parser.TokenCount && I <= MaxItems; ++I) {
    const TToken &Token = Parser.Tokens[I];
    if (Token.Kind == tkName && !IsKnownName(Token.Text.View())) {
      Help.Name = Token.Text.Str();
      Help.Suggestions = NearestNames(Help.Name);
      return;
    }
  }
}

// Translate writes the counted arguments into each name's postfix item; the table holds the
// count the name takes, and ArgAnyCount takes any.
static void FindWrongCall(const TExprParser &Parser, TFaultHelp &Help) {
  for (int32_t I = 1; I <= MaxItems && Parser.Postfix[I].Kind != tkEnd; ++I) {
    const TPostfixItem &Item = Parser.Postfix[I];
    if (Item.Kind != tkName)
      continue;
    const uint8_t Takes = NameArgCount(Item.Text.View());
    if (Takes != ArgAnyCount && Takes != Item.Arg) {
      Help.Name = Item.Text.Str();
      Help.ExpectedArgs = Takes;
      return;
    }
  }
}

TFaultHelp FaultHelpOf(const TExprParser &Parser) {
  TFaultHelp Help;
  if (Parser.Status == stUnknownName)
    FindUnknownName(Parser, Help);
  else if (Parser.Status == stWrongArgCount)
    FindWrongCall(Parser, Help);
  return Help;
}

} // namespace zelmora
