// What the LaTeX and MathML readers share: the formula's structure as nodes, the items a
// reader hands on for one row of the source, the parser that orders a row by the language's
// priorities, and the writer of the formula text. Private to the import layer.
#ifndef ZELMORA_IMPORT_IMPORTTREE_H
#define ZELMORA_IMPORT_IMPORTTREE_H

#include "import/Import.h"
#include "language/CodePoint.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zelmora {

/// The kinds of nodes; a node's children are in Kids.
enum TNodeKind : uint8_t {
  nkNumber, ///< Text: digits and points, starting with a digit
  nkName,   ///< Text: an upper-case name
  nkCall,   ///< Text: the upper-case name; Kids: the arguments
  nkUnary,  ///< Text: "+" or "-"; Kids: the operand
  nkBinary, ///< Text: "+", "-", "*", "/" or an operator word; Kids: left and right
  nkList,   ///< Kids: the items of "(a, b)", which only a function's arguments may be
};

struct TNode {
  TNodeKind Kind = nkNumber;
  std::string Text;
  std::vector<int32_t> Kids;
};

/// The kinds of items in one row of the source, as a reader hands them to ParseRow.
enum TItemKind : uint8_t {
  ikOperand,  ///< Node: a whole operand (a number, a name, a fraction, a group)
  ikOperator, ///< Text: "+", "-", "*", "/" or an upper-case operator word
  ikFunction, ///< Text: the upper-case name of a function, applied to what follows
  ikOpen,     ///< "(" or "["
  ikClose,    ///< ")" or "]"
  ikComma,    ///< ","
  ikBar,      ///< "|", opening or closing an absolute value
  ikPower,    ///< Node: the exponent of what stands before; Text: the source, for a refusal
  ikEnd,      ///< never in a row: the end of the row, where a list ends
};

struct TItem {
  TItemKind Kind = ikOperand;
  int32_t Node = -1;
  std::string Text;
};

/// The nodes of one import and its first refusal. A node is an index into the tree; -1 is no
/// node (refused, or an item that stands for nothing).
class TImportTree {
public:
  /// A new node; -1 (too long) when the tree would hold more nodes than any formula text has.
  int32_t Add(TNodeKind Kind, std::string Text, std::vector<int32_t> Kids = {});
  /// A name node of \p Name (upper-cased); refused as irUnknown unless it is a letter or "_"
  /// followed by letters, digits and "_".
  int32_t AddName(std::string_view Name);
  /// A number node of \p Digits ("5" for ".5"); refused as irNumber unless it is digits and
  /// points with at least one digit.
  int32_t AddNumber(std::string_view Digits);
  /// Whether a reader takes \p Source: false, refused as too long, past MaxImportSource.
  [[nodiscard]] bool Takes(std::string_view Source);
  /// Records the refusal (the first one stays) and gives -1.
  int32_t Refuse(TImportRefusal Why, std::string_view What);
  [[nodiscard]] bool Refused() const { return FRefusal != irNone; }
  [[nodiscard]] const TNode &operator[](int32_t Node) const { return FNodes[Node]; }

  /// Enters one more level of nesting; false (and refused as irNesting) past MaxImportDepth.
  /// Every Enter that gives true is matched by a Leave.
  [[nodiscard]] bool Enter();
  void Leave() { --FDepth; }

  /// The node of one row: operands joined by operators, juxtaposition as "*", signs,
  /// parentheses, bars, function calls and powers, with the language's priorities (a sign
  /// binds more tightly than "*" and "/", an operator word as the translator binds it).
  /// -1 when refused; an empty row is irEmpty.
  int32_t ParseRow(std::span<const TItem> Items);

  /// The formula text of \p Top, or the refusal recorded.
  [[nodiscard]] TImported Finish(int32_t Top);

private:
  std::vector<TNode> FNodes;
  TImportRefusal FRefusal = irNone;
  std::string FWhat;
  int FDepth = 0;
};

/// Enter and Leave of one scope.
class TNesting {
public:
  explicit TNesting(TImportTree &Tree) : FTree(Tree), FEntered(Tree.Enter()) {}
  TNesting(const TNesting &) = delete;
  TNesting &operator=(const TNesting &) = delete;
  ~TNesting() {
    if (FEntered)
      FTree.Leave();
  }
  [[nodiscard]] bool Ok() const { return FEntered; }

private:
  TImportTree &FTree;
  bool FEntered;
};

/// Appends to \p Items what a symbol of either source means, by its Unicode code point: the
/// signs (U+2212 minus, U+22C5 and U+00D7 times, U+00F7 division), parentheses, brackets,
/// comma, bar, the invisible times (U+2062, "*") and plus; nothing for what stands for nothing
/// (U+2061, the function application, and blanks). Otherwise false, with the refusal recorded
/// in \p Tree (a relation, an integral, a sum, ...; irUnknown for the rest).
bool AppendSymbol(char32_t Code, TImportTree &Tree, std::vector<TItem> &Items);

/// "U+222B" for a code point above 127, the character itself otherwise.
[[nodiscard]] std::string PrintableCode(char32_t Code);

} // namespace zelmora

#endif
