// The spoken formula in Russian: the words decline where a preposition asks for it («корень из
// синуса»).
#include "SpeechPhrases.h"

namespace zelmora {

namespace {

// Supplies the Russian words the speech walker joins, each head word in the order of TCase, which
// indexes its forms. The case comes from what stands before the word: a function's single simple
// argument takes the genitive, a right operand the case in its operator's entry. Inside drawn
// parentheses the walker starts again from the nominative.
constexpr TFunctionWords FunctionWords[] = {
    {"SIN", {"синус", "синуса", "синус"}},
    {"COS", {"косинус", "косинуса", "косинус"}},
    {"ARCTAN", {"арктангенс", "арктангенса", "арктангенс"}},
    {"EXP", {"экспонента", "экспоненты", "экспоненту"}},
    {"LN", {"натуральный логарифм", "натурального логарифма", "натуральный логарифм"}},
    {"FRAC", {"дробная часть", "дробной части", "дробную часть"}},
    {"INT", {"целая часть", "целой части", "целую часть"}},
};

// In A*EXP(X) the accusative of "*" picks the third form of EXP: «а умножить на экспоненту от
// икс».
constexpr TOperatorWords OperatorWords[] = {
    {"+", "плюс", caNominative},
    {"-", "минус", caNominative},
    {"*", "умножить на", caAccusative},
    {"/", "делённый на", caAccusative},
    {"MOD", "по модулю", caNominative},
    {"SHL", "сдвиг влево на", caAccusative},
    {"SHR", "сдвиг вправо на", caAccusative},
};

} // namespace

// AbsOf is empty because the genitive alone links the words, as in «модуль синуса от икс». Letters
// follow the Latin alphabet, indexed by distance from A, and do not decline.
const TSpeechPhrases RussianPhrases = {
    .Root = {"квадратный корень", "квадратного корня", "квадратный корень"},
    .Abs = {"модуль", "модуля", "модуль"},
    .Placeholder = {"пропуск", "пропуска", "пропуск"},
    .RootOf = " из",
    .AbsOf = "",
    .CallOf = " от",
    .Squared = " в квадрате",
    .Pi = "пи",
    .Comma = "запятая",
    .OpenParenthesis = "скобка открывается",
    .CloseParenthesis = "скобка закрывается",
    .Numerator = "дробь, числитель: ",
    .Denominator = ", знаменатель: ",
    .FractionEnd = ", конец дроби",
    .ArgumentEnd = "конец аргумента",
    .ArgumentsEnd = "конец аргументов",
    .RootEnd = "конец корня",
    .AbsEnd = "конец модуля",
    .Letters = {"а",   "бэ", "цэ",  "дэ", "е",        "эф",  "гэ",    "аш", "и",
                "йот", "ка", "эль", "эм", "эн",       "о",   "пэ",    "ку", "эр",
                "эс",  "тэ", "у",   "вэ", "дубль-вэ", "икс", "игрек", "зет"},
    .Functions = FunctionWords,
    .Operators = OperatorWords,
};

} // namespace zelmora
