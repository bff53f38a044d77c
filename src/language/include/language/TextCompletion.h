// The completion of an unfinished formula text for drawing: the placeholders and the closing
// parentheses that make a text whose translation ended in 'Expected: ")"' or 'Expected: operand'
// translate, so that the dialog can draw what is typed before it is finished.
//
// The completed text is for drawing only: a host's translation, OK and Copy never see it.
#ifndef ZELMORA_LANGUAGE_TEXTCOMPLETION_H
#define ZELMORA_LANGUAGE_TEXTCOMPLETION_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

class TExprParser;

/// What a completion adds.
enum TAddedKind : uint8_t {
  adOperand, ///< A placeholder for a missing operand.
  adClose,   ///< A ")" after the text.
};

/// One addition of a completion.
struct TAddition {
  /// The 1-based position of the normalised text before which it stands; one past the text for
  /// what comes after it.
  uint8_t Pos = 0;
  /// Its own position in the completed text.
  uint8_t At = 0;
  TAddedKind What = adOperand;
  bool operator==(const TAddition &) const = default;
};

/// Ends a translator held by pointer as its owner ends one: Done, then free. Any thread.
struct TTranslatorDone {
  void operator()(TExprParser *Parser) const;
};

/// A text completed for drawing.
struct TTextCompletion {
  /// The normalised text with the additions: PlaceholderChar for each missing operand.
  std::string Text;
  /// The additions in text order.
  std::vector<TAddition> Added;
  /// The translation of Text, placeholders read as names (TranslateCompletion): the last step's,
  /// kept so that the drawing and the completed text's own faults are read without translating
  /// the text again. Never nil in a completion CompleteText gave; read only.
  std::unique_ptr<TExprParser, TTranslatorDone> Translation;
};

/// The completion of \p Text, whose translation \p Translation holds (Scan, and Translate
/// unless Scan's status was fatal). While the status is 2, a ")" is added after the text;
/// while it is 4, a placeholder before the token at fault (after the text when the fault is at
/// its end); each step translated again, and the last translation kept as Translation. Nothing
/// (nullopt) unless the status is 2 or 4, nor when a step mends nothing (the same token fails
/// again), a limit of the translator is reached, any other fatal status comes, or the text holds
/// PlaceholderChar itself.
/// Allocates; any thread, with the name tables loaded and left alone meanwhile.
[[nodiscard]] std::optional<TTextCompletion> CompleteText(std::string_view Text,
                                                          const TExprParser &Translation);

/// The translation of \p Completion's text, placeholders read as names: into \p Parser, which
/// keeps reading placeholders afterwards. Any thread, as CompleteText.
void TranslateCompletion(TExprParser &Parser, const TTextCompletion &Completion);

/// The position in the normalised text of the character at \p At of \p Completion's text; for
/// an added one, the position before which it stands. Any thread.
[[nodiscard]] int32_t TypedPosOf(const TTextCompletion &Completion, int32_t At);

} // namespace zelmora

#endif
