// The speech walker: one small function per element kind, its words from the language's
// phrase table.
#include "export/Speech.h"

#include "ExportTree.h"
#include "SpeechPhrases.h"

#include "language/ItpUtils.h"
#include "platform/Windows1251.h"
#include "typeset/ArgListElement.h"
#include "typeset/OperationElement.h"

namespace zelmora {

namespace {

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
std::string SpokenName(const TSpeechPhrases &Words, std::string_view Name) {
  if (Name == "PI")
    return std::string(Words.Pi);
  if (!Name.empty() && Name[0] >= 'A' && Name[0] <= 'Z' && IsDigits(Name.substr(1))) {
    std::string Spoken(Words.Letters[static_cast<size_t>(Name[0] - 'A')]);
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

TOperatorWords WordsOf(const TSpeechPhrases &Words, std::string_view Operator) {
  for (const TOperatorWords &W : Words.Operators)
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
  TSpeechWalker(std::string &Out, const TSpeechPhrases &Words) : FOut(Out), FWords(Words) {}

  void Walk(const TElement *E, TCase Case) {
    if (E == nullptr)
      return;
    if (E->Bracketed) {
      FOut.append(FWords.OpenParenthesis).append(", ");
      FCase = caNominative;
      VisitKind(*E, *this);
      FOut.append(", ").append(FWords.CloseParenthesis);
      return;
    }
    FCase = Case;
    VisitKind(*E, *this);
  }

  void Number(const TElement &E) { AppendText(FOut, E.Text); }
  void Separator(const TElement &) { FOut.append(", ").append(FWords.Comma).append(", "); }
  void Name(const TElement &E) { FOut += SpokenName(FWords, E.Text); }
  void Placeholder(const TElement &) { Head(FWords.Placeholder); }

  void FunctionName(const TElement &E) {
    if (E.Kind != ekFunctionName)
      return Special(E, nullptr);
    for (const TFunctionWords &W : FWords.Functions)
      if (W.Name == E.Text)
        return Head(W.Forms);
    FOut += SpokenName(FWords, E.Text);
  }

  void Sign(const TElement &E) { FOut += WordsOf(FWords, OperatorOfSign(E)).Words; }

  void Operation(const TElement &E, TOperands Parts) {
    const TCase Case = FCase;
    if (E.Kind == ekUnary) {
      Operator(E.Text);
      FOut += ' ';
      Walk(Parts.Right, caNominative);
    } else if (IsFraction(E) && !(IsSimple(Parts.Left) && IsSimple(Parts.Right))) {
      FOut += FWords.Numerator;
      Walk(Parts.Left, caNominative);
      FOut += FWords.Denominator;
      Walk(Parts.Right, caNominative);
      FOut += FWords.FractionEnd;
    } else {
      // A pause after a compound left operand, and always before the fraction's words.
      Walk(Parts.Left, Case);
      FOut += IsSimple(Parts.Left) && !IsFraction(E) ? " " : ", ";
      Operator(E.Text);
      FOut += ' ';
      Walk(Parts.Right, WordsOf(FWords, E.Text).RightCase);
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
    FOut += FWords.CallOf;
    Arguments(*Parts.Args,
              ArgumentCount(*Parts.Args) > 1 ? FWords.ArgumentsEnd : FWords.ArgumentEnd);
  }

  void ArgList(const TElement &E) {
    for (int32_t I = 0; I < E.Count; ++I)
      Walk(E.Child(I), caNominative);
  }

  void Other(const TElement &) {}

private:
  std::string &FOut;
  const TSpeechPhrases &FWords;
  TCase FCase = caNominative; ///< The case the element being visited is spoken in.

  void Head(const TForms &Forms) { FOut += Forms[FCase]; }

  void Operator(std::string_view S) {
    const TOperatorWords W = WordsOf(FWords, S);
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
      Head(FWords.Root);
      FOut += FWords.RootOf;
      break;
    case ekAbs:
      Head(FWords.Abs);
      FOut += FWords.AbsOf;
      break;
    default: // ekSquare: the base, then the words
      Walk(Args, Case);
      if (Args == nullptr || !IsSimpleArgument(*Args, false))
        FOut += ',';
      FOut += FWords.Squared;
      return;
    }
    if (Args != nullptr)
      Arguments(*Args, Name.Kind == ekRoot ? FWords.RootEnd : FWords.AbsEnd);
  }
};

} // namespace

const TSpeechPhrases &PhrasesOf(TLanguage Language) {
  return Language == TLanguage::English ? EnglishPhrases : RussianPhrases;
}

std::string SpeechOf(const TElement &Root, TLanguage Language) {
  std::string Out;
  TSpeechWalker Walker(Out, PhrasesOf(Language));
  for (int32_t I = 0; I < Root.Count; ++I) {
    if (I > 0)
      Out += ", ";
    Walker.Walk(Root.Child(I), caNominative);
  }
  return Out;
}

} // namespace zelmora
