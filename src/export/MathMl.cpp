// The MathML walker: one small function per element kind, each giving exactly one element.
#include "export/MathMl.h"

#include "ExportTree.h"

#include "language/ItpUtils.h"
#include "platform/Windows1251.h"
#include "typeset/OperationElement.h"

namespace zelmora {

// Turns a laid-out element tree into one MathML string by a recursive walk that appends to a
// single output buffer. MathMlOf writes the outer tags and starts the walk; Walk adds parentheses
// and hands the element to VisitKind, which calls back the walker member for its kind, and that
// member walks the children. Text from the tree and the annotation goes through AppendXmlEscaped,
// which writes non-ASCII characters as hexadecimal references. Output is only ever appended, so
// the order of the calls is the order of the markup.
static void AppendReference(std::string &Out, char16_t Code) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  Out += "&#x";
  bool Started = false;
  for (int Shift = 12; Shift >= 0; Shift -= 4) {
    const int Digit = (Code >> Shift) & 0xF;
    // Leading zeros are skipped, but the last digit is written even when zero: 0x03C0 gives
    // "&#x3C0;" and 9 gives "&#x9;".
    Started = Started || Digit != 0 || Shift == 0;
    if (Started)
      Out += Hex[Digit];
  }
  Out += ';';
}

void AppendXmlEscaped(std::string &Out, std::string_view Text) {
  for (const char C : Text) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then pass the test for
    // control bytes below.
    const auto Byte = static_cast<uint8_t>(C);
    switch (C) {
    case '&':
      Out += "&amp;";
      continue;
    case '<':
      Out += "&lt;";
      continue;
    case '>':
      Out += "&gt;";
      continue;
    case '"':
      Out += "&quot;";
      continue;
    // Written raw, these could be changed by a parser's line-end or attribute normalisation; a
    // reference keeps them.
    case '\t':
    case '\n':
    case '\r':
      AppendReference(Out, Byte);
      continue;
    default:
      break;
    }
    // XML 1.0 forbids the other control characters even as references, so U+FFFD takes their
    // place. From 0x7F up the byte is a Windows-1251 code: 0xC0 becomes "&#x410;".
    if (Byte < 0x20)
      AppendReference(Out, 0xFFFD);
    else if (Byte >= 0x7F)
      AppendReference(Out, UnicodeOf1251(Byte));
    else
      Out += C;
  }
}

namespace {

class TMathMlWalker {
public:
  explicit TMathMlWalker(std::string &Out) : FOut(Out) {}

  // A missing part (never left by the builder) is an empty row, so the nesting stays valid.
  void Walk(const TElement *E) {
    if (E == nullptr) {
      FOut += "<mrow/>";
      return;
    }
    // The row opened here is closed by the second test of the same flag, so a bracketed element
    // still counts as one child of its parent.
    if (E->Bracketed)
      FOut += "<mrow><mo stretchy=\"true\">(</mo>";
    VisitKind(*E, *this);
    if (E->Bracketed)
      FOut += "<mo stretchy=\"true\">)</mo></mrow>";
  }

  void Number(const TElement &E) { Token("mn", E.Text); }
  void Separator(const TElement &) { FOut += "<mo separator=\"true\">,</mo>"; }

  // One letter is italic by default; a longer name would be upright, so it says italic.
  void Name(const TElement &E) {
    const std::string Drawn = LowerLatin(E.Text);
    if (Drawn == "pi")
      FOut += "<mi>&#x3C0;</mi>";
    else if (Drawn.size() == 1)
      Token("mi", Drawn);
    else
      Token("mi mathvariant=\"italic\"", Drawn, "mi");
  }

  // The white square of a missing operand.
  void Placeholder(const TElement &) { FOut += "<mi mathvariant=\"normal\">&#x25A1;</mi>"; }

  void FunctionName(const TElement &E) {
    if (E.Kind != ekFunctionName)
      return Special(E, nullptr);
    Token("mi mathvariant=\"normal\"", LowerLatin(E.Text), "mi");
  }

