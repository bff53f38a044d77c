// Translate, the second pass: the stored tokens to postfix by operator priority, with every
// name's argument list marked and counted.
#include "language/ITParser.h"

namespace zelmora {

namespace {

// The deepest name level; level 0 belongs to no name.
constexpr int32_t MaxDepth = 20;

struct TNameLevel {
  uint8_t Registered = 0; ///< The count registered for the name, or ArgAnyCount.
  uint8_t Counted = 0;    ///< Arguments counted so far.
  uint8_t NameIndex = 0;  ///< Where the name's item stands in Postfix.
};

// The working state of one Translate. Every write into Postfix, the stack and the levels is
// guarded: after status 11 the steps of the token at hand that test nothing still run, and
// they may close a name and a level past the last item.
class TPostfixPass {
public:
  explicit TPostfixPass(TExprParser &Parser) : FParser(Parser) {}

  void Run();

private:
  TExprParser &FParser;
  int32_t FOut = 1; ///< The next free item of Postfix.
  TToken FStack[MaxStack + 1] = {};
  int32_t FTop = 1; ///< FStack[1] is the empty bottom entry, kind tkEnd and priority 0.
  TNameLevel FLevels[MaxDepth + 1] = {};
  int32_t FDepth = 0;
  bool FPending = false; ///< A name was output and no token has said yet whether a list follows.

  [[nodiscard]] bool Fatal() const { return FParser.IsFatal(); }
  [[nodiscard]] TToken &TopEntry() { return FStack[FTop]; }

  void AdvanceOutput();
  void Emit(const TToken &Item);
  void Push(const TToken &Token);
  void PopToOutput();
  void CloseLevel(uint8_t Count);
  void ClosePendingName();

  void OnOperator(const TToken &Token);
  void OnName(const TToken &Token);
  void OnOpen(TToken &Token);
  void OnClose();
  void OnComma();
  void Finish();
};

// The output index grows; at 60 or more the output is full (status 11).
void TPostfixPass::AdvanceOutput() {
  ++FOut;
  if (FOut >= MaxItems)
    FParser.Status = stTooManyItems;
}

void TPostfixPass::Emit(const TToken &Item) {
  if (FOut <= MaxItems)
    FParser.Postfix[FOut] = Item;
  AdvanceOutput();
}

// The stack is full when its top reaches its 20th entry (status 12).
void TPostfixPass::Push(const TToken &Token) {
  if (FTop < MaxStack)
    ++FTop;
  if (FTop >= MaxStack)
    FParser.Status = stStackOverflow;
  TopEntry() = Token;
}

// The bottom entry is never popped.
void TPostfixPass::PopToOutput() {
  if (FTop <= 1)
    return;
  Emit(TopEntry());
  --FTop;
}

// A call end with Count; the name's item gets the count; a count other than the registered one
// is status 14 unless the name takes any (ArgAnyCount).
void TPostfixPass::CloseLevel(uint8_t Count) {
  const TNameLevel &Level = FLevels[FDepth];
  if (FOut <= MaxItems) {
    TPostfixItem &CallEnd = FParser.Postfix[FOut];
    CallEnd = TPostfixItem{};
    CallEnd.Kind = tkCallEnd;
    CallEnd.Arg = Count;
  }
  if (Level.NameIndex >= 1 && Level.NameIndex <= MaxItems)
    FParser.Postfix[Level.NameIndex].Arg = Count;
  if (Level.Registered != ArgAnyCount && Level.Registered != Count)
    FParser.Status = stWrongArgCount;
  if (FDepth > 0)
    --FDepth;
  AdvanceOutput();
}

void TPostfixPass::ClosePendingName() {
  if (!FPending)
    return;
  CloseLevel(FLevels[FDepth].Counted);
  FPending = false;
}

// operator: pops every entry that binds at least as tightly, then is pushed; equal priorities
// group from the left. A sign pops nothing, since its operand is still to come.
void TPostfixPass::OnOperator(const TToken &Token) {
  ClosePendingName();
  if (Token.Arg == 0) {
    const uint8_t Priority = TExprParser::TokenPriority(Token);
    while (!Fatal() && FTop > 1 && Priority <= TExprParser::TokenPriority(TopEntry()))
      PopToOutput();
  }
  Push(Token);
}

// name: opens a level and is output; a "(" right after it opens its argument list.
void TPostfixPass::OnName(const TToken &Token) {
  if (FDepth < MaxDepth)
    ++FDepth;
  FLevels[FDepth] = TNameLevel{Token.Arg, 0, static_cast<uint8_t>(FOut <= MaxItems ? FOut : 0)};
  Emit(Token);
  FPending = true;
}

void TPostfixPass::OnOpen(TToken &Token) {
  Token.Arg = FPending ? 1 : 0;
  Push(Token);
  FPending = false;
}

// ")": pops down to its "("; when that opened a name's list, the list closes with one more
// argument than the commas counted.
void TPostfixPass::OnClose() {
  ClosePendingName();
  while (!Fatal() && FTop > 1 && TopEntry().Text != "(")
    PopToOutput();
  if (TopEntry().Arg != 0) {
    ++FLevels[FDepth].Counted;
    CloseLevel(FLevels[FDepth].Counted);
  }
  if (FTop > 1)
    --FTop;
  FPending = false;
}

// ",": only inside a name's argument list (status 3 otherwise); pops down to the list's "("
// and counts an argument for the innermost open name.
void TPostfixPass::OnComma() {
  ClosePendingName();
  if (FDepth == 0)
    FParser.Status = stIllegalSymbol;
  while (!Fatal() && FTop > 1 && TopEntry().Text != "(")
    PopToOutput();
  ++FLevels[FDepth].Counted;
  FPending = false;
}

// The end: the last name closes, the stack empties, the end item follows. Statuses raised here
// leave ErrorPos as it is.
void TPostfixPass::Finish() {
  ClosePendingName();
  while (!Fatal() && TopEntry().Kind != tkEnd && FTop > 1)
    PopToOutput();
  if (FOut <= MaxItems)
    FParser.Postfix[FOut] = TPostfixItem{};
}

void TPostfixPass::Run() {
  for (int32_t I = 1; I <= MaxItems && FParser.Tokens[I].Kind != tkEnd && !Fatal(); ++I) {
    TToken &Token = FParser.Tokens[I];
    switch (Token.Kind) {
    case tkNumber:
    case tkCallEnd:
      Emit(Token);
      break;
    case tkOperator:
      OnOperator(Token);
      break;
    case tkName:
      OnName(Token);
      break;
    case tkBracket:
      if (Token.Text == "(")
        OnOpen(Token);
      else if (Token.Text == ")")
        OnClose();
      else
        OnComma();
      break;
    case tkEnd:
      break;
    }
    if (FParser.Status != stOk && FParser.ErrorPos == 0)
      FParser.ErrorPos = Token.Pos;
    if (Fatal() && FParser.FatalPos == 0)
      FParser.FatalPos = Token.Pos;
  }
  if (!Fatal())
    Finish();
}

} // namespace

void TExprParser::Translate() {
  if (IsFatal())
    return;
  TPostfixPass(*this).Run();
}

} // namespace zelmora
