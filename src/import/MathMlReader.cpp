// The MathML reader: pugixml parses the element, and a walk over its presentation elements
// hands each row's children to the row parser.
#include "import/Import.h"

#include "ImportTree.h"

#include "language/FuncOper.h"

#include <pugixml.hpp>

#include <cctype>

namespace zelmora {

namespace {

/// Walk returns this for an element that stands for nothing (an annotation, a space).
constexpr int32_t NoNode = -2;

std::string_view LocalName(const pugi::xml_node &Element) {
  const std::string_view Name = Element.name();
  const size_t Colon = Name.find(':');
  return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

std::string_view Trimmed(std::string_view Text) {
  while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.front())))
    Text.remove_prefix(1);
  while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.back())))
    Text.remove_suffix(1);
  return Text;
}

struct TEntity {
  const char *Name;
  char32_t Code;
};

// The named entities MathML editors write. pugixml expands XML's own five and character
// references only, and leaves any other "&name;" as it stands.
constexpr TEntity Entities[] = {
    {"minus", 0x2212},       {"times", 0x00D7},
    {"sdot", 0x22C5},        {"middot", 0x00B7},
    {"divide", 0x00F7},      {"InvisibleTimes", 0x2062},
    {"it", 0x2062},          {"ApplyFunction", 0x2061},
    {"af", 0x2061},          {"pi", 0x03C0},
    {"int", 0x222B},         {"Integral", 0x222B},
    {"sum", 0x2211},         {"Sum", 0x2211},
    {"prod", 0x220F},        {"le", 0x2264},
    {"ge", 0x2265},          {"ne", 0x2260},
    {"VerticalBar", 0x2223}, {"InvisibleComma", 0x2063},
    {"nbsp", 0x00A0},
};

// The one code point of a token's text ("&minus;" too); 0 when it has another length.
char32_t OneCodePoint(std::string_view Text) {
  if (Text.size() > 2 && Text.front() == '&' && Text.back() == ';') {
    const std::string_view Name = Text.substr(1, Text.size() - 2);
    for (const TEntity &Entity : Entities)
      if (Name == Entity.Name)
        return Entity.Code;
    return 0;
  }
  if (Text.empty())
    return 0;
  size_t At = 0;
  const char32_t Code = NextCodePoint(Text, At);
  return At == Text.size() ? Code : 0;
}

bool IsWord(std::string_view Text) {
  if (Text.empty())
    return false;
  for (const char C : Text)
    if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_')
      return false;
  return true;
}

class TMathMlReader {
public:
  explicit TMathMlReader(TImportTree &Tree) : FTree(Tree) {}

  // The node of one element; NoNode for one that stands for nothing.
  int32_t Walk(const pugi::xml_node &Element) {
    const TNesting Nesting(FTree);
    if (!Nesting.Ok())
      return -1;
    const std::string_view Name = LocalName(Element);
    if (Name == "math" || Name == "mrow" || Name == "mstyle" || Name == "mpadded")
      return Row(Element.first_child(), {});
    if (Name == "mi" || Name == "mn" || Name == "mo")
      return Row(Element, Element.next_sibling());
    if (Name == "semantics")
      return Semantics(Element);
    if (Name == "mfrac")
      return Fraction(Element);
    if (Name == "msqrt") {
      const int32_t Radicand = Operand(Row(Element.first_child(), {}), Element);
      return Radicand < 0 ? -1 : FTree.Add(nkCall, "SQRT", {Radicand});
    }
    if (Name == "msup")
      return Square(Element);
    if (Name == "msub")
      return Subscript(Element);
    if (Name == "mfenced")
      return Fenced(Element);
    if (Name == "mspace" || Name == "annotation" || Name == "annotation-xml" || Name == "none")
      return NoNode;
    if (Name == "mtext")
      return Trimmed(Element.child_value()).empty() ? NoNode : Refuse(irUnknown, Element);
    if (Name == "mroot")
      return Refuse(irRoot, Element);
    if (Name == "mtable" || Name == "mtr" || Name == "mtd" || Name == "mlabeledtr")
      return Refuse(irMatrix, Element);
    if (Name == "munderover" || Name == "munder" || Name == "mover" || Name == "msubsup")
      return Scripted(Element);
    return Refuse(irUnknown, Element);
  }

private:
  TImportTree &FTree;

  int32_t Refuse(TImportRefusal Why, const pugi::xml_node &Element) {
    return FTree.Refuse(Why, "<" + std::string(LocalName(Element)) + ">");
  }