  // Operator compares whole strings, so the blanks must go first: " - " would miss the minus case.
  void Sign(const TElement &E) { Operator(OperatorOfSign(E)); }

  void Operation(const TElement &E, TOperands Parts) {
    if (IsFraction(E)) {
      // mfrac takes exactly two children, numerator first; a null part still fills its place
      // through Walk.
      FOut += "<mfrac>";
      Walk(Parts.Left);
      Walk(Parts.Right);
      FOut += "</mfrac>";
      return;
    }
    FOut += "<mrow>";
    if (E.Kind == ekBinary)
      Walk(Parts.Left);
    Operator(E.Text);
    Walk(Parts.Right);
    FOut += "</mrow>";
  }

  // U+2061, the invisible function application, tells readers that sin is applied to (x).
  void Call(const TElement &, TCallParts Parts) {
    if (Parts.Name == nullptr) {
      FOut += "<mrow/>";
    } else if (Parts.Args == nullptr) {
      Walk(Parts.Name);
    } else if (Parts.Name->Kind == ekFunctionName || Parts.Name->Kind == ekName) {
      FOut += "<mrow>";
      Walk(Parts.Name);
      FOut += "<mo>&#x2061;</mo>";
      Walk(Parts.Args);
      FOut += "</mrow>";
    } else {
      Special(*Parts.Name, Parts.Args);
    }
  }

  void ArgList(const TElement &E) {
    if (E.Count == 1)
      return Walk(E.Child(0));
    FOut += "<mrow>";
    for (int32_t I = 0; I < E.Count; ++I)
      Walk(E.Child(I));
    FOut += "</mrow>";
  }

  void Other(const TElement &) { FOut += "<mrow/>"; }

private:
  std::string &FOut;

  // Open may carry attributes, which an end tag must not repeat; Close then gives the bare name.
  // Only Text is escaped, so Open has to be valid markup already.
  void Token(std::string_view Open, std::string_view Text, std::string_view Close = {}) {
    FOut += '<';
    FOut += Open;
    FOut += '>';
    AppendXmlEscaped(FOut, Text);
    FOut += "</";
    FOut += Close.empty() ? Open : Close;
    FOut += '>';
  }

  // The root sign, the bars and the raised 2 around their argument list.
  void Special(const TElement &Name, const TElement *Args) {
    switch (Name.Kind) {
    case ekRoot:
      FOut += "<msqrt>";
      Walk(Args);
      FOut += "</msqrt>";
      return;
    case ekAbs:
      FOut += "<mrow><mo>|</mo>";
      Walk(Args);
      FOut += "<mo>|</mo></mrow>";
      return;
    default: // ekSquare
      // msup needs exactly a base and an exponent, which is why ArgList wraps several items in one
      // row.
      FOut += "<msup>";
      Walk(Args);
      FOut += "<mn>2</mn></msup>";
      return;
    }
  }

  void Operator(std::string_view S) {
    if (S == "-")
      FOut += "<mo>&#x2212;</mo>";
    else if (S == "*")
      FOut += "<mo>&#x22C5;</mo>";
    else if (S == "+" || S == "/")
      Token("mo", S);
    else
      Token("mo", LowerLatin(S));
  }
};

} // namespace

std::string MathMlOf(const TElement &Root, std::string_view Text) {
  if (Root.Count == 0)
    return {};
  std::string Out = "<math xmlns=\"";
  Out += MathMlNamespace;
  Out += "\" display=\"block\"><semantics>";
  TMathMlWalker Walker(Out);
  // semantics takes its first child as the expression and the rest as annotations, so several root
  // elements must share one row.
  if (Root.Count == 1) {
    Walker.Walk(Root.Child(0));
  } else {
    Out += "<mrow>";
    for (int32_t I = 0; I < Root.Count; ++I)
      Walker.Walk(Root.Child(I));
    Out += "</mrow>";
  }
  Out += "<annotation encoding=\"text/plain\">";
  AppendXmlEscaped(Out, Text);
  Out += "</annotation></semantics></math>";
  return Out;
}

} // namespace zelmora
