// The nodes of an import, the row parser and the writer of the formula text.
#include "ImportTree.h"

#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"

#include <cctype>

namespace zelmora {

namespace {

/// More nodes than a formula of MaxTextLength characters can have: a larger tree is too long,
/// and the writer's recursion stays shallow.
constexpr size_t MaxNodes = 2 * MaxTextLength;

/// A node's priority as the translator binds it: an operand above every operator.
constexpr int AtomPriority = 256;
constexpr int SignPriority = prSign;

// Parses one row of items by precedence climbing over the translator's priorities.
class TRowParser {
public:
  TRowParser(TImportTree &Tree, std::span<const TItem> Items) : FTree(Tree), FItems(Items) {}

  // row = list, and nothing after it: a row of commas is a function's arguments
  int32_t Row() {
    if (FItems.empty())
      return FTree.Refuse(irEmpty, "");
    const int32_t Node = List(ikEnd);
    if (Node >= 0 && FAt < FItems.size())
      return Stray();
    return Node;
  }

private:
  TImportTree &FTree;
  std::span<const TItem> FItems;
  size_t FAt = 0;
  int FOpenBars = 0;

  [[nodiscard]] const TItem *Peek() const { return FAt < FItems.size() ? &FItems[FAt] : nullptr; }

  int32_t Stray() {
    const TItem &Item = FItems[FAt];
    switch (Item.Kind) {
    case ikClose:
      return FTree.Refuse(irMalformed, ")");
    case ikComma:
      return FTree.Refuse(irList, ",");
    case ikBar:
      return FTree.Refuse(irMalformed, "|");
    default:
      return FTree.Refuse(irMalformed, Item.Text);
    }
  }

  // Whether the item can begin an operand written right after another: a product then.
  [[nodiscard]] bool BeginsOperand(const TItem &Item) const {
    switch (Item.Kind) {
    case ikOperand:
    case ikFunction:
    case ikOpen:
      return true;
    case ikBar:
      return FOpenBars == 0; // inside bars, a bar closes them
    default:
      return false;
    }
  }

  // expression(L) = prefix { operator(P > L) expression(P) | operand(3 > L) expression(3) }
  int32_t Expression(int Limit) {
    int32_t Left = Prefix();
    while (Left >= 0) {
      const TItem *Next = Peek();
      if (Next == nullptr)
        break;
      std::string Operator;
      if (Next->Kind == ikOperator)
        Operator = Next->Text;
      else if (BeginsOperand(*Next))
        Operator = "*";
      else
        break;
      const int Priority = OperatorPriority(Operator, false);
      if (Priority <= Limit)
        break;
      if (Next->Kind == ikOperator)
        ++FAt;
      const int32_t Right = Expression(Priority);
      if (Right < 0)
        return -1;
      Left = FTree.Add(nkBinary, Operator, {Left, Right});
    }
    return Left;
  }

  // prefix = sign expression(5) | primary
  int32_t Prefix() {
    const TNesting Nesting(FTree);
    if (!Nesting.Ok())
      return -1;
    const TItem *Next = Peek();
    if (Next == nullptr)
      return FTree.Refuse(irMalformed, "an operator without its operand");
    if (Next->Kind == ikOperator) {
      if (Next->Text != "+" && Next->Text != "-")
        return FTree.Refuse(irMalformed, Next->Text);
      const std::string Sign = Next->Text;
      ++FAt;
      const int32_t Operand = Expression(SignPriority);
      return Operand < 0 ? -1 : FTree.Add(nkUnary, Sign, {Operand});
    }
    return Primary();
  }

  // primary = (operand | "(" list ")" | "|" expression "|" | function [argument]) {power}
  int32_t Primary() {
    const TItem &Item = FItems[FAt];
    int32_t Node = -1;
    switch (Item.Kind) {
    case ikOperand:
      ++FAt;
      Node = Item.Node;
      if (FTree[Node].Kind == nkName)
        Node = CallOfName(Node);
      break;
    case ikOpen:
      ++FAt;
      Node = ListNode();
      break;
    case ikBar:
      Node = Bars();
      break;
    case ikFunction:
      ++FAt;
      Node = Function(Item.Text);
      break;
    default:
      return Stray();
    }
    return Powers(Node);
  }

  // A name the tables give arguments, followed by "(": a call, not a product.
  // A list operand (MathML's <mfenced> of two children) after it is its arguments too.
  int32_t CallOfName(int32_t Name) {
    const TItem *Next = Peek();
    const bool List =
        Next != nullptr && Next->Kind == ikOperand && FTree[Next->Node].Kind == nkList;
    if (Next == nullptr || (Next->Kind != ikOpen && !List))
      return Name;
    const std::string Text = FTree[Name].Text; // a copy: the tree grows below
    const uint8_t Count = NameArgCount(Text);
    if (Count == 0 || Count == 255)
      return Name;
    ++FAt;
    return Call(Text, List ? Next->Node : ListNode());
  }

