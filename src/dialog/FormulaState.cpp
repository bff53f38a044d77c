// One change of the formula edit's text: converted, translated and its faults found, once.
#include "FormulaState.h"

#include "FaultHint.h"

#include "language/Faults.h"
#include "platform/qt/CodePage.h"

#include <algorithm>

namespace zelmora {

TTranslation TFormulaState::Translation() const { return TranslationOf(Parser); }

size_t TFormulaState::NormalizedPos(size_t Count) const {
  return zelmora::NormalizedPos(Bytes, Count);
}

// An offset inside a character outside the basic plane: between its two UTF-16 units.
static bool InsideCharacter(const QString &Text, size_t Offset) {
  return Offset > 0 && Offset < static_cast<size_t>(Text.size()) &&
         Text[static_cast<qsizetype>(Offset) - 1].isHighSurrogate();
}

TTypedRange TFormulaState::WholeCharacters(TTypedRange Range) const {
  if (InsideCharacter(Typed, Range.Begin))
    --Range.Begin;
  if (InsideCharacter(Typed, Range.End))
    ++Range.End;
  return Range;
}

TTypedRange TFormulaState::TypedRangeOf(int32_t First, int32_t Last) const {
  return WholeCharacters(TypedRange(Bytes, static_cast<size_t>(std::max(First, 1)),
                                    static_cast<size_t>(std::max(Last, 1))));
}

// The status line's fault: the capacity's, after the last character that fits, or the
// translator's at its ErrorPos, with the help for statuses 6 and 14.
static TFormulaFault FirstFault(const TFormulaState &State, size_t Capacity) {
  TFormulaFault Fault;
  // A character outside the code page stays whole on either side of the marker.
  const auto MarkerAt = [&State](size_t Offset) {
    return static_cast<qsizetype>(InsideCharacter(State.Typed, Offset) ? Offset + 1 : Offset);
  };
  if (State.TooLong) {
    Fault.Status = stTooLong;
    Fault.MarkerAt = MarkerAt(Capacity);
    Fault.Marked = State.WholeCharacters({Capacity - std::min<size_t>(Capacity, 1), Capacity});
    return Fault;
  }
  const TExprParser &Parser = State.Parser;
  Fault.Status = Parser.Status;
  if (Parser.ErrorPos != 0) {
    Fault.MarkerAt = MarkerAt(MarkerOffset(State.Bytes, Parser.ErrorPos));
    Fault.Marked = State.WholeCharacters(TypedRange(State.Bytes, Parser.ErrorPos, Parser.ErrorPos));
  }
  if (Parser.Status == stUnknownName || Parser.Status == stWrongArgCount) {
    const std::vector<TFault> NameFaults = NameFaultsOf(Parser);
    if (const TFault *Named = FirstFaultOf(Parser.Status, NameFaults)) {
      Fault.Help = Named->Help;
      Fault.Name = Named->Span;
    }
  }
  Fault.HintLine = FaultHintLine(Fault.Help);
  return Fault;
}

std::unique_ptr<const TFormulaState> MakeFormulaState(const QString &Typed, int32_t Capacity) {
  auto State = std::make_unique<TFormulaState>();
  State->Typed = Typed;
  State->Bytes = ToCodePage(Typed);
  TranslateFormula(State->Parser, State->Bytes);
  if (!State->Parser.IsFatal())
    State->Tokens = TTokenMap(State->Parser);
  const auto Takes = static_cast<size_t>(std::max(Capacity, 0));
  State->TooLong = State->Bytes.size() > Takes;
  if (State->TooLong || State->Parser.Status != stOk)
    State->Faults.push_back(FirstFault(*State, Takes));
  return State;
}

} // namespace zelmora
