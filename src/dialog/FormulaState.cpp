// One change of the formula edit's text: converted, translated and its faults found, once.
#include "FormulaState.h"

#include "FaultHint.h"

#include "language/CyrillicHint.h"
#include "language/Faults.h"
#include "platform/qt/CodePage.h"

#include <algorithm>
#include <span>

namespace zelmora {

TTranslation TFormulaState::Translation() const { return TranslationOf(Parser); }

QString TFormulaFault::Text() const {
  return Message.isEmpty() ? FromCodePage(StatusMessageOf(Status)) : Message;
}

QString TFormulaState::Message() const {
  return Faults.empty() ? FromCodePage(StatusMessageOf(stOk)) : Faults.front().Text();
}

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

// A character outside the code page stays whole on either side of a marker.
static qsizetype MarkerAt(const TFormulaState &State, size_t Offset) {
  return static_cast<qsizetype>(InsideCharacter(State.Typed, Offset) ? Offset + 1 : Offset);
}

// The fault's help as the hint's line: for an illegal symbol, what a Cyrillic letter at the
// start of \p Marked probably meant; else the names meant or the count (FaultHintLine).
static QString HintLineOf(const TFormulaState &State, const TFormulaFault &Fault,
                          const TDialogTranslator &Texts) {
  if (Fault.Status == stIllegalSymbol && Fault.Marked)
    return QString::fromStdString(CyrillicHint(State.Bytes, Fault.Marked->Begin));
  return FaultHintLine(Fault.Help, Texts);
}

// The status line's fault: the capacity's, after the last character that fits, or the
// translator's at its ErrorPos, with the help for statuses 6 and 14.
static TFormulaFault FirstFault(const TFormulaState &State, size_t Capacity,
                                const TDialogTranslator &Texts, const std::vector<TFault> &Faults) {
  TFormulaFault Fault;
  if (State.TooLong) {
    Fault.Status = stTooLong;
    Fault.Fatal = true;
    Fault.MarkerAt = MarkerAt(State, Capacity);
    Fault.Marked = State.WholeCharacters({Capacity - std::min<size_t>(Capacity, 1), Capacity});
    return Fault;
  }
  const TExprParser &Parser = State.Parser;
  Fault.Status = Parser.Status;
  Fault.Fatal = Parser.IsFatal();
  if (Parser.ErrorPos != 0) {
    Fault.MarkerAt = MarkerAt(State, MarkerOffset(State.Bytes, Parser.ErrorPos));
    Fault.Marked = State.WholeCharacters(TypedRange(State.Bytes, Parser.ErrorPos, Parser.ErrorPos));
  }
  if (const TFault *Named = FirstFaultOf(Parser.Status, Faults)) {
    Fault.Help = Named->Help;
    Fault.Name = Named->Span;
  }
  Fault.HintLine = HintLineOf(State, Fault, Texts);
  return Fault;
}

// Why a text translated without a message and not empty does not compile against \p Bindings;
// none when it compiles or is another text.
static std::optional<TCompileError> CompileErrorOf(const TFormulaState &State,
                                                   const TBindings &Bindings) {
  const TExprParser &Parser = State.Parser;
  if (State.TooLong || Parser.Status != stOk || Parser.Postfix[1].Kind == tkEnd)
    return std::nullopt;
  TCompileResult Compiled =
      Compile(std::span<const TPostfixItem>(Parser.Postfix).subspan(1), Bindings);
  if (Compiled.Ok())
    return std::nullopt;
  return std::move(Compiled.Error);
}

// The token at the item the compiler names: the typed characters its fault is about, as a
// translator's fault is about its token; the item's position alone where no token holds it.
static TTextSpan CompileSpanOf(const TFormulaState &State, const TCompileError &Error) {
  const int32_t Index = State.Tokens.IndexAt(Error.Pos);
  return Index < 0 ? TTextSpan{Error.Pos, Error.Pos} : SpanOf(State.Tokens.Token(Index));
}

// The compiler's fault: its message and, where it names an item, the marker after the item's
// last character, as a translator's marker follows the token at fault.
static TFormulaFault CompileFault(const TFormulaState &State, const TCompileError &Error) {
  TFormulaFault Fault;
  Fault.Message = FromCodePage(Error.Message);
  if (Error.Pos != 0) {
    const auto Last = static_cast<size_t>(CompileSpanOf(State, Error).Last);
    Fault.MarkerAt = MarkerAt(State, MarkerOffset(State.Bytes, Last));
    Fault.Marked = State.WholeCharacters(TypedRange(State.Bytes, Last, Last));
  }
  return Fault;
}

// \p Fault at its own place: its marker after Pos, its span as the edit underlines it.
static TFormulaFault PlacedFault(const TFormulaState &State, const TFault &Fault,
                                 const TDialogTranslator &Texts) {
  TFormulaFault Placed;
  Placed.Status = Fault.Status;
  Placed.Fatal = IsFatalStatus(Fault.Status);
  Placed.MarkerAt = MarkerAt(State, MarkerOffset(State.Bytes, static_cast<size_t>(Fault.Pos)));
  Placed.Marked = Fault.Span.Empty() ? TTypedRange{static_cast<size_t>(*Placed.MarkerAt),
                                                   static_cast<size_t>(*Placed.MarkerAt)}
                                     : State.TypedRangeOf(Fault.Span.First, Fault.Span.Last);
  Placed.Help = Fault.Help;
  Placed.Name =
      Fault.Status == stUnknownName || Fault.Status == stWrongArgCount ? Fault.Span : TTextSpan{};
  Placed.HintLine = HintLineOf(State, Placed, Texts);
  return Placed;
}

// Each fault of the translation at its own place, the capacity's among them in order, or the
// compiler's where it names an item.
static void PlaceFaults(TFormulaState &State, const std::vector<TFault> &Faults,
                        const TDialogTranslator &Texts) {
  for (const TFault &Fault : Faults)
    State.Placed.push_back(PlacedFault(State, Fault, Texts));
  // A text the compiler refuses was translated without a fault: its own, the status line's, is
  // the only one, underlined on the whole token of the item it names.
  if (const std::optional<TCompileError> &Error = State.CompileError; Error && Error->Pos != 0) {
    const TTextSpan Span = CompileSpanOf(State, *Error);
    TFormulaFault &Placed = State.Placed.emplace_back(State.Faults.front());
    Placed.Marked = State.TypedRangeOf(Span.First, Span.Last);
  }
  if (!State.TooLong)
    return;
  const TFormulaFault &Capacity = State.Faults.front(); // as the status line has it
  const auto After =
      std::find_if(State.Placed.begin(), State.Placed.end(),
                   [&](const TFormulaFault &Fault) { return Fault.MarkerAt > Capacity.MarkerAt; });
  State.Placed.insert(After, Capacity);
}

// The completed text's own unknown name or wrong call, at its place in the typed text.
static void SetCompletedName(TFormulaState &State) {
  const TExprParser &Completed = *State.Completion->Translation;
  const std::vector<TFault> NameFaults = NameFaultsOf(Completed);
  if (const TFault *Named = FirstFaultOf(Completed.Status, NameFaults))
    State.CompletedName = {TypedPosOf(*State.Completion, Named->Span.First),
                           TypedPosOf(*State.Completion, Named->Span.Last + 1) - 1};
}

std::unique_ptr<const TFormulaState> MakeFormulaState(const QString &Typed, int32_t Capacity,
                                                      const TDialogTranslator &Texts,
                                                      const TBindings *Bindings) {
  auto State = std::make_unique<TFormulaState>();
  State->Typed = Typed;
  State->Bytes = ToCodePage(Typed);
  TranslateFormula(State->Parser, State->Bytes);
  State->Completion = CompleteText(State->Bytes, State->Parser);
  if (!State->Parser.IsFatal() || State->Completion)
    State->Tokens = TTokenMap(State->Parser);
  if (State->Completion)
    SetCompletedName(*State);
  const auto Takes = static_cast<size_t>(std::max(Capacity, 0));
  State->TooLong = State->Bytes.size() > Takes;
  const std::vector<TFault> Faults = FaultsOf(State->Parser, State->Bytes);
  if (Bindings != nullptr)
    State->CompileError = CompileErrorOf(*State, *Bindings);
  if (State->TooLong || State->Parser.Status != stOk)
    State->Faults.push_back(FirstFault(*State, Takes, Texts, Faults));
  else if (State->CompileError)
    State->Faults.push_back(CompileFault(*State, *State->CompileError));
  PlaceFaults(*State, Faults, Texts);
  return State;
}

} // namespace zelmora
