// The whole pipeline on one formula, with the translator's invariants and the tree's.
#include "FormulaCheck.h"

#include "PostfixCheck.h"
#include "Require.h"
#include "TreeChecks.h"

#include "language/Faults.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/TextCompletion.h"
#include "typeset/FormulaLayout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelmora {

namespace {

/// Fills every slot of \p Parser's arrays with one junk item, as a parser reused after another
/// formula holds them: a slot that a translation reads before it writes it then shows.
void FillWithJunk(TExprParser &Parser) {
  TToken Junk;
  Junk.Text.Assign("JUNK");
  Junk.Pos = 99;
  Junk.Kind = tkNumber;
  Junk.Arg = 7;
  Parser.Tokens.fill(Junk);
  Parser.Postfix.fill(Junk);
}

bool SameItem(const TToken &A, const TToken &B) {
  return A.Text == B.Text && A.Pos == B.Pos && A.Kind == B.Kind && A.Arg == B.Arg;
}

/// The status, the stored tokens and, with \p WithPostfix, the postfix up to its end item.
void RequireSameResult(const TExprParser &Fresh, const TExprParser &Reused, bool WithPostfix) {
  constexpr std::string_view Differs = "a reused parser translates otherwise than a fresh one";
  Require(Fresh.Status == Reused.Status && Fresh.ErrorPos == Reused.ErrorPos &&
              Fresh.TokenCount == Reused.TokenCount,
          Differs, "status, position or token count");
  for (int32_t I = 1; I <= std::min(Fresh.TokenCount, MaxItems); ++I)
    Require(SameItem(Fresh.Tokens[I], Reused.Tokens[I]), Differs, "tokens");
  if (!WithPostfix)
    return;
  for (int32_t I = 1; I <= MaxItems; ++I) {
    Require(SameItem(Fresh.Postfix[I], Reused.Postfix[I]), Differs, "postfix");
    if (Fresh.Postfix[I].Kind == tkEnd)
      break;
  }
}

/// The completion of an unfinished \p Formula, whose translation \p Parser holds: only for
/// statuses 2 and 4, translating without a fatal status as the translation it keeps, its additions
/// in text order at most one past the text, and its trees as sound as any other's.
void CheckCompletion(std::string_view Formula, const TExprParser &Parser, size_t EndPos) {
  const std::optional<TTextCompletion> Completion = CompleteText(Formula, Parser);
  if (!Completion)
    return;
  Require(Parser.Status == stExpectedClose || Parser.Status == stExpectedOperand,
          "a completion of a text that is not unfinished");
  for (size_t I = 0; I < Completion->Added.size(); ++I)
    Require(Completion->Added[I].Pos <= EndPos &&
                (I == 0 || Completion->Added[I - 1].Pos <= Completion->Added[I].Pos),
            "an addition outside the text or out of order");
  TExprParser Completed;
  TranslateCompletion(Completed, *Completion);
  Require(!Completed.IsFatal(), "a completed text that does not translate");
  // The translation it keeps, which the drawing is built from, is the completed text's own.
  RequireSameResult(Completed, *Completion->Translation, true);
  CheckTreesOfPostfix(std::span(Completed.Postfix).subspan(1), [&](TFormulaLayout &Layout) {
    Layout.Build(*Completion);
    CheckSpans(Layout.Root(), static_cast<int32_t>(EndPos) - 1, true);
  });
}

/// The faults: in the order of their positions, each within the text or at the place after
/// it, a span within the text that ends at or before the marker's place for a name's fault,
/// and one fatal fault, the status's, exactly while the status is fatal.
void CheckFaults(const TExprParser &Parser, std::string_view Formula, size_t EndPos) {
  const std::vector<TFault> Faults = FaultsOf(Parser, Formula);
  // A text too long to normalise is refused at 255, inside it.
  const size_t Length =
      Formula.size() > MaxTextLength ? Formula.size() : NormalizeFormula(Formula).size();
  int32_t Previous = 0;
  int32_t Fatal = 0;
  for (const TFault &Fault : Faults) {
    Require(Fault.Pos >= Previous, "faults out of the order of their positions");
    Require(Fault.Pos >= 1 && static_cast<size_t>(Fault.Pos) <= EndPos,
            "a fault outside the text and the place after it");
    Require(Fault.Span.Empty() || (Fault.Span.First <= Fault.Span.Last &&
                                   static_cast<size_t>(Fault.Span.Last) <= Length),
            "a fault's span outside the text");
    if (IsFatalStatus(Fault.Status)) {
      ++Fatal;
      Require(Fault.Status == Parser.Status, "a fatal fault other than the status");
    } else {
      Require(!Fault.Span.Empty() && Fault.Span.Last <= Fault.Pos,
              "a name's fault after its marker");
    }
    Previous = Fault.Pos;
  }
  Require(Fatal == (Parser.IsFatal() ? 1 : 0), "not one fatal fault for a fatal status");
  Require(Parser.Status == stOk || !Faults.empty(), "a message without a fault");
}

} // namespace

void CheckFormula(std::string_view Formula) {
  // A text too long to normalise is refused at position 255.
  const size_t EndPos =
      Formula.size() > MaxTextLength ? MaxTextLength : NormalizeFormula(Formula).size() + 1;
  TExprParser Parser;
  const auto CheckStatus = [&] {
    Require(Parser.Status >= 0 && Parser.Status <= 14, "Status outside 0 to 14");
    Require(Parser.ErrorPos <= EndPos, "ErrorPos beyond the place after the text");
    Require(Parser.Status != 0 || Parser.ErrorPos == 0, "ErrorPos without a message");
    Require(Parser.IsFatal() || Parser.FatalPos == 0, "FatalPos without a fatal status");
    Require(Parser.FatalPos <= EndPos, "FatalPos beyond the place after the text");
    Require(!Parser.IsFatal() || Parser.FatalPos != 0 || Parser.Status == stTooManyItems,
            "a fatal status without its position");
  };
  TExprParser Reused;
  FillWithJunk(Reused);
  Parser.Scan(Formula);
  Reused.Scan(Formula);
  CheckStatus();
  if (Parser.IsFatal()) {
    RequireSameResult(Parser, Reused, false);
    CheckFaults(Parser, Formula, EndPos);
    return CheckCompletion(Formula, Parser, EndPos);
  }
  Parser.Translate();
  Reused.Translate();
  CheckStatus();
  RequireSameResult(Parser, Reused, !Parser.IsFatal());
  CheckFaults(Parser, Formula, EndPos);
  if (Parser.IsFatal())
    return CheckCompletion(Formula, Parser, EndPos);
  const std::span<const TPostfixItem> Items = std::span(Parser.Postfix).subspan(1);
  const std::string_view Wrong = CheckPostfix(Items);
  Require(Wrong.empty(), "postfix fails the stack check", Wrong);

  CheckTreesOfPostfix(Items, [&](TFormulaLayout &Layout) {
    Layout.Build(Parser);
    CheckSpans(Layout.Root(), static_cast<int32_t>(EndPos) - 1);
  });
}

} // namespace zelmora
