// The speech walker: one small function per element kind; the words decline where a
// preposition asks for it («корень из синуса»).
#include "export/Speech.h"

#include "ExportTree.h"

#include "language/ItpUtils.h"
#include "platform/Windows1251.h"
#include "typeset/ArgListElement.h"
#include "typeset/OperationElement.h"

#include <array>

namespace zelmora {

namespace {

/// The grammatical case a word is spoken in.
enum TCase : int { caNominative, caGenitive, caAccusative };

/// A head word in the three cases an argument can take.
using TForms = std::array<std::string_view, 3>;

constexpr TForms RootWords = {"квадратный корень", "квадратного корня", "квадратный корень"};
constexpr TForms AbsWords = {"модуль", "модуля", "модуль"};
/// A missing operand of an unfinished formula.
constexpr TForms PlaceholderWords = {"пропуск", "пропуска", "пропуск"};

struct TFunctionWords {
  std::string_view Name; ///< As the translator gives it, upper case.
  TForms Forms;
};

constexpr TFunctionWords FunctionWords[] = {
    {"SIN", {"синус", "синуса", "синус"}},
    {"COS", {"косинус", "косинуса", "косинус"}},
    {"ARCTAN", {"арктангенс", "арктангенса", "арктангенс"}},
    {"EXP", {"экспонента", "экспоненты", "экспоненту"}},
    {"LN", {"натуральный логарифм", "натурального логарифма", "натуральный логарифм"}},
    {"FRAC", {"дробная часть", "дробной части", "дробную часть"}},
    {"INT", {"целая часть", "целой части", "целую часть"}},
};

struct TOperatorWords {
  std::string_view Operator;
  std::string_view Words;
  TCase RightCase; ///< The case the right operand is spoken in.
};

constexpr TOperatorWords OperatorWords[] = {
    {"+", "плюс", caNominative},
    {"-", "минус", caNominative},
    {"*", "умножить на", caAccusative},
    {"/", "делённый на", caAccusative},
    {"MOD", "по модулю", caNominative},
    {"SHL", "сдвиг влево на", caAccusative},
    {"SHR", "сдвиг вправо на", caAccusative},
};

constexpr std::array<std::string_view, 26> LetterNames = {
    "а",  "бэ", "цэ", "дэ", "е",  "эф", "гэ", "аш", "и",  "йот",      "ка",  "эль",   "эм",
    "эн", "о",  "пэ", "ку", "эр", "эс", "тэ", "у",  "вэ", "дубль-вэ", "икс", "игрек", "зет"};

// The tree's texts are Windows-1251 bytes, the speech UTF-8 on one line: a byte above 127 is
// its character, a control character U+FFFD.
void AppendText(std::string &Out, std::string_view Text) {
  for (const char C : Text) {
    const auto Byte = static_cast<uint8_t>(C);
    if (Byte < 0x20 || Byte == 0x7F)
      AppendUtf8(Out, 0xFFFD);
    else if (Byte >= 0x80)
      AppendUtf8(Out, UnicodeOf1251(Byte));
    else
      Out += C;
  }
}

bool IsDigits(std::string_view S) {
  for (const char C : S)
    if (C < '0' || C > '9')
      return false;
  return true;
}

// A letter with digits after it is the letter's name and the number («икс 1»); a longer name
// is read as it is drawn, its underscores as pauses.
std::string SpokenName(std::string_view Name) {
  if (Name == "PI")
    return "пи";
  if (!Name.empty() && Name[0] >= 'A' && Name[0] <= 'Z' && IsDigits(Name.substr(1))) {
    std::string Spoken(LetterNames[static_cast<size_t>(Name[0] - 'A')]);
    if (Name.size() > 1)
      Spoken.append(" ").append(Name.substr(1));
    return Spoken;
  }
  std::string Drawn = LowerLatin(Name);
  for (char &C : Drawn)
    if (C == '_')
      C = ' ';
  std::string Spoken;
  AppendText(Spoken, Drawn);
  return Spoken;
}

TOperatorWords WordsOf(std::string_view Operator) {
  for (const TOperatorWords &W : OperatorWords)
    if (W.Operator == Operator)
      return W;
  return {Operator, {}, caNominative};
}

bool IsSimple(const TElement *E);

// One simple argument; the parentheses of a function's arguments are its own, those of SQR's
// are not.
bool IsSimpleArgument(const TElement &Args, bool OwnParentheses) {
  return ArgumentCount(Args) == 1 && IsSimple(ArgumentOf(Args, 0)) &&
         (OwnParentheses || !Args.Bracketed);
}

// A single number, name or call of one such argument: spoken without a closing word.
bool IsSimple(const TElement *E) {
  if (E == nullptr || E->Bracketed)
    return false;
  if (E->Kind == ekNumber || E->Kind == ekName)
    return !IsSeparator(*E);
  if (E->Kind != ekCall)
    return false;
  const TCallParts Parts = CallPartsOf(*E);
  return Parts.Args == nullptr ||
         IsSimpleArgument(*Parts.Args, Parts.Name == nullptr || Parts.Name->Kind != ekSquare);
}

class TSpeechWalker {
public:
  explicit TSpeechWalker(std::string &Out) : FOut(Out) {}

