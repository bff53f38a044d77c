// The words of the spoken formula, one table per language. Private to the export layer.
//
// A language is added by one more table (a file of its own, like SpeechEnglish.cpp) and its
// entry in PhrasesOf. A language without cases gives the same word thrice.
#ifndef ZELMORA_EXPORT_SPEECHPHRASES_H
#define ZELMORA_EXPORT_SPEECHPHRASES_H

#include "platform/Language.h"

#include <array>
#include <span>
#include <string_view>

namespace zelmora {

/// The grammatical case a word is spoken in.
enum TCase : int { caNominative, caGenitive, caAccusative };

/// A head word in the three cases an argument can take.
using TForms = std::array<std::string_view, 3>;

struct TFunctionWords {
  std::string_view Name; ///< As the translator gives it, upper case.
  TForms Forms;
};

struct TOperatorWords {
  std::string_view Operator;
  std::string_view Words;
  TCase RightCase; ///< The case the right operand is spoken in.
};

struct TSpeechPhrases {
  TForms Root, Abs;
  TForms Placeholder;                     ///< A missing operand of an unfinished formula.
  std::string_view RootOf, AbsOf, CallOf; ///< After the head word, before the argument.
  std::string_view Squared;               ///< After the base, blank first.
  std::string_view Pi, Comma, OpenParenthesis, CloseParenthesis;
  std::string_view Numerator, Denominator, FractionEnd;
  std::string_view ArgumentEnd, ArgumentsEnd, RootEnd, AbsEnd;
  std::array<std::string_view, 26> Letters; ///< The names of A to Z.
  std::span<const TFunctionWords> Functions;
  std::span<const TOperatorWords> Operators;
};

extern const TSpeechPhrases RussianPhrases;
extern const TSpeechPhrases EnglishPhrases;

/// The table of \p Language. Any thread.
[[nodiscard]] const TSpeechPhrases &PhrasesOf(TLanguage Language);

} // namespace zelmora

#endif
