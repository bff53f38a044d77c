// The LaTeX walker: one small function per element kind over the laid-out tree.
#include "export/Latex.h"

#include "ExportTree.h"

#include "language/ItpUtils.h"
#include "platform/Windows1251.h"
#include "typeset/OperationElement.h"

#include <algorithm>
#include <array>

namespace zelmora {

void AppendLatexEscaped(std::string &Out, std::string_view Text) {
  for (const char C : Text) {
    const auto Byte = static_cast<uint8_t>(C);
    switch (C) {
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
      Out += '\\';
      Out += C;
      continue;
    case '\\':
      Out += "\\backslash{}";
      continue;
    case '^':
      Out += "\\text{\\textasciicircum}";
      continue;
    case '~':
      Out += "\\text{\\textasciitilde}";
      continue;
    case ' ':
      Out += "\\ ";
      continue;
    default:
      break;
    }
    if (Byte < 0x20 || Byte == 0x7F) {
      Out += "\\text{\xEF\xBF\xBD}";
    } else if (Byte >= 0x80) {
      Out += "\\text{";
      AppendUtf8(Out, UnicodeOf1251(Byte));
      Out += '}';
    } else {
      Out += C;
    }
  }
}

namespace {

// The operator names LaTeX defines itself (log-like functions); others get \operatorname.
constexpr std::array<std::string_view, 29> LatexOperatorNames = {
    "arccos", "arcsin", "arctan", "arg", "cos", "cosh", "cot", "coth", "csc", "deg",
    "det",    "dim",    "exp",    "gcd", "hom", "inf",  "ker", "lg",   "lim", "ln",
    "log",    "max",    "min",    "sec", "sin", "sinh", "sup", "tan",  "tanh"};

class TLatexWalker {
public:
  explicit TLatexWalker(std::string &Out) : Out(Out) {}

  // A missing part (never left by the builder) is an empty group, so the text still compiles.
  void Walk(const TElement *E) {
    if (E == nullptr) {
      Out += "{}";
      return;
    }
    if (E->Bracketed)
      Out += "\\left(";
    VisitKind(*E, *this);
    if (E->Bracketed)
      Out += "\\right)";
  }

  void Number(const TElement &E) { AppendLatexEscaped(Out, E.Text); }
  void Separator(const TElement &) { Out += ", "; }

  // Names are drawn in lower case; a name of several letters is one italic word, not a product.
  void Name(const TElement &E) {
    const std::string Drawn = LowerLatin(E.Text);
    if (Drawn == "pi") {
      Out += "\\pi";
    } else if (Drawn.size() == 1) {
      AppendLatexEscaped(Out, Drawn);
    } else {
      Out += "\\mathit{";
      AppendLatexEscaped(Out, Drawn);
      Out += '}';
    }
  }

  // An empty box of a digit's size, as the paint box draws it.
  void Placeholder(const TElement &) { Out += "\\boxed{\\phantom{0}}"; }

  void FunctionName(const TElement &E) {
    if (E.Kind != ekFunctionName)
      return Special(E, nullptr);
    const std::string Drawn = LowerLatin(E.Text);
    if (std::find(LatexOperatorNames.begin(), LatexOperatorNames.end(), Drawn) !=
        LatexOperatorNames.end()) {
      Out += '\\';
      Out += Drawn;
    } else {
      OperatorName(Drawn);
    }
  }

  void Sign(const TElement &E) { Operator(OperatorOfSign(E)); }

  void Operation(const TElement &E, TOperands Parts) {
    if (IsFraction(E)) {
      Out += "\\frac{";
      Walk(Parts.Left);
      Out += "}{";
      Walk(Parts.Right);
      Out += '}';
      return;
    }
    if (E.Kind == ekBinary) {
      Walk(Parts.Left);
      Out += ' ';
      Operator(E.Text);
      Out += ' ';
    } else {
      Operator(E.Text);
    }
    Walk(Parts.Right);
  }

  void Call(const TElement &, TCallParts Parts) {
    if (Parts.Name == nullptr)
      return;
    if (Parts.Name->Kind == ekFunctionName || Parts.Name->Kind == ekName) {
      Walk(Parts.Name);
      if (Parts.Args != nullptr)
        Walk(Parts.Args);
    } else {
      Special(*Parts.Name, Parts.Args);
    }
  }

  void ArgList(const TElement &E) {
    for (int32_t I = 0; I < E.Count; ++I)
      Walk(E.Child(I));
  }

  void Other(const TElement &) {}

private:
  std::string &Out;

  // The root sign, the bars and the raised 2 around their argument list.
  void Special(const TElement &Name, const TElement *Args) {
    switch (Name.Kind) {
    case ekRoot:
      Out += "\\sqrt{";
      Walk(Args);
      Out += '}';
      return;
    case ekAbs:
      Out += "\\left|";
      Walk(Args);
      Out += "\\right|";
      return;
    default: // ekSquare
      Out += '{';
      Walk(Args);
      Out += "}^{2}";
      return;
    }
  }

  void OperatorName(std::string_view Drawn) {
    Out += "\\operatorname{";
    AppendLatexEscaped(Out, Drawn);
    Out += '}';
  }

  // "-" is a minus in math mode already; an operator word is drawn in lower case.
  void Operator(std::string_view S) {
    if (S == "+" || S == "-" || S == "/")
      Out += S;
    else if (S == "*")
      Out += "\\cdot";
    else
      OperatorName(LowerLatin(S));
  }
};

} // namespace

std::string LatexOf(const TElement &Root) {
  std::string Out;
  TLatexWalker Walker(Out);
  for (int32_t I = 0; I < Root.Count; ++I) {
    if (I > 0)
      Out += "\\quad ";
    Walker.Walk(Root.Child(I));
  }
  return Out;
}

} // namespace zelmora