  void Walk(const TElement *E, TCase Case) {
    if (E == nullptr)
      return;
    if (E->Bracketed) {
      FOut += "скобка открывается, ";
      FCase = caNominative;
      VisitKind(*E, *this);
      FOut += ", скобка закрывается";
      return;
    }
    FCase = Case;
    VisitKind(*E, *this);
  }

  void Number(const TElement &E) { AppendText(FOut, E.Text); }
  void Separator(const TElement &) { FOut += ", запятая, "; }
  void Name(const TElement &E) { FOut += SpokenName(E.Text); }
  void Placeholder(const TElement &) { Head(PlaceholderWords); }

  void FunctionName(const TElement &E) {
    if (E.Kind != ekFunctionName)
      return Special(E, nullptr);
    for (const TFunctionWords &W : FunctionWords)
      if (W.Name == E.Text)
        return Head(W.Forms);
    FOut += SpokenName(E.Text);
  }

  void Sign(const TElement &E) { FOut += WordsOf(OperatorOfSign(E)).Words; }

  void Operation(const TElement &E, TOperands Parts) {
    const TCase Case = FCase;
    if (E.Kind == ekUnary) {
      Operator(E.Text);
      FOut += ' ';
      Walk(Parts.Right, caNominative);
    } else if (IsFraction(E) && !(IsSimple(Parts.Left) && IsSimple(Parts.Right))) {
      FOut += "дробь, числитель: ";
      Walk(Parts.Left, caNominative);
      FOut += ", знаменатель: ";
      Walk(Parts.Right, caNominative);
      FOut += ", конец дроби";
    } else {
      // A pause after a compound left operand, and always before «делённый на».
      Walk(Parts.Left, Case);
      FOut += IsSimple(Parts.Left) && !IsFraction(E) ? " " : ", ";
      Operator(E.Text);
      FOut += ' ';
      Walk(Parts.Right, WordsOf(E.Text).RightCase);
    }
  }

  void Call(const TElement &, TCallParts Parts) {
    if (Parts.Name == nullptr)
      return;
    if (Parts.Args == nullptr)
      return Walk(Parts.Name, FCase);
    if (Parts.Name->Kind != ekFunctionName && Parts.Name->Kind != ekName)
      return Special(*Parts.Name, Parts.Args);
    Walk(Parts.Name, FCase);
    FOut += " от";
    Arguments(*Parts.Args, ArgumentCount(*Parts.Args) > 1 ? "конец аргументов" : "конец аргумента");
  }

  void ArgList(const TElement &E) {
    for (int32_t I = 0; I < E.Count; ++I)
      Walk(E.Child(I), caNominative);
  }

  void Other(const TElement &) {}

private:
  std::string &FOut;
  TCase FCase = caNominative; ///< The case the element being visited is spoken in.

  void Head(const TForms &Forms) { FOut += Forms[FCase]; }

  void Operator(std::string_view S) {
    const TOperatorWords W = WordsOf(S);
    if (W.Words.empty())
      AppendText(FOut, LowerLatin(S));
    else
      FOut += W.Words;
  }

  // One simple argument follows in the genitive; anything else after a colon, with an end.
  void Arguments(const TElement &Args, std::string_view End) {
    if (IsSimpleArgument(Args, true)) {
      FOut += ' ';
      Walk(ArgumentOf(Args, 0), caGenitive);
      return;
    }
    FOut += ": ";
    ArgList(Args);
    FOut += ", ";
    FOut += End;
  }

  // The root sign, the bars and the raised 2 with their argument list.
  void Special(const TElement &Name, const TElement *Args) {
    const TCase Case = FCase;
    switch (Name.Kind) {
    case ekRoot:
      Head(RootWords);
      FOut += " из";
      break;
    case ekAbs:
      Head(AbsWords);
      break;
    default: // ekSquare: the base, then the words
      Walk(Args, Case);
      FOut += Args != nullptr && IsSimpleArgument(*Args, false) ? " в квадрате" : ", в квадрате";
      return;
    }
    if (Args != nullptr)
      Arguments(*Args, Name.Kind == ekRoot ? "конец корня" : "конец модуля");
  }
};

} // namespace

std::string SpeechOf(const TElement &Root) {
  std::string Out;
  TSpeechWalker Walker(Out);
  for (int32_t I = 0; I < Root.Count; ++I) {
    if (I > 0)
      Out += ", ";
    Walker.Walk(Root.Child(I), caNominative);
  }
  return Out;
}

} // namespace zelmora