  // An element that must stand for something: NoNode there is malformed.
  int32_t Operand(int32_t Node, const pugi::xml_node &Parent) {
    return Node == NoNode ? Refuse(irMalformed, Parent) : Node;
  }

  // The elements from First up to Last (exclusive), as one row.
  int32_t Row(pugi::xml_node First, const pugi::xml_node &Last) {
    std::vector<TItem> Items;
    for (pugi::xml_node Child = First; Child && Child != Last; Child = Child.next_sibling()) {
      if (Child.type() == pugi::node_pcdata || Child.type() == pugi::node_cdata) {
        if (!Trimmed(Child.value()).empty())
          return FTree.Refuse(irMalformed, Trimmed(Child.value()).substr(0, 16));
        continue;
      }
      if (Child.type() != pugi::node_element)
        continue;
      if (!Item(Child, Items))
        return -1;
    }
    return Items.empty() ? NoNode : FTree.ParseRow(Items);
  }

  bool Item(const pugi::xml_node &Element, std::vector<TItem> &Items) {
    const std::string_view Name = LocalName(Element);
    const std::string_view Text = Trimmed(Element.child_value());
    if (Name == "mo")
      return OperatorItem(Text, Items);
    if (Name == "mi")
      return IdentifierItem(Element, Text, Items);
    if (Name == "mn")
      return Push(Items, FTree.AddNumber(Text));
    const int32_t Node = Walk(Element);
    return Node == NoNode || Push(Items, Node);
  }

  bool Push(std::vector<TItem> &Items, int32_t Node) {
    if (Node < 0)
      return false;
    Items.push_back({ikOperand, Node, {}});
    return true;
  }

  bool OperatorItem(std::string_view Text, std::vector<TItem> &Items) {
    if (IsWord(Text)) {
      const int32_t Word = FTree.AddName(Text);
      if (Word < 0)
        return false;
      if (FTree[Word].Text == "LIM")
        return FTree.Refuse(irLimit, Text), false;
      Items.push_back({ikOperator, -1, FTree[Word].Text});
      return true;
    }
    const char32_t Code = OneCodePoint(Text);
    if (Code == 0)
      return FTree.Refuse(Text.empty() ? irMalformed : irUnknown, Text.substr(0, 16)), false;
    return AppendSymbol(Code, FTree, Items);
  }

  // One italic letter is a name; an upright one ("normal") and a longer text without
  // mathvariant="italic" are a function's name, which stands alone when nothing follows.
  bool IdentifierItem(const pugi::xml_node &Element, std::string_view Text,
                      std::vector<TItem> &Items) {
    if (OneCodePoint(Text) == 0x03C0)
      return Push(Items, FTree.Add(nkName, "PI"));
    const int32_t Name = FTree.AddName(Text);
    if (Name < 0)
      return false;
    const std::string_view Variant = Element.attribute("mathvariant").value();
    const bool Function = Variant == "normal" || (Text.size() > 1 && Variant != "italic");
    if (!Function)
      return Push(Items, Name);
    const std::string Upper = FTree[Name].Text;
    Items.push_back({IsOperatorWord(Upper) ? ikOperator : ikFunction, -1, Upper});
    return true;
  }

  // The presentation, the first child; the annotations after it are not read.
  int32_t Semantics(const pugi::xml_node &Element) {
    const pugi::xml_node First = Element.find_child(
        [](const pugi::xml_node &Child) { return Child.type() == pugi::node_element; });
    return First ? Walk(First) : NoNode;
  }

  // The two element children of a fraction, a power or a subscript, as operands.
  bool TwoOperands(const pugi::xml_node &Element, int32_t &First, int32_t &Second) {
    pugi::xml_node Children[3];
    int Count = 0;
    for (pugi::xml_node Child = Element.first_child(); Child && Count < 3;
         Child = Child.next_sibling())
      if (Child.type() == pugi::node_element)
        Children[Count++] = Child;
    if (Count != 2) {
      Refuse(irMalformed, Element);
      return false;
    }
    First = Operand(Walk(Children[0]), Element);
    Second = First < 0 ? -1 : Operand(Walk(Children[1]), Element);
    return Second >= 0;
  }

  int32_t Fraction(const pugi::xml_node &Element) {
    int32_t Numerator = -1;
    int32_t Denominator = -1;
    if (!TwoOperands(Element, Numerator, Denominator))
      return -1;
    return FTree.Add(nkBinary, "/", {Numerator, Denominator});
  }

