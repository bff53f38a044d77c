// TFormulaState: what one change of the formula edit's text gives, made once by the form and
// read by every part of the dialog (the link, the Copy commands, the accessible texts,
// completion and the hint), so that none of them reads the edit or translates again.
#ifndef ZELMORA_DIALOG_FORMULASTATE_H
#define ZELMORA_DIALOG_FORMULASTATE_H

#include "eval/Compile.h"
#include "language/FaultHelp.h"
#include "language/ITParser.h"
#include "language/MarkerOffset.h"
#include "language/TextCompletion.h"
#include "language/TextSpan.h"
#include "language/TokenMap.h"
#include "language/Translation.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelmora {

class TDialogTranslator;

/// One fault of the text: what the status line tells and where its marker goes, or one of the
/// faults the edit marks in their own places.
///
/// The translator reports one fault (its status), the dialog one of its own (a caller's text
/// over the capacity), and with the host's bindings the compiler one of a text without a
/// message (CompileError); any of them is Faults[0]. Every fault of the translation in its own
/// place is in Placed, and the compiler's where it names an item.
struct TFormulaFault {
  /// The status it gives (stTooLong for the capacity; stOk for the compiler's fault).
  int32_t Status = stOk;
  /// The compiler's message for its fault; empty for the others, whose message is their
  /// status's.
  QString Message;
  /// Where the hint's marker goes: the typed characters before it; none for an empty hint
  /// (a status without a position).
  std::optional<qsizetype> MarkerAt;
  /// The typed characters the marker follows, as the edit underlines them: the character
  /// before the marker, or the empty range at the end of the text; never inside a character
  /// outside the code page. None where the marker is none.
  std::optional<TTypedRange> Marked;
  /// Statuses 6 and 14: the offending name, the names meant or the count it takes.
  TFaultHelp Help;
  /// Statuses 6 and 14: where that name stands in the normalised text (FirstFaultOf, the one
  /// rule that also gives Help, for the status line's fault); empty otherwise.
  TTextSpan Name;
  /// The status is fatal or the capacity's: its underline is red, the others' amber.
  bool Fatal = false;
  /// Help as the hint's second line (FaultHintLine); for an illegal Cyrillic letter, what it
  /// probably meant (CyrillicHint); empty when it has none.
  QString HintLine;

  /// What it says: its own message (the compiler's), else its status's.
  [[nodiscard]] QString Text() const;
};

/// The text of the edit after one change, translated once, with everything derived from it.
///
/// Made on the user-interface thread by MakeFormulaState and not changed afterwards; the form
/// owns the newest in one field, through which its parts read it, so that none of them holds an
/// older one. Positions follow the translator: 1-based in the normalised text, while offsets in
/// Typed are 0-based UTF-16 units, one per byte of Bytes. What a change gives besides (the
/// completed text drawn for an unfinished formula, every fault in its place) is added here as
/// fields beside these, made in MakeFormulaState, so that the parts keep reading one value.
struct TFormulaState {
  TFormulaState() = default;
  TFormulaState(const TFormulaState &) = delete;
  TFormulaState &operator=(const TFormulaState &) = delete;
  ~TFormulaState() { Parser.Done(); }

  QString Typed;     ///< The edit's text as typed.
  std::string Bytes; ///< Typed in Windows-1251, converted once: what was translated.
  /// The translation of Bytes (TranslateFormula): status, position, tokens and postfix.
  TExprParser Parser;
  /// Its tokens; with a completion, those typed before the fault; none for any other fatal
  /// status.
  TTokenMap Tokens;
  /// While the translation ends unfinished ('Expected: ")"' or 'Expected: operand'): the text
  /// completed for drawing (language/TextCompletion.h), whose tree the form draws instead of
  /// the kept one; none otherwise. OK, the status line, the hint and the faults never read it.
  std::optional<TTextCompletion> Completion;
  /// With a completion whose translation (its Translation) is 6 or 14, for an unknown name or a
  /// wrong call in what is typed: where that name stands in the normalised text (FirstFaultOf,
  /// as for Faults), the completed drawing's red element.
  TTextSpan CompletedName;
  bool TooLong = false; ///< Bytes is longer than the caller takes: OK cannot take it back.
  /// With the host's bindings: why the text, translated without a message and not empty, does
  /// not compile against them; none when it compiles, and always without bindings.
  std::optional<TCompileError> CompileError;
  /// The fault the status line tells of: empty when there is none, else one.
  std::vector<TFormulaFault> Faults;
  /// Every fault in its own place, in text order (FaultsOf, with the capacity's after the last
  /// character that fits; or the compiler's on the token of the item it names): what the edit
  /// underlines, F3 and Shift+F3 visit and the drawing marks. Marked is the typed range of the
  /// fault's span (empty at its marker when it has none), MarkerAt where its marker stands; empty
  /// when there is no fault.
  std::vector<TFormulaFault> Placed;

  /// The status the status line shows: the first fault's, or stOk.
  [[nodiscard]] int32_t Status() const { return Faults.empty() ? stOk : Faults.front().Status; }
  /// The status line's message: the first fault's own (the compiler's), else its status's
  /// (empty for stOk).
  [[nodiscard]] QString Message() const;
  /// The translation's status is fatal: no tree was built for this text.
  [[nodiscard]] bool Fatal() const { return Parser.IsFatal(); }
  /// The first fault, or nil.
  [[nodiscard]] const TFormulaFault *Fault() const {
    return Faults.empty() ? nullptr : &Faults.front();
  }
  /// The translation as a host keeps it (status, position, postfix up to its end item).
  [[nodiscard]] TTranslation Translation() const;

  /// The position in the normalised text of the typed character number \p Count (1-based).
  [[nodiscard]] size_t NormalizedPos(size_t Count) const;
  /// The typed characters that became the normalised characters \p First to \p Last
  /// (positions below 1 count as 1), widened to whole characters.
  [[nodiscard]] TTypedRange TypedRangeOf(int32_t First, int32_t Last) const;
  /// \p Range widened so that it starts and ends on whole characters of Typed.
  [[nodiscard]] TTypedRange WholeCharacters(TTypedRange Range) const;
};

/// The state of \p Typed, translated with the loaded name tables, for a caller that takes
/// \p Capacity characters back; the faults' help in the language of \p Texts; with \p Bindings,
/// unless nil, a translation without a message is compiled against them too. Main thread only
/// (the name tables are process-wide).
[[nodiscard]] std::unique_ptr<const TFormulaState>
MakeFormulaState(const QString &Typed, int32_t Capacity, const TDialogTranslator &Texts,
                 const TBindings *Bindings = nullptr);

} // namespace zelmora

#endif