  // list = expression {"," expression} End; one expression is itself, more are a list node,
  // and a list in parentheses is that list
  int32_t List(TItemKind End) {
    std::vector<int32_t> Items;
    for (;;) {
      const int32_t Item = Expression(0);
      if (Item < 0)
        return -1;
      Items.push_back(Item);
      const TItem *Next = Peek();
      if (Next == nullptr) {
        if (End == ikEnd)
          break;
        return FTree.Refuse(irMalformed, "(");
      }
      if (Next->Kind == End) {
        ++FAt;
        break;
      }
      if (Next->Kind != ikComma)
        return End == ikEnd ? Stray() : FTree.Refuse(irMalformed, Next->Kind == ikBar ? "|" : "(");
      ++FAt;
    }
    return Items.size() == 1 ? Items.front() : FTree.Add(nkList, "", std::move(Items));
  }

  int32_t ListNode() { return List(ikClose); }

  int32_t Bars() {
    ++FAt;
    ++FOpenBars;
    const int32_t Inner = Expression(0);
    --FOpenBars;
    if (Inner < 0)
      return -1;
    const TItem *Next = Peek();
    if (Next == nullptr || Next->Kind != ikBar)
      return FTree.Refuse(irMalformed, "|");
    ++FAt;
    return FTree.Add(nkCall, "ABS", {Inner});
  }

  // A function name takes the parentheses after it, or the operand and the operands written
  // right after that one ("\sin 2x"); with nothing to take it stands alone.
  int32_t Function(const std::string &Name) {
    const TItem *Next = Peek();
    if (Next == nullptr || (Next->Kind != ikOperand && Next->Kind != ikOpen))
      return FTree.Add(nkName, Name);
    int32_t Argument = Primary();
    for (Next = Peek();
         Argument >= 0 && Next != nullptr && (Next->Kind == ikOperand || Next->Kind == ikOpen);
         Next = Peek()) {
      const int32_t Right = Primary();
      Argument = Right < 0 ? -1 : FTree.Add(nkBinary, "*", {Argument, Right});
    }
    return Call(Name, Argument);
  }

  int32_t Call(const std::string &Name, int32_t Arguments) {
    if (Arguments < 0)
      return -1;
    if (FTree[Arguments].Kind == nkList)
      return FTree.Add(nkCall, Name, FTree[Arguments].Kids);
    return FTree.Add(nkCall, Name, {Arguments});
  }

  // power = ikPower, of exponent 2 only: SQR
  int32_t Powers(int32_t Node) {
    for (const TItem *Next = Peek(); Node >= 0 && Next != nullptr && Next->Kind == ikPower;
         Next = Peek()) {
      ++FAt;
      const TNode &Exponent = FTree[Next->Node];
      if (Exponent.Kind != nkNumber || Exponent.Text != "2")
        return FTree.Refuse(irPower, Next->Text);
      Node = FTree.Add(nkCall, "SQR", {Node});
    }
    return Node;
  }
};

int PriorityOf(const TNode &Node) {
  switch (Node.Kind) {
  case nkUnary:
    return SignPriority;
  case nkBinary:
    return OperatorPriority(Node.Text, false);
  case nkNumber:
  case nkName:
  case nkCall:
  case nkList:
    return AtomPriority;
  }
  return AtomPriority;
}

// Whether two characters written side by side would be read as one token: a run of signs is
// folded into one, letters and digits run on into one name or number.
bool Joins(char Before, char After) {
  const auto IsSign = [](char C) { return C == '+' || C == '-'; };
  const auto IsWordPart = [](char C) { return IsNamePart(C) || C == '.'; };
  return (IsSign(Before) && IsSign(After)) || (IsWordPart(Before) && IsWordPart(After));
}

// Writes the text of a tree with no more parentheses than the translator needs to read that
// tree back, so that the text stays within the translator's limits of tokens and stack
// wherever the formula it came from did. Operator words stand between blanks unless Compact,
// where a blank is only written between characters that would join.
class TTextWriter {
public:
  TTextWriter(const TImportTree &Tree, bool Compact) : FTree(Tree), FCompact(Compact) {}

  // False for a list outside a call's arguments.
  bool Write(int32_t Index, std::string &Out) { return Write(Index, prNone, Out); }

private:
  const TImportTree &FTree;
  bool FCompact;

  // NextPriority: the priority of the operator written right after the node's text, prNone
  // for the end, ")" or ",".
  bool Write(int32_t Index, int NextPriority, std::string &Out) {
    const TNode &Node = FTree[Index];
    switch (Node.Kind) {
    case nkNumber:
    case nkName:
      AppendToken(Node.Text, Out);
      return true;
    case nkCall:
      return WriteCall(Node, Out);
    case nkUnary:
      // A sign's operand that is a sign itself needs no parentheses, only a blank between the
      // two: parentheses there would cost the translator a stack entry each, and a run of
      // signs that reads as it is typed could no longer be read back.
      AppendToken(Node.Text, Out);
      return Operand(Node.Kids[0], PriorityOf(FTree[Node.Kids[0]]) < SignPriority, NextPriority,
                     Out);
    case nkBinary:
      return WriteBinary(Node, NextPriority, Out);
    case nkList:
      return false;
    }
    return false;
  }