  int32_t Square(const pugi::xml_node &Element) {
    int32_t Base = -1;
    int32_t Exponent = -1;
    if (!TwoOperands(Element, Base, Exponent))
      return -1;
    if (FTree[Exponent].Kind != nkNumber || FTree[Exponent].Text != "2")
      return FTree.Refuse(irPower, "<msup> of exponent " + FTree[Exponent].Text);
    return FTree.Add(nkCall, "SQR", {Base});
  }

  // x with the subscript 1 is the name X_1; another subscript the language cannot say.
  int32_t Subscript(const pugi::xml_node &Element) {
    int32_t Base = -1;
    int32_t Index = -1;
    if (!TwoOperands(Element, Base, Index))
      return -1;
    if (FTree[Base].Kind != nkName || FTree[Index].Kind == nkUnary ||
        FTree[Index].Kind == nkBinary || FTree[Index].Kind == nkCall || FTree[Index].Kind == nkList)
      return Refuse(irSubscript, Element);
    return FTree.AddName(FTree[Base].Text + "_" + FTree[Index].Text);
  }

  // <mfenced>: its children, separated by commas, in parentheses or bars.
  int32_t Fenced(const pugi::xml_node &Element) {
    std::vector<int32_t> Children;
    for (pugi::xml_node Child = Element.first_child(); Child; Child = Child.next_sibling()) {
      if (Child.type() != pugi::node_element)
        continue;
      const int32_t Node = Walk(Child);
      if (Node == -1)
        return -1;
      if (Node != NoNode)
        Children.push_back(Node);
    }
    if (Children.empty())
      return Refuse(irMalformed, Element);
    const std::string_view Open = Element.attribute("open").as_string("(");
    if (Open == "|")
      return Children.size() == 1 ? FTree.Add(nkCall, "ABS", {Children.front()})
                                  : Refuse(irMalformed, Element);
    return Children.size() == 1 ? Children.front() : FTree.Add(nkList, "", std::move(Children));
  }

  // An integral, a sum or a product with its limits; any other base with scripts above or
  // below is no formula of the language.
  int32_t Scripted(const pugi::xml_node &Element) {
    const pugi::xml_node Base = Element.find_child(
        [](const pugi::xml_node &Child) { return Child.type() == pugi::node_element; });
    const char32_t Code =
        Base && LocalName(Base) == "mo" ? OneCodePoint(Trimmed(Base.child_value())) : 0;
    std::vector<TItem> Items;
    if (Code != 0 && !AppendSymbol(Code, FTree, Items))
      return -1;
    return Refuse(irUnknown, Element);
  }
};

} // namespace

TImported ImportMathMl(std::string_view Source) {
  TImportTree Tree;
  if (!Tree.Takes(Source))
    return Tree.Finish(-1);
  pugi::xml_document Document;
  // Character references and XML's five entities only; the declaration is kept, to be refused.
  const pugi::xml_parse_result Parsed = Document.load_buffer(
      Source.data(), Source.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!Parsed) {
    Tree.Refuse(irXml, Parsed.description());
    return Tree.Finish(-1);
  }
  for (const pugi::xml_node &Child : Document.children()) {
    if (Child.type() == pugi::node_doctype) {
      Tree.Refuse(irDoctype, "<!DOCTYPE>");
      return Tree.Finish(-1);
    }
  }
  const pugi::xml_node Math = Document.document_element();
  if (!Math || LocalName(Math) != "math") {
    Tree.Refuse(irNotMathMl, Math ? "<" + std::string(LocalName(Math)) + ">" : "");
    return Tree.Finish(-1);
  }
  TMathMlReader Reader(Tree);
  const int32_t Top = Reader.Walk(Math);
  return Tree.Finish(Top == NoNode ? -1 : Top);
}

bool LooksLikeMathMl(std::string_view Text) {
  Text = Trimmed(Text);
  if (Text.starts_with("<?xml")) {
    const size_t End = Text.find("?>");
    if (End == std::string_view::npos)
      return false;
    Text = Trimmed(Text.substr(End + 2));
  }
  if (!Text.starts_with('<'))
    return false;
  Text.remove_prefix(1);
  const size_t NameEnd = Text.find_first_of(" \t\r\n/>");
  const std::string_view Name = Text.substr(0, NameEnd);
  return Name == "math" || (Name.size() > 5 && Name.ends_with(":math"));
}

} // namespace zelmora
