// The spoken formula in English, as math speech in English says it: «the square root of x,
// over 2». English has no cases, so every head word has one form.
#include "SpeechPhrases.h"

namespace zelmora {

namespace {

// Supplies the words from which the speech walker builds an English reading. The walker joins them
// exactly as they stand, so the blanks and commas inside a phrase are part of the result.
// Repeating one word in all three slots lets the walker index by case here as in any language.
constexpr TForms Same(std::string_view Word) { return {Word, Word, Word}; }

// A function not listed here is still spoken, by its own name in lower case.
constexpr TFunctionWords FunctionWords[] = {
    {"SIN", Same("sine")},
    {"COS", Same("cosine")},
    {"ARCTAN", Same("arctangent")},
    {"EXP", Same("the exponential")},
    {"LN", Same("the natural logarithm")},
    {"FRAC", Same("the fractional part")},
    {"INT", Same("the integer part")},
};

constexpr TOperatorWords OperatorWords[] = {
    {"+", "plus", caNominative},
    {"-", "minus", caNominative},
    {"*", "times", caNominative},
    {"/", "over", caNominative},
    {"MOD", "modulo", caNominative},
    {"SHL", "shifted left by", caNominative},
    {"SHR", "shifted right by", caNominative},
};

} // namespace

// End words carry no comma because the walker writes one before them: ABS(A+B) gives "the absolute
// value of: a plus b, end of absolute value".
const TSpeechPhrases EnglishPhrases = {
    .Root = Same("the square root"),
    .Abs = Same("the absolute value"),
    .Placeholder = Same("blank"),
    .RootOf = " of",
    .AbsOf = " of",
    .CallOf = " of",
    .Squared = " squared",
    .Pi = "pi",
    .Comma = "comma",
    .OpenParenthesis = "open parenthesis",
    .CloseParenthesis = "close parenthesis",
    .Numerator = "the fraction with numerator: ",
    .Denominator = ", denominator: ",
    .FractionEnd = ", end of fraction",
    .ArgumentEnd = "end of argument",
    .ArgumentsEnd = "end of arguments",
    .RootEnd = "end of root",
    .AbsEnd = "end of absolute value",
    .Letters = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"},
    .Functions = FunctionWords,
    .Operators = OperatorWords,
};

} // namespace zelmora
