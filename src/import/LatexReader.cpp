// The LaTeX reader: a recursive descent over braces, commands and symbols, one row of items per
// group, each row ordered by the row parser.
#include "import/Import.h"

#include "ImportTree.h"

#include "export/Latex.h"
#include "language/FuncOper.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelmora {

namespace {

/// Group returns this for "{}", which stands for nothing.
constexpr int32_t EmptyGroup = -2;

template <size_t N>
bool OneOf(std::string_view Name, const std::array<std::string_view, N> &Names) {
  return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

constexpr std::array<std::string_view, 17> SpaceCommands = {",",
                                                            ";",
                                                            ":",
                                                            "!",
                                                            " ",
                                                            "quad",
                                                            "qquad",
                                                            "enspace",
                                                            "thinspace",
                                                            "medspace",
                                                            "thickspace",
                                                            "negthinspace",
                                                            "displaystyle",
                                                            "textstyle",
                                                            "scriptstyle",
                                                            "(",
                                                            ")"};
constexpr std::array<std::string_view, 15> DelimiterCommands = {
    "left",  "right", "bigl", "bigr", "Bigl", "Bigr", "biggl", "biggr",
    "Biggl", "Biggr", "big",  "Big",  "bigg", "Bigg", "middle"};
constexpr std::array<std::string_view, 4> FractionCommands = {"frac", "dfrac", "tfrac", "cfrac"};
constexpr std::array<std::string_view, 17> RelationCommands = {
    "le",    "leq", "ge",    "geq",      "ne",       "neq", "lt", "gt",        "approx",
    "equiv", "sim", "simeq", "leqslant", "geqslant", "to",  "in", "rightarrow"};
constexpr std::array<std::string_view, 10> MatrixEnvironments = {
    "matrix",  "pmatrix",     "bmatrix", "Bmatrix", "vmatrix",
    "Vmatrix", "smallmatrix", "array",   "cases",   "aligned"};

class TLatexReader {
public:
  TLatexReader(TImportTree &Tree, std::string_view Source) : FTree(Tree), FSource(Source) {}

  // group = {item} ("}" when braced, else the end of the source)
  int32_t Group(bool Braced) {
    const TNesting Nesting(FTree);
    if (!Nesting.Ok())
      return -1;
    std::vector<TItem> Items;
    for (;;) {
      SkipBlanks();
      if (FAt == FSource.size()) {
        if (Braced)
          return FTree.Refuse(irMalformed, "{");
        break;
      }
      if (FSource[FAt] == '}') {
        if (!Braced)
          return FTree.Refuse(irMalformed, "}");
        ++FAt;
        break;
      }
      if (!Item(Items))
        return -1;
    }
    if (Items.empty())
      return Braced ? EmptyGroup : FTree.Refuse(irEmpty, "");
    return FTree.ParseRow(Items);
  }

private:
  TImportTree &FTree;
  std::string_view FSource;
  size_t FAt = 0;

  void SkipBlanks() {
    while (FAt < FSource.size() && (std::isspace(static_cast<unsigned char>(FSource[FAt])) ||
                                    FSource[FAt] == '$' || FSource[FAt] == '~'))
      ++FAt;
  }

  static bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }
  static bool IsLetter(char C) { return std::isalpha(static_cast<unsigned char>(C)) != 0; }

  bool Push(std::vector<TItem> &Items, TItemKind Kind, int32_t Node, std::string Text = {}) {
    if (Node < 0 && Kind == ikOperand)
      return false;
    Items.push_back({Kind, Node, std::move(Text)});
    return true;
  }

  // item = number | letter [subscript] | "^" argument | "{" group | "\" command | symbol
  bool Item(std::vector<TItem> &Items) {
    const char C = FSource[FAt];
    if (IsDigit(C) || (C == '.' && FAt + 1 < FSource.size() && IsDigit(FSource[FAt + 1]))) {
      const size_t Start = FAt;
      while (FAt < FSource.size() && (IsDigit(FSource[FAt]) || FSource[FAt] == '.'))
        ++FAt;
      return Push(Items, ikOperand, FTree.AddNumber(FSource.substr(Start, FAt - Start)));
    }
    if (IsLetter(C)) {
      ++FAt;
      return Push(Items, ikOperand, FTree.AddName(std::string(1, C)));
    }
    switch (C) {
    case '{': {
      ++FAt;
      const int32_t Node = Group(true);
      return Node == EmptyGroup || Push(Items, ikOperand, Node);
    }
    case '^':
      return Power(Items);
    case '_':
      return Subscript(Items);
    case '&':
      FTree.Refuse(irMatrix, "&");
      return false;
    case '\\':
      ++FAt;
      return Command(Items);
    default:
      return Symbol(Items);
    }
  }

  bool Symbol(std::vector<TItem> &Items) {
    const char32_t Code = NextCodePoint(FSource, FAt);
    if (Code == 0x03C0)
      return Push(Items, ikOperand, FTree.Add(nkName, "PI"));
    return AppendSymbol(Code, FTree, Items);
  }

  // argument = "{" group "}" | digit | letter | "\" command: one operand
  int32_t Argument() {
    SkipBlanks();
    if (FAt == FSource.size())
      return FTree.Refuse(irMalformed, "a command without its argument");
    const char C = FSource[FAt];
    if (C == '{') {
      ++FAt;
      const int32_t Node = Group(true);
      return Node == EmptyGroup ? FTree.Refuse(irMalformed, "{}") : Node;
    }
    if (IsDigit(C) || IsLetter(C)) {
      ++FAt;
      return IsDigit(C) ? FTree.AddNumber(std::string_view(&C, 1)) : FTree.AddName({&C, 1});
    }
    std::vector<TItem> Items;
    if (!Item(Items))
      return -1;
    return Items.empty() ? FTree.Refuse(irMalformed, "a command without its argument")
                         : FTree.ParseRow(Items);
  }

  // The letters, digits and "\_" of a name in braces ("\mathit{x\_1}"), or one letter or digit;
  // any other character there is refused as \p Why, with the argument or the character.
  bool RawArgument(std::string &Text, TImportRefusal Why = irUnknown) {
    const size_t Start = FAt;
    SkipBlanks();
    if (FAt < FSource.size() && FSource[FAt] != '{' &&
        (IsLetter(FSource[FAt]) || IsDigit(FSource[FAt]))) {
      Text = FSource[FAt++];
      return true;
    }
    if (FAt == FSource.size() || FSource[FAt] != '{') {
      FTree.Refuse(irMalformed, "a command without its argument");
      return false;
    }
    for (++FAt; FAt < FSource.size() && FSource[FAt] != '}'; ++FAt) {
      const char C = FSource[FAt];
      if (C == '\\' && FAt + 1 < FSource.size() && FSource[FAt + 1] == '_') {
        Text += '_';
        ++FAt;
      } else if (IsLetter(C) || IsDigit(C) || C == '_') {
        Text += C;
      } else if (!std::isspace(static_cast<unsigned char>(C))) {
        const size_t Close = FSource.find('}', FAt);
        FTree.Refuse(Why, Why == irUnknown ? FSource.substr(FAt, 1)
                                           : FSource.substr(Start, Close + 1 - Start));
        return false;
      }
    }
    if (FAt == FSource.size()) {
      FTree.Refuse(irMalformed, "{");
      return false;
    }
    ++FAt;
    return true;
  }

  bool Power(std::vector<TItem> &Items) {
    const size_t Start = FAt++;
    const int32_t Exponent = Argument();
    if (Exponent < 0)
      return false;
    Items.push_back({ikPower, Exponent, std::string(FSource.substr(Start, FAt - Start))});
    return true;
  }

  // A subscript of letters and digits after a name is part of the name: x_1 is X_1.
  bool Subscript(std::vector<TItem> &Items) {
    const size_t Start = FAt++;
    std::string Index;
    const bool Read = RawArgument(Index, irSubscript);
    if (!Read)
      return false;
    if (Items.empty() || Items.back().Kind != ikOperand ||
        FTree[Items.back().Node].Kind != nkName) {
      FTree.Refuse(irSubscript, FSource.substr(Start, FAt - Start));
      return false;
    }
    Items.back().Node = FTree.AddName(FTree[Items.back().Node].Text + "_" + Index);
    return Items.back().Node >= 0;
  }

  std::string_view CommandName() {
    const size_t Start = FAt;
    while (FAt < FSource.size() && IsLetter(FSource[FAt]))
      ++FAt;
    if (FAt == Start && FAt < FSource.size())
      ++FAt; // a command of one other character: "\," or "\\"
    return FSource.substr(Start, FAt - Start);
  }

  bool Command(std::vector<TItem> &Items) {
    const std::string_view Name = CommandName();
    const std::string Written = "\\" + std::string(Name);
    if (OneOf(Name, SpaceCommands))
      return true;
    if (OneOf(Name, DelimiterCommands))
      return Delimiter(Items, Written);
    if (OneOf(Name, FractionCommands)) {
      const int32_t Numerator = Argument();
      const int32_t Denominator = Numerator < 0 ? -1 : Argument();
      return Denominator >= 0 &&
             Push(Items, ikOperand, FTree.Add(nkBinary, "/", {Numerator, Denominator}));
    }
    if (Name == "sqrt")
      return SquareRoot(Items);
    if (Name == "cdot" || Name == "times" || Name == "ast")
      return Push(Items, ikOperator, -1, "*");
    if (Name == "div")
      return Push(Items, ikOperator, -1, "/");
    if (Name == "pi")
      return Push(Items, ikOperand, FTree.Add(nkName, "PI"));
    if (Name == "vert" || Name == "lvert" || Name == "rvert" || Name == "mid")
      return Push(Items, ikBar, -1);
    if (Name == "mod" || Name == "bmod")
      return Push(Items, ikOperator, -1, "MOD");
    if (Name == "mathit" || Name == "mathnormal") {
      std::string Text;
      return RawArgument(Text) && Push(Items, ikOperand, FTree.AddName(Text));
    }
    if (Name == "operatorname" || Name == "mathrm") {
      if (FAt < FSource.size() && FSource[FAt] == '*')
        ++FAt;
      std::string Text;
      return RawArgument(Text) && Word(Items, Text);
    }
    if (Name == "lim")
      return FTree.Refuse(irLimit, Written), false;
    if (IsLatexOperatorName(Name))
      return Word(Items, Name);
    return Unsayable(Name, Written);
  }

  // An operator word, or the name of a function.
  bool Word(std::vector<TItem> &Items, std::string_view Text) {
    const int32_t Name = FTree.AddName(Text);
    if (Name < 0)
      return false;
    const std::string Upper = FTree[Name].Text;
    return Push(Items, IsOperatorWord(Upper) ? ikOperator : ikFunction, -1, Upper);
  }

  bool Unsayable(std::string_view Name, const std::string &Written) {
    if (Name == "int" || Name == "iint" || Name == "iiint" || Name == "oint")
      FTree.Refuse(irIntegral, Written);
    else if (Name == "sum")
      FTree.Refuse(irSum, Written);
    else if (Name == "prod")
      FTree.Refuse(irProduct, Written);
    else if (Name == "\\")
      FTree.Refuse(irMatrix, Written);
    else if (OneOf(Name, RelationCommands))
      FTree.Refuse(irRelation, Written);
    else if (Name == "begin")
      Environment();
    else
      FTree.Refuse(irUnknown, Written);
    return false;
  }

  void Environment() {
    std::string Text;
    if (!RawArgument(Text))
      return;
    const std::string Written = "\\begin{" + Text + "}";
    if (OneOf(std::string_view(Text), MatrixEnvironments))
      FTree.Refuse(irMatrix, Written);
    else
      FTree.Refuse(irUnknown, Written);
  }

  // "\left(" and its kin: the delimiter after the command; "." is none.
  bool Delimiter(std::vector<TItem> &Items, const std::string &Written) {
    SkipBlanks();
    if (FAt == FSource.size())
      return FTree.Refuse(irMalformed, Written), false;
    const char C = FSource[FAt++];
    switch (C) {
    case '(':
    case '[':
      return Push(Items, ikOpen, -1);
    case ')':
    case ']':
      return Push(Items, ikClose, -1);
    case '|':
      return Push(Items, ikBar, -1);
    case '.':
      return true;
    case '\\': {
      const std::string_view Name = CommandName();
      if (Name == "vert" || Name == "lvert" || Name == "rvert")
        return Push(Items, ikBar, -1);
      return FTree.Refuse(irUnknown, Written + "\\" + std::string(Name)), false;
    }
    default:
      return FTree.Refuse(irUnknown, Written + C), false;
    }
  }

  // "\sqrt{x}", "\sqrt[2]{x}"; another index is a root the language cannot say.
  bool SquareRoot(std::vector<TItem> &Items) {
    SkipBlanks();
    if (FAt < FSource.size() && FSource[FAt] == '[') {
      const size_t Close = FSource.find(']', FAt);
      if (Close == std::string_view::npos)
        return FTree.Refuse(irMalformed, "\\sqrt["), false;
      std::string Index;
      for (const char C : FSource.substr(FAt + 1, Close - FAt - 1))
        if (!std::isspace(static_cast<unsigned char>(C)))
          Index += C;
      if (Index != "2")
        return FTree.Refuse(irRoot, "\\sqrt[" + Index + "]"), false;
      FAt = Close + 1;
    }
    const int32_t Radicand = Argument();
    return Radicand >= 0 && Push(Items, ikOperand, FTree.Add(nkCall, "SQRT", {Radicand}));
  }
};

} // namespace

TImported ImportLatex(std::string_view Source) {
  TImportTree Tree;
  if (!Tree.Takes(Source))
    return Tree.Finish(-1);
  TLatexReader Reader(Tree, Source);
  return Tree.Finish(Reader.Group(false));
}

bool LooksLikeLatex(std::string_view Text) {
  return Text.find_first_of("\\{}^$") != std::string_view::npos;
}

} // namespace zelmora
