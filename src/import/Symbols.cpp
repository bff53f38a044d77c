// What the symbols of LaTeX and MathML sources mean, by code point.
#include "ImportTree.h"

namespace zelmora {

// Sorts a code point into a formula item, a symbol to pass over, or a refusal, by two tables that
// AppendSymbol searches in order. A refusal carries the symbol as PrintableCode spells it:
// printable ASCII as itself, anything else as U+ and hexadecimal digits, so the text stays ASCII.
std::string PrintableCode(char32_t Code) {
  if (Code >= 0x20 && Code < 0x7F)
    return std::string(1, static_cast<char>(Code));
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Out = "U+";
  // Four digits up to 0xFFFF, six above, highest first: 0x222B gives U+222B and 0x1D465 gives
  // U+01D465.
  for (int Shift = Code > 0xFFFF ? 20 : 12; Shift >= 0; Shift -= 4)
    Out += Hex[(Code >> Shift) & 0xF];
  return Out;
}

namespace {

// Text is the spelling the item gets, so several code points can share one: 0x2212 and '-' both
// give "-".
struct TSymbol {
  char32_t Code;
  TItemKind Kind;
  const char *Text;
};

// The symbols that are part of a formula; those of kind ikOperand stand for nothing.
constexpr TSymbol Symbols[] = {
    {'+', ikOperator, "+"},    {'-', ikOperator, "-"},    {0x2212, ikOperator, "-"},
    {'*', ikOperator, "*"},    {0x22C5, ikOperator, "*"}, {0x00B7, ikOperator, "*"},
    {0x00D7, ikOperator, "*"}, {0x2217, ikOperator, "*"}, {0x2062, ikOperator, "*"},
    {0x2064, ikOperator, "+"}, {'/', ikOperator, "/"},    {0x00F7, ikOperator, "/"},
    {0x2215, ikOperator, "/"}, {'(', ikOpen, "("},        {'[', ikOpen, "("},
    {')', ikClose, ")"},       {']', ikClose, ")"},       {',', ikComma, ","},
    {0x2063, ikComma, ","},    {'|', ikBar, "|"},         {0x2223, ikBar, "|"},
    {0x2061, ikOperand, ""},   {' ', ikOperand, ""},      {0x00A0, ikOperand, ""},
    {0x2009, ikOperand, ""},   {0x200A, ikOperand, ""},   {0x2005, ikOperand, ""},
    {0x205F, ikOperand, ""},   {0x200B, ikOperand, ""},
};

struct TUnsayable {
  char32_t Code;
  TImportRefusal Why;
};

// The symbols of what the language cannot say.
constexpr TUnsayable Unsayables[] = {
    {'=', irRelation},    {'<', irRelation},    {'>', irRelation},    {0x2260, irRelation},
    {0x2264, irRelation}, {0x2265, irRelation}, {0x2248, irRelation}, {0x2261, irRelation},
    {0x223C, irRelation}, {0x221D, irRelation}, {0x222B, irIntegral}, {0x222C, irIntegral},
    {0x222D, irIntegral}, {0x222E, irIntegral}, {0x2211, irSum},      {0x220F, irProduct},
};

} // namespace

bool AppendSymbol(char32_t Code, TImportTree &Tree, std::vector<TItem> &Items) {
  for (const TSymbol &Symbol : Symbols) {
    if (Symbol.Code == Code) {
      // A symbol that stands for nothing still returns true, with Items unchanged.
      if (Symbol.Kind != ikOperand)
        Items.push_back({Symbol.Kind, -1, Symbol.Text});
      return true;
    }
  }
  // A code point in neither table keeps irUnknown, as '!' does; 0x222B is refused as irIntegral.
  TImportRefusal Why = irUnknown;
  for (const TUnsayable &Unsayable : Unsayables)
    if (Unsayable.Code == Code)
      Why = Unsayable.Why;
  Tree.Refuse(Why, PrintableCode(Code));
  return false;
}

} // namespace zelmora
