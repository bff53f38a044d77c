// The faults of a translation, found in the tokens, the postfix and the fatal status' own
// position that the translator left.
#include "language/Faults.h"

#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/NameList.h"
#include "language/TokenMap.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace zelmora {

namespace {

// Scan leaves an unknown name a tkName token, where a known one has an entry and a placeholder
// stands for any operand; a name too long to read keeps no text, and is the fatal status' fault
// alone.
void AddUnknownNames(const TExprParser &Parser, std::vector<TFault> &Faults) {
  for (int32_t I = 1; I <= Parser.TokenCount && I <= MaxItems; ++I) {
    const TToken &Token = Parser.Tokens[I];
    if (Token.Kind != tkName || Token.Text.Size() == 0 || Token.Text == PlaceholderText ||
        IsKnownName(Token.Text.View()))
      continue;
    const TTextSpan Span = SpanOf(Token);
    Faults.push_back(
        {stUnknownName, Span.Last, Span, {Token.Text.Str(), NearestNames(Token.Text.View()), -1}});
  }
}

// The token at hand when Translate closed the level of the name at \p Index: the ")" of its
// list, else the token after it (an operator, ")" or ","). A name at the end closes in the
// final steps, which give no position: then its last character.
int32_t ClosingPos(const TTokenMap &Tokens, int32_t Index, const TTextSpan &Name) {
  const int32_t Next = Index + 1;
  if (Index < 0 || Next >= Tokens.Count() || Tokens.Token(Next).Kind == tkEnd)
    return Name.Last;
  if (!Tokens.Is(Next, "("))
    return Tokens.Token(Next).Pos;
  const int32_t Close = Tokens.Partner(Next);
  return Close >= 0 ? Tokens.Token(Close).Pos : Name.Last;
}

// Translate writes the counted arguments into each name's postfix item; the table holds the
// count the name takes, and ArgAnyCount takes any.
void AddWrongCalls(const TExprParser &Parser, std::vector<TFault> &Faults) {
  if (Parser.IsFatal())
    return;                        // no postfix
  std::optional<TTokenMap> Tokens; // made at the first wrong call
  for (int32_t I = 1; I <= MaxItems && Parser.Postfix[I].Kind != tkEnd; ++I) {
    const TPostfixItem &Item = Parser.Postfix[I];
    if (Item.Kind != tkName)
      continue;
    const uint8_t Takes = NameArgCount(Item.Text.View());
    if (Takes == ArgAnyCount || Takes == Item.Arg)
      continue;
    if (!Tokens)
      Tokens.emplace(Parser);
    const TTextSpan Span = SpanOf(Item);
    Faults.push_back({stWrongArgCount,
                      ClosingPos(*Tokens, Tokens->IndexAt(Item.Pos), Span),
                      Span,
                      {Item.Text.Str(), {}, Takes}});
  }
}

// The fatal status at FatalPos, on the stored token there or, where no token was read (an
// illegal symbol, what follows a number, a name too long), on that character alone.
TFault FatalFault(const TExprParser &Parser, std::string_view Text) {
  // A text over the longest one Scan takes was not normalised: its positions all lie inside.
  const size_t Length = TranslatedLength(Text);
  TFault Fault{Parser.Status, Parser.FatalPos, {}, {}};
  if (Fault.Pos == 0) // status 11 at the end of the output
    Fault.Pos = static_cast<int32_t>(Length) + 1;
  for (int32_t I = 1; I <= Parser.TokenCount && I <= MaxItems; ++I)
    if (SpanOf(Parser.Tokens[I]).Holds(Fault.Pos))
      Fault.Span = SpanOf(Parser.Tokens[I]);
  if (Fault.Span.Empty() && static_cast<size_t>(Fault.Pos) <= Length)
    Fault.Span = {Fault.Pos, Fault.Pos};
  return Fault;
}

} // namespace

std::vector<TFault> NameFaultsOf(const TExprParser &Parser) {
  std::vector<TFault> Faults;
  AddUnknownNames(Parser, Faults);
  AddWrongCalls(Parser, Faults);
  std::sort(Faults.begin(), Faults.end(), [](const TFault &A, const TFault &B) {
    return std::tie(A.Pos, A.Span.First) < std::tie(B.Pos, B.Span.First);
  });
  return Faults;
}

std::vector<TFault> FaultsOf(const TExprParser &Parser, std::string_view Text) {
  std::vector<TFault> Faults = NameFaultsOf(Parser);
  if (!Parser.IsFatal())
    return Faults;
  TFault Fatal = FatalFault(Parser, Text);
  // After the name faults at its position and before those after it.
  const auto Place = std::find_if(Faults.begin(), Faults.end(),
                                  [&](const TFault &Fault) { return Fault.Pos > Fatal.Pos; });
  Faults.insert(Place, std::move(Fatal));
  return Faults;
}

const TFault *FirstFaultOf(int32_t Status, const std::vector<TFault> &Faults) {
  if (Status != stUnknownName && Status != stWrongArgCount)
    return nullptr;
  const TFault *First = nullptr;
  for (const TFault &Fault : Faults)
    if (Fault.Status == Status && (First == nullptr || Fault.Span.First < First->Span.First))
      First = &Fault;
  return First;
}

TFaultHelp FaultHelpOf(int32_t Status, const std::vector<TFault> &Faults) {
  const TFault *First = FirstFaultOf(Status, Faults);
  return First != nullptr ? First->Help : TFaultHelp{};
}

} // namespace zelmora