  bool WriteCall(const TNode &Node, std::string &Out) {
    AppendToken(Node.Text, Out);
    Out += '(';
    for (size_t I = 0; I < Node.Kids.size(); ++I) {
      if (I > 0)
        Out += ',';
      if (!Write(Node.Kids[I], Out))
        return false;
    }
    Out += ')';
    return true;
  }

  // Equal priorities group from the left, so a right operand of the same priority is
  // parenthesised. A sign is read as the right operand of whatever operator stands before it,
  // so a sign there needs no parentheses for that operator's sake.
  bool WriteBinary(const TNode &Node, int NextPriority, std::string &Out) {
    const int Priority = OperatorPriority(Node.Text, false);
    const TNode &Left = FTree[Node.Kids[0]];
    const TNode &Right = FTree[Node.Kids[1]];
    if (!Operand(Node.Kids[0], PriorityOf(Left) < Priority, Priority, Out))
      return false;
    const bool Word = IsNameStart(Node.Text.front());
    if (Word && !FCompact)
      Out += ' ';
    AppendToken(Node.Text, Out);
    if (Word && !FCompact)
      Out += ' ';
    const bool RightLoose = Right.Kind != nkUnary && PriorityOf(Right) <= Priority;
    return Operand(Node.Kids[1], RightLoose, NextPriority, Out);
  }

  // Loose: the operand binds less tightly than its place needs. A sign followed by an
  // operator that binds more tightly than a sign (an operator word such as DIV) would take
  // that operator into its operand: it is parenthesised too.
  bool Operand(int32_t Index, bool Loose, int NextPriority, std::string &Out) {
    const bool Bracketed = Loose || (FTree[Index].Kind == nkUnary && NextPriority > SignPriority);
    if (!Bracketed)
      return Write(Index, NextPriority, Out);
    Out += '(';
    if (!Write(Index, prNone, Out))
      return false;
    Out += ')';
    return true;
  }

  // Appends a token, after a blank where it would join the character before it.
  static void AppendToken(std::string_view Token, std::string &Out) {
    if (!Out.empty() && Joins(Out.back(), Token.front()))
      Out += ' ';
    Out += Token;
  }
};

} // namespace

int32_t TImportTree::Add(TNodeKind Kind, std::string Text, std::vector<int32_t> Kids) {
  if (FNodes.size() >= MaxNodes)
    return Refuse(irTooLong, "");
  FNodes.push_back({Kind, std::move(Text), std::move(Kids)});
  return static_cast<int32_t>(FNodes.size() - 1);
}

int32_t TImportTree::AddName(std::string_view Name) {
  std::string Upper(Name);
  for (char &C : Upper)
    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  bool Valid = !Upper.empty() && IsNameStart(Upper.front());
  for (const char C : Upper)
    Valid = Valid && IsNamePart(C);
  if (!Valid)
    return Refuse(irUnknown, Name);
  return Add(nkName, std::move(Upper));
}

int32_t TImportTree::AddNumber(std::string_view Digits) {
  bool HasDigit = false;
  for (const char C : Digits) {
    if (C != '.' && !std::isdigit(static_cast<unsigned char>(C)))
      return Refuse(irNumber, Digits);
    HasDigit = HasDigit || C != '.';
  }
  if (!HasDigit)
    return Refuse(irNumber, Digits);
  return Add(nkNumber, (Digits.front() == '.' ? "0" : "") + std::string(Digits));
}

int32_t TImportTree::Refuse(TImportRefusal Why, std::string_view What) {
  if (FRefusal == irNone) {
    FRefusal = Why;
    FWhat = What;
  }
  return -1;
}

bool TImportTree::Takes(std::string_view Source) {
  if (Source.size() <= MaxImportSource)
    return true;
  Refuse(irTooLong, "");
  return false;
}

bool TImportTree::Enter() {
  if (FDepth >= MaxImportDepth) {
    Refuse(irNesting, "");
    return false;
  }
  ++FDepth;
  return true;
}

int32_t TImportTree::ParseRow(std::span<const TItem> Items) {
  if (Refused())
    return -1;
  return TRowParser(*this, Items).Row();
}

TImported TImportTree::Finish(int32_t Top) {
  TImported Result;
  if (Top >= 0 && !Refused()) {
    // The blanks around operator words read better; a formula that the translator only reads
    // whole without them is written without them.
    if (!TTextWriter(*this, false).Write(Top, Result.Text))
      Refuse(irList, ",");
    else if (Result.Text.size() > MaxFormulaLength) {
      Result.Text.clear();
      TTextWriter(*this, true).Write(Top, Result.Text);
      if (Result.Text.size() > MaxTextLength)
        Refuse(irTooLong, "");
    }
  }
  if (Top < 0 && !Refused())
    Refuse(irEmpty, "");
  if (Refused()) {
    Result.Text.clear();
    Result.Refusal = FRefusal;
    Result.What = FWhat;
  }
  return Result;
}

} // namespace zelmora
