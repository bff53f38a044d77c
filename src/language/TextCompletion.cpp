// The completion of an unfinished text: one addition per step, each step translated again.
#include "language/TextCompletion.h"

#include "language/ITParser.h"
#include "language/ItpUtils.h"

#include <algorithm>

namespace zelmora {

namespace {

bool IsCompletable(int32_t Status) {
  return Status == stExpectedClose || Status == stExpectedOperand;
}

// One addition at \p At of the completed text: what stands at or after it moves on by one.
void Add(TTextCompletion &Completion, uint8_t At, TAddedKind What) {
  for (TAddition &A : Completion.Added)
    if (A.At >= At)
      ++A.At;
  Completion.Text.insert(Completion.Text.begin() + (At - 1),
                         What == adClose ? ')' : PlaceholderChar);
  Completion.Added.push_back({0, At, What});
}

} // namespace

// Scan stops at its first fatal status, so the token at fault is the last one it stored: a
// missing operand stands before it, a missing ")" before the end of the text. Every step adds
// one token, so the token limit (status 10) ends any run; a placeholder that leaves the same
// token at fault ends it sooner. A ")" always mends one open parenthesis. \p Parser translates
// each step; true when the last one is not fatal.
static bool Complete(TTextCompletion &Completion, const TExprParser &Translation,
                     TExprParser &Parser) {
  const TExprParser *Last = &Translation;
  while (IsCompletable(Last->Status)) {
    const int32_t Fault = Last->TokenCount;
    if (Last->Status == stExpectedClose)
      Add(Completion, static_cast<uint8_t>(Completion.Text.size() + 1), adClose);
    else
      Add(Completion, Last->Tokens[Fault].Pos, adOperand);
    if (Completion.Text.size() > MaxFormulaLength)
      return false;
    TranslateCompletion(Parser, Completion);
    Last = &Parser;
    if (Completion.Added.back().What == adOperand && Parser.Status == stExpectedOperand &&
        Parser.TokenCount <= Fault + 1)
      return false;
  }
  return !Last->IsFatal();
}

std::optional<TTextCompletion> CompleteText(std::string_view Text, const TExprParser &Translation) {
  if (!IsCompletable(Translation.Status))
    return std::nullopt;
  TTextCompletion Completion;
  Completion.Text = NormalizeFormula(Text);
  if (Completion.Text.find(PlaceholderChar) != std::string::npos)
    return std::nullopt; // a character of the text would be read as an addition
  Completion.Translation.reset(new TExprParser);
  if (!Complete(Completion, Translation, *Completion.Translation))
    return std::nullopt;
  std::sort(Completion.Added.begin(), Completion.Added.end(),
            [](const TAddition &A, const TAddition &B) { return A.At < B.At; });
  for (TAddition &A : Completion.Added)
    A.Pos = static_cast<uint8_t>(TypedPosOf(Completion, A.At));
  return Completion;
}

void TTranslatorDone::operator()(TExprParser *Parser) const {
  Parser->Done();
  delete Parser;
}

void TranslateCompletion(TExprParser &Parser, const TTextCompletion &Completion) {
  Parser.ReadsPlaceholders = true;
  TranslateFormula(Parser, Completion.Text);
}

int32_t TypedPosOf(const TTextCompletion &Completion, int32_t At) {
  const auto Before = std::count_if(Completion.Added.begin(), Completion.Added.end(),
                                    [At](const TAddition &A) { return A.At < At; });
  return At - static_cast<int32_t>(Before);
}

} // namespace zelmora
