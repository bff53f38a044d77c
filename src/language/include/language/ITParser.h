// The translator object TExprParser: status and messages, the tokenizer and the two passes
// that turn a formula text into postfix form.
//
// The translator never throws and never allocates: every problem is a status code with a
// position, and all its state lives in fixed arrays inside the object.
//
// Threads: any; a translator object is used by one thread at a time, and it looks names up in
// the name tables in force on that thread (language/FuncOper.h).
#ifndef ZELMORA_LANGUAGE_ITPARSER_H
#define ZELMORA_LANGUAGE_ITPARSER_H

#include "language/ItpTypes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zelmora {

class TElement;
class TTokenMap;

/// Places in Tokens and in Postfix (both 1-based: index 0 is never used).
inline constexpr int32_t MaxItems = 60;
/// Entries of the operator stack, the empty bottom entry included.
inline constexpr int32_t MaxStack = 20;
/// The longest normalised text whose positions, and the end position after it, fit a byte.
inline constexpr size_t MaxFormulaLength = 254;
/// The longest text Scan normalises at all: the caller's short string holds 255 characters.
inline constexpr size_t MaxTextLength = 255;

/// Status codes. 0, 6 and 14 are not fatal.
enum : int32_t {
  stOk = 0,               ///< No message.
  stExpectedOpen = 1,     ///< 'X)': a ")" closes more than was opened.
  stExpectedClose = 2,    ///< '(X': the text ends with open parentheses.
  stIllegalSymbol = 3,    ///< 'X^2', '.5'; or '(1,2)': a comma outside an argument list.
  stExpectedOperand = 4,  ///< 'X+', '()', ',X'.
  stExpectedOperator = 5, ///< 'SIN X', '2(X)'.
  stUnknownName = 6,      ///< 'FOO+1' with FOO in no table.
  stBadTermination = 7,   ///< '2X', '1E5'.
  stTooLong = 8,          ///< A name or number of 11 characters; a text over 255 characters,
                          ///< or one normalised to over 254.
  stIncorrectType = 9,    ///< Never raised.
  stTooComplex = 10,      ///< The 60th token: thirty 1 joined by "+".
  stTooManyItems = 11,    ///< The output reaches item 60: twenty X joined by "+".
  stStackOverflow = 12,   ///< Nineteen "(" around 1.
  stUnknownError = 13,    ///< Never raised; also the message of codes outside 0 to 14.
  stWrongArgCount = 14,   ///< 'SIN(X,X)', 'SIN'.
};

/// The length \p Text has for the translator: its normalised length, or its own for a text over
/// MaxTextLength characters, which Scan refuses before normalising it. Any thread.
[[nodiscard]] size_t TranslatedLength(std::string_view Text);

/// The message of status \p Code: empty for 0, "Unknown error" for 13 and any unknown code.
[[nodiscard]] std::string_view StatusMessageOf(int32_t Code);
/// False for 0, 6 and 14; true for every other code. Inline: both passes ask after every step.
[[nodiscard]] inline bool IsFatalStatus(int32_t Code) {
  return Code != stOk && Code != stUnknownName && Code != stWrongArgCount;
}

/// One translation of a formula text: Scan, then Translate, then (in typesetting) BuildTree.
class TExprParser {
public:
  int32_t Status = 0;   ///< The last status raised, or 0.
  uint8_t ErrorPos = 0; ///< 1-based position in the normalised text of the first message; 0: none.
  /// Where a fatal status stands by itself: the position the rules give it when no earlier
  /// message has set ErrorPos ('SINN(X)+*X': 9, the "*", where ErrorPos keeps the 4 of SINN).
  /// 0 while the status is not fatal, and for a status 11 raised at the end of the output.
  uint8_t FatalPos = 0;
  /// Postfix[1 ..]: the output, ended by a tkEnd item; valid after a non-fatal Translate.
  std::array<TPostfixItem, MaxItems + 1> Postfix;
  /// Tokens[1 ..]: the tokens Scan stored, in text order.
  std::array<TToken, MaxItems + 1> Tokens;
  /// How many tokens the last Scan stored in Tokens (0 before any Scan).
  int32_t TokenCount = 0;
  /// Reads PlaceholderChar as a name without arguments that every table knows. Only the
  /// translation of a text completed for drawing sets it (language/TextCompletion.h).
  bool ReadsPlaceholders = false;

  /// Init: ResetStatus. The arrays start as empty end tokens through TToken's initializers;
  /// the translation itself writes every slot it later reads.
  TExprParser();
  TExprParser(const TExprParser &) = delete;
  TExprParser &operator=(const TExprParser &) = delete;
  virtual ~TExprParser();
  /// The virtual destructor of the object style; does nothing.
  virtual void Done();

  /// Status 0, ErrorPos 0, FatalPos 0.
  void ResetStatus();
  [[nodiscard]] bool IsFatal() const { return IsFatalStatus(Status); }
  [[nodiscard]] std::string_view StatusMessage() const { return StatusMessageOf(Status); }
  /// 0 for tkEnd; otherwise OperatorPriority of the text, unary when Arg is not 0.
  [[nodiscard]] static uint8_t TokenPriority(const TToken &Token);

  /// Reads one token of the normalised \p Text at the 1-based \p Position and advances it past
  /// the blanks and the token. [out] \p Token. Raises 3, 7 and 8 with their positions (in
  /// ErrorPos and FatalPos).
  /// Only the first MaxFormulaLength characters are read, so that positions fit a byte; a
  /// Position of 0 reads from 1.
  void ReadToken(TToken &Token, std::string_view Text, uint8_t &Position);
  /// A copy of Tokens[Index] for Index >= 1; an empty tkEnd token below.
  [[nodiscard]] TToken GetToken(int32_t Index) const;
  /// First pass: normalise \p Text, read and classify the tokens, check each against its
  /// predecessor. Writes Status, ErrorPos and Tokens.
  void Scan(std::string_view Text);
  /// Second pass: Tokens to Postfix by priority, argument lists counted and checked.
  /// Does nothing when the status is fatal on entry.
  void Translate();
  /// Builds the element tree of Postfix under \p Root and returns Root: BuildElementTree of
  /// typeset/TreeBuilder.h. Defined there, in src/typeset/TreeBuilder.cpp, because the
  /// translator knows no elements; a caller links the typesetting layer.
  TElement *BuildTree(TElement *Root) const;
  /// BuildTree with \p Map, this translation's TTokenMap, which a caller that keeps one hands
  /// over so that it is not made twice.
  TElement *BuildTree(TElement *Root, const TTokenMap &Map) const;
};

/// The translation of a formula text: \p Parser's Scan of \p Text, then its Translate unless
/// Scan's status is fatal.
void TranslateFormula(TExprParser &Parser, std::string_view Text);

} // namespace zelmora

#endif
