// The LaTeX walker: one small function per element kind over the laid-out tree.
#include "export/Latex.h"

#include "ExportTree.h"

#include "language/ItpUtils.h"
#include "platform/Windows1251.h"
#include "typeset/OperationElement.h"

#include <algorithm>

namespace zelmora {

bool IsLatexOperatorName(std::string_view Name) {
  return std::find(LatexOperatorNames.begin(), LatexOperatorNames.end(), Name) !=
         LatexOperatorNames.end();
}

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

class TLatexWalker {
public:
  explicit TLatexWalker(std::string &Out) : FOut(Out) {}

  // A missing part (never left by the builder) is an empty group, so the text still compiles.
  void Walk(const TElement *E) {
    if (E == nullptr) {
      FOut += "{}";
      return;
    }
    if (E->Bracketed)
      FOut += "\\left(";
    VisitKind(*E, *this);
    if (E->Bracketed)
      FOut += "\\right)";
  }

  void Number(const TElement &E) { AppendLatexEscaped(FOut, E.Text); }
  void Separator(const TElement &) { FOut += ", "; }

  // Names are drawn in lower case; a name of several letters is one italic word, not a product.
  void Name(const TElement &E) {
    const std::string Drawn = LowerLatin(E.Text);
    if (Drawn == "pi") {
      FOut += "\\pi";
    } else if (Drawn.size() == 1) {
      AppendLatexEscaped(FOut, Drawn);
    } else {
      FOut += "\\mathit{";
      AppendLatexEscaped(FOut, Drawn);
      FOut += '}';
    }
  }

  // An empty box of a digit's size, as the paint box draws it.
  void Placeholder(const TElement &) { FOut += "\\boxed{\\phantom{0}}"; }

  void FunctionName(const TElement &E) {
    if (E.Kind != ekFunctionName)
      return Special(E, nullptr);
    const std::string Drawn = LowerLatin(E.Text);
    if (IsLatexOperatorName(Drawn)) {
      FOut += '\\';
      FOut += Drawn;
    } else {
      OperatorName(Drawn);
    }
  }

  void Sign(const TElement &E) { Operator(OperatorOfSign(E)); }

  void Operation(const TElement &E, TOperands Parts) {
    if (IsFraction(E)) {
      FOut += "\\frac{";
      Walk(Parts.Left);
      FOut += "}{";
      Walk(Parts.Right);
      FOut += '}';
      return;
    }
    if (E.Kind == ekBinary) {
      Walk(Parts.Left);
      FOut += ' ';
      Operator(E.Text);
      FOut += ' ';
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
  std::string &FOut;

  // The root sign, the bars and the raised 2 around their argument list.
  void Special(const TElement &Name, const TElement *Args) {
    switch (Name.Kind) {
    case ekRoot:
      FOut += "\\sqrt{";
      Walk(Args);
      FOut += '}';
      return;
    case ekAbs:
      FOut += "\\left|";
      Walk(Args);
      FOut += "\\right|";
      return;
    default: // ekSquare
      FOut += '{';
      Walk(Args);
      FOut += "}^{2}";
      return;
    }
  }

  void OperatorName(std::string_view Drawn) {
    FOut += "\\operatorname{";
    AppendLatexEscaped(FOut, Drawn);
    FOut += '}';
  }

  // "-" is a minus in math mode already; an operator word is drawn in lower case.
  void Operator(std::string_view S) {
    if (S == "+" || S == "-" || S == "/")
      FOut += S;
    else if (S == "*")
      FOut += "\\cdot";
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
