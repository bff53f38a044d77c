// Compile: reads the postfix into a small expression tree (checking its shape and resolving
// its names), folds the steps on constants, then writes the steps in postfix order, fusing an
// operation with a constant or variable operand into one step; for a program without host
// calls it also gives the steps as Evaluate's unchecked run takes them.
#include "eval/Compile.h"

#include "Builtins.h"
#include "Operations.h"
#include "StepPairs.h"
#include "language/ITParser.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <new>
#include <numbers>
#include <type_traits>
#include <vector>

namespace zelmora {

namespace {

// A translation has at most MaxItems items, and no step pushes more than one value.
static_assert(MaxItems <= MaxEvalStack);

enum TNodeKind : uint8_t { nkConst, nkVar, nkUnary, nkBinary, nkCall };

/// A value of the formula: a constant, a variable or a step over other nodes. No member has
/// an initializer: every node is made whole, and the fixed lists leave unused entries alone.
struct TNode {
  TNodeKind Kind;
  TOpCode Code; ///< nkUnary: opNeg to opSqrt; nkBinary: opAdd to opDiv.
  uint8_t Element;
  uint8_t Flag;     ///< nkConst: the first item that folded to ±inf or NaN; 0 when none.
  int32_t Slot;     ///< nkVar: the variable slot; nkCall: the index into Calls.
  double Value;     ///< nkConst.
  size_t ArgsBegin; ///< The operands' node indexes are Args[ArgsBegin ..].
  uint8_t ArgCount;
};

/// 1 / \p Divisor when the divisor is a power of two whose reciprocal is a double, else 0.
/// X / Divisor and X * (1 / Divisor) are then the same real number, rounded alike, so the
/// product is the quotient bit for bit at every X (±0, ±inf, NaN too), and it costs less.
double ExactReciprocal(double Divisor) {
  int Exponent = 0;
  if (!std::isfinite(Divisor) || std::fabs(std::frexp(Divisor, &Exponent)) != 0.5)
    return 0;
  const double Reciprocal = 1 / Divisor;
  return std::isfinite(Reciprocal) ? Reciprocal : 0;
}

/// The text of an item, never past its buffer, whatever its length byte says.
std::string_view ItemText(const TPostfixItem &Item) {
  return Item.Text.View().substr(0, Item.Text.Capacity());
}

/// A list of at most N items in an array of its own, which is never cleared: an item is
/// written before it is read, whatever initializers T has.
template <typename T, size_t N> class TFixedList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
  void push_back(const T &Item) {
    assert(FSize < N && "a postfix of MaxItems items never needs more");
    data()[FSize++] = Item;
  }
  void pop_back() { --FSize; }
  void resize(size_t Size) { FSize = Size; }
  [[nodiscard]] size_t size() const { return FSize; }
  [[nodiscard]] bool empty() const { return FSize == 0; }
  T &back() { return data()[FSize - 1]; }
  const T &back() const { return data()[FSize - 1]; }
  T &operator[](size_t I) { return data()[I]; }
  const T &operator[](size_t I) const { return data()[I]; }
  T *data() { return std::launder(reinterpret_cast<T *>(FBytes)); }
  const T *data() const { return std::launder(reinterpret_cast<const T *>(FBytes)); }
  T *begin() { return data(); }
  T *end() { return data() + FSize; }

private:
  alignas(T) std::byte FBytes[sizeof(T) * N]; // the items, which a copy creates as it writes
  size_t FSize = 0;
};

/// A name in a call end's open list.
struct TFrame {
  size_t Item;   ///< The name's index in the postfix.
  size_t Height; ///< Values on the stack when the name was read.
};

/// A sum or product whose operands the unchecked run takes the other way round: its operands'
/// steps are Code[Begin, End), the right one's from Middle, and Code[End] is its operation.
struct TTurn {
  size_t Begin;
  size_t Middle;
  size_t End;
  int32_t Left; ///< The left operand's node.
};

/// A step of the unchecked run before its pairs are found; the push of a left variable that
/// joins its operation is not kept.
struct TDraftStep {
  TInstruction Instruction;
  bool Kept;
};

class TCompiler {
public:
  explicit TCompiler(const TBindings &Bindings) : FBindings(Bindings) {}

  TCompileResult Run(std::span<const TPostfixItem> Postfix) {
    TCompileResult Result;
    FResult = &Result;
    if (!Read(Postfix)) {
      Result.Program = {};
      return Result;
    }
    if (HasUncheckedRun())
      MeasureStackNeeds();
    Emit(FStack.back());
    Step({opReturn, 0, 0, 0, 0, 0}, 0);
    Result.Program.StackDepth = FMaxDepth;
    Result.Program.VariableCount = static_cast<int32_t>(FBindings.Variables().size());
    if (HasUncheckedRun())
      Result.Program.Unchecked = UncheckedSteps();
    return Result;
  }

private:
  const TBindings &FBindings;
  TCompileResult *FResult = nullptr;
  // Fixed arrays, as in the translator: a postfix of MaxItems items makes at most that many
  // nodes, operands, values and open names, and compiling it allocates only the program.
  TFixedList<TNode, MaxItems> FNodes;
  TFixedList<int32_t, MaxItems> FArgs;  ///< The operands of every node, each node's in a run.
  TFixedList<int32_t, MaxItems> FStack; ///< The values read and not yet taken, as node indexes.
  TFixedList<TFrame, MaxItems> FFrames;
  /// The sums and products that the unchecked run takes the other way round, each after its
  /// operands'.
  TFixedList<TTurn, MaxItems> FTurns;
  std::array<int32_t, MaxItems> FStackNeed; // MeasureStackNeeds writes it before it is read
  int32_t FDepth = 0;
  int32_t FMaxDepth = 0;

  bool Fail(int32_t Code, const TPostfixItem *Item, std::string_view What) {
    TCompileError &Error = FResult->Error;
    Error.Code = Code;
    Error.Pos = Item != nullptr ? Item->Pos : 0;
    Error.Name = Item != nullptr ? std::string(ItemText(*Item)) : std::string();
    Error.Message = std::string(What);
    if (!Error.Name.empty())
      Error.Message += ": " + Error.Name;
    if (Error.Pos != 0)
      Error.Message += " at position " + std::to_string(Error.Pos);
    return false;
  }

  bool Read(std::span<const TPostfixItem> Postfix) {
    const size_t Length = std::min(Postfix.size(), static_cast<size_t>(MaxItems));
    std::vector<TElementInfo> &Elements = FResult->Program.Elements;
    Elements.reserve(Length + 1);
    FResult->Program.Code.reserve(Length + 1);
    Elements.resize(1);
    for (size_t I = 0; I < Length; ++I) {
      const TPostfixItem &Item = Postfix[I];
      if (Item.Kind == tkEnd)
        return Finish(I);
      Elements.push_back({Item.Pos, std::string(ItemText(Item))});
      if (!ReadItem(Postfix, I))
        return false;
    }
    return Fail(ceBadPostfix, nullptr, "Translation without its end item");
  }

  bool Finish(size_t EndIndex) {
    if (EndIndex == 0)
      return Fail(ceEmpty, nullptr, "Empty formula");
    if (FStack.size() != 1 || !FFrames.empty())
      return Fail(ceBadPostfix, nullptr, "Translation that leaves other than one value");
    return true;
  }

  /// Values on the stack that belong to the innermost open list (or to no list).
  [[nodiscard]] size_t OpenValues() const {
    return FStack.size() - (FFrames.empty() ? 0 : FFrames.back().Height);
  }

  bool ReadItem(std::span<const TPostfixItem> Postfix, size_t I) {
    const TPostfixItem &Item = Postfix[I];
    const auto Element = static_cast<uint8_t>(I + 1);
    switch (Item.Kind) {
    case tkNumber:
      return ReadNumber(Item, Element);
    case tkName:
      FFrames.push_back({I, FStack.size()});
      return true;
    case tkCallEnd:
      return ReadCallEnd(Postfix, Item);
    case tkOperator:
      return ReadOperator(Item, Element);
    case tkEnd:
    case tkBracket:
      break;
    }
    return Fail(ceBadPostfix, &Item, "Item that no translation gives");
  }

  // number = digit { digit } [ "." { digit } ]
  bool ReadNumber(const TPostfixItem &Item, uint8_t Element) {
    const std::string_view Text = ItemText(Item);
    const bool Digits = !Text.empty() && Text[0] >= '0' && Text[0] <= '9' &&
                        std::all_of(Text.begin(), Text.end(),
                                    [](char C) { return (C >= '0' && C <= '9') || C == '.'; });
    if (!Digits)
      return Fail(ceBadNumber, &Item, "Not a number");
    if (std::count(Text.begin(), Text.end(), '.') > 1)
      return Fail(ceBadNumber, &Item, "Number with more than one point");
    double Value = 0;
    const auto [End, Error] =
        std::from_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed);
    if (Error != std::errc() || End != Text.data() + Text.size())
      return Fail(ceBadNumber, &Item, "Not a number");
    PushConst(Value, Element, 0);
    return true;
  }

  bool ReadCallEnd(std::span<const TPostfixItem> Postfix, const TPostfixItem &End) {
    if (FFrames.empty())
      return Fail(ceBadPostfix, &End, "Call end without its name");
    const TFrame Frame = FFrames.back();
    FFrames.pop_back();
    const TPostfixItem &Name = Postfix[Frame.Item];
    const size_t Count = FStack.size() - Frame.Height;
    if (Count != End.Arg || Count != Name.Arg)
      return Fail(ceBadPostfix, &Name, "Call whose count is not its arguments'");
    const auto Element = static_cast<uint8_t>(Frame.Item + 1);
    const std::string_view Text = ItemText(Name);

    if (const TBuiltin *Builtin = FindBuiltin(Text); Builtin != nullptr) {
      if (Count != 1)
        return Fail(ceWrongArgCount, &Name, "Wrong number of arguments (1 expected)");
      PushStep(nkUnary, Builtin->Code, Element, 1, 0);
      return true;
    }
    if (Text == PiName) {
      if (Count != 0)
        return Fail(ceWrongArgCount, &Name, "Wrong number of arguments (none expected)");
      PushConst(std::numbers::pi, Element, 0);
      return true;
    }
    if (const THostBinding *Function = FBindings.FindFunction(Text); Function != nullptr) {
      if (Function->ArgCount != AnyArgCount && static_cast<size_t>(Function->ArgCount) != Count)
        return Fail(ceWrongArgCount, &Name,
                    "Wrong number of arguments (" + std::to_string(Function->ArgCount) +
                        " expected)");
      PushCall(*Function, Element, Count);
      return true;
    }
    if (const int32_t Slot = FBindings.VariableSlot(Text); Slot >= 0) {
      if (Count != 0)
        return Fail(ceWrongArgCount, &Name, "Wrong number of arguments (none expected)");
      FNodes.push_back({nkVar, opVar, Element, 0, Slot, 0, FArgs.size(), 0});
      FStack.push_back(static_cast<int32_t>(FNodes.size()) - 1);
      return true;
    }
    return Fail(ceUnknownName, &Name, "Unknown name");
  }

  bool ReadOperator(const TPostfixItem &Item, uint8_t Element) {
    const std::string_view Text = ItemText(Item);
    const size_t Needed = Item.Arg == 1 ? 1 : 2;
    if (Item.Arg > 1 || (Item.Arg == 1 && Text != "+" && Text != "-"))
      return Fail(ceBadPostfix, &Item, "Item that no translation gives");
    if (OpenValues() < Needed)
      return Fail(ceBadPostfix, &Item, "Operator without its operands");
    if (Item.Arg == 1) {
      if (Text == "-")
        PushStep(nkUnary, opNeg, Element, 1, 0);
      return true; // a "+" sign leaves its operand as it is
    }
    constexpr std::pair<std::string_view, TOpCode> Arithmetic[] = {
        {"+", opAdd}, {"-", opSub}, {"*", opMul}, {"/", opDiv}};
    for (const auto &[Sign, Code] : Arithmetic)
      if (Text == Sign) {
        PushStep(nkBinary, Code, Element, 2, 0);
        return true;
      }
    const THostBinding *Word = FBindings.FindOperator(Text);
    if (Word == nullptr)
      return Fail(ceUnboundOperator, &Item, "Operator word not bound");
    PushCall(*Word, Element, 2);
    return true;
  }

  void PushConst(double Value, uint8_t Element, uint8_t Flag) {
    FNodes.push_back({nkConst, opConst, Element, Flag, 0, Value, FArgs.size(), 0});
    FStack.push_back(static_cast<int32_t>(FNodes.size()) - 1);
  }

  /// A node over the top \p Count values, which it takes from the stack.
  TNode &TakeOperands(TNodeKind Kind, TOpCode Code, uint8_t Element, size_t Count, int32_t Slot) {
    TNode Node{Kind, Code, Element, 0, Slot, 0, FArgs.size(), static_cast<uint8_t>(Count)};
    for (size_t I = FStack.size() - Count; I < FStack.size(); ++I)
      FArgs.push_back(FStack[I]);
    FStack.resize(FStack.size() - Count);
    FNodes.push_back(Node);
    FStack.push_back(static_cast<int32_t>(FNodes.size()) - 1);
    return FNodes.back();
  }

  /// A built-in step; folded into a constant when its operands are constants.
  void PushStep(TNodeKind Kind, TOpCode Code, uint8_t Element, size_t Count, int32_t Slot) {
    TNode &Node = TakeOperands(Kind, Code, Element, Count, Slot);
    const TNode &First = FNodes[FArgs[Node.ArgsBegin]];
    const TNode *Second = Count == 2 ? &FNodes[FArgs[Node.ArgsBegin + 1]] : nullptr;
    if (First.Kind != nkConst || (Second != nullptr && Second->Kind != nkConst))
      return;
    const double Value = Second != nullptr ? ApplyBinary(Code, First.Value, Second->Value)
                                           : ApplyUnary(Code, First.Value);
    uint8_t Flag = First.Flag;
    if (Flag == 0 && Second != nullptr)
      Flag = Second->Flag;
    if (Flag == 0 && !IsFiniteValue(Value))
      Flag = Element;
    Node = TNode{nkConst, opConst, Element, Flag, 0, Value, Node.ArgsBegin, 0};
  }

  void PushCall(const THostBinding &Function, uint8_t Element, size_t Count) {
    std::vector<TCallTarget> &Calls = FResult->Program.Calls;
    Calls.push_back({Function.Call, Function.Context});
    TakeOperands(nkCall, opCall, Element, Count, static_cast<int32_t>(Calls.size()) - 1);
  }

  void Step(TInstruction Instruction, int32_t Growth) {
    std::vector<TInstruction> &Code = FResult->Program.Code;
    const bool OnTop = (Instruction.Code >= opNeg && Instruction.Code <= opSqrt) ||
                       (Instruction.Code >= opAddConst && Instruction.Code <= opConstDiv);
    // X * X is SQR(X), bit for bit; X is looked at before the product either way.
    const bool Square = Instruction.Code == opMulVar && !Code.empty() &&
                        Code.back().Code == opVar && Code.back().Slot == Instruction.Slot;
    if (Instruction.Code == opAddConst && !Code.empty() && Code.back().Code == opVarSqr) {
      // X * X + C, as in a denominator: one step, which checks the square as its own item.
      TInstruction &Product = Code.back();
      Product = {opVarSqrAddConst, Instruction.Element, Product.Operand,
                 Product.Element,  Product.Slot,        Instruction.Constant};
    } else if ((OnTop || Square) && !Code.empty() && Code.back().Code == opVar) {
      // Its operand is the variable the step before pushed: one step does both, and an
      // evaluation dispatches one step less.
      TInstruction &Variable = Code.back();
      const TOpCode Fused = FusedCode(Square ? opSqr : Instruction.Code);
      Variable = {Fused, Instruction.Element, Variable.Element,
                  0,     Variable.Slot,       Instruction.Constant};
    } else {
      Code.push_back(Instruction);
    }
    FDepth += Growth;
    FMaxDepth = std::max(FMaxDepth, FDepth);
  }

  /// Whether the unchecked run takes a sum's or a product's operands the other way round: a
  /// variable on the left then becomes one step with the operation, and the operand that needs
  /// more of the stack goes first, so that fewer values wait on it. For values that are all
  /// finite, as the unchecked run's are when it counts, the result is the same.
  [[nodiscard]] bool TurnsRound(int32_t Left, int32_t Right) const {
    if (PlainConst(Left) != nullptr || PlainConst(Right) != nullptr || FNodes[Right].Kind == nkVar)
      return false;
    return FNodes[Left].Kind == nkVar || FStackNeed[Right] > FStackNeed[Left];
  }

  /// FStackNeed of every node: the most stack entries its steps take in the unchecked run's
  /// order. A node's operands come before it, so one pass in order finds them all.
  void MeasureStackNeeds() {
    for (size_t Index = 0; Index < FNodes.size(); ++Index) {
      const TNode &Node = FNodes[Index];
      const int32_t *Operands = FArgs.data() + Node.ArgsBegin;
      int32_t Need = 1;
      if (Node.Kind == nkUnary) {
        Need = FStackNeed[Operands[0]];
      } else if (Node.Kind == nkBinary) {
        int32_t Left = Operands[0];
        int32_t Right = Operands[1];
        if (Commutes(Node.Code) && TurnsRound(Left, Right))
          std::swap(Left, Right);
        if (PlainConst(Left) != nullptr)
          Need = FStackNeed[Right];
        else if (PlainConst(Right) != nullptr || FNodes[Right].Kind == nkVar)
          Need = FStackNeed[Left];
        else
          Need = std::max(FStackNeed[Left], FStackNeed[Right] + 1);
      } else if (Node.Kind == nkCall) {
        for (uint8_t I = 0; I < Node.ArgCount; ++I)
          Need = std::max(Need, FStackNeed[Operands[I]] + I);
      }
      FStackNeed[Index] = Need;
    }
  }

  /// The program's steps as the unchecked run takes them, then paired (StepPairs.h): each
  /// noted sum or product with its right operand's steps first, or with its left variable
  /// as one step with it (as a right variable is). Neither operand's first step is one that
  /// Step fuses with the step before, so the steps are what writing them so would give.
  [[nodiscard]] std::vector<TUncheckedStep> UncheckedSteps() {
    TFixedList<TDraftStep, MaxItems + 1> Draft;
    for (const TInstruction &Instruction : FResult->Program.Code)
      Draft.push_back({Instruction, true});
    for (const TTurn &Turn : FTurns) {
      TDraftStep *Steps = Draft.data();
      if (const TNode &Variable = FNodes[Turn.Left]; Variable.Kind == nkVar) {
        Steps[Turn.Begin].Kept = false; // the variable's push
        TInstruction &Operation = Steps[Turn.End].Instruction;
        Operation = VariableOperation(Operation.Code, Operation.Element, Variable);
      } else {
        std::rotate(Steps + Turn.Begin, Steps + Turn.Middle, Steps + Turn.End);
      }
    }
    TFixedList<TInstruction, MaxItems + 1> Kept;
    for (const TDraftStep &Step : Draft)
      if (Step.Kept)
        Kept.push_back(Step.Instruction);
    return PairedSteps({Kept.data(), Kept.size()});
  }

  /// Only a program without host calls has an unchecked run (Evaluate.cpp).
  [[nodiscard]] bool HasUncheckedRun() const { return FResult->Program.Calls.empty(); }

  /// Whether a two-operand step of \p Code gives the same number with its operands turned.
  static bool Commutes(TOpCode Code) { return Code == opAdd || Code == opMul; }

  /// The two-operand step \p Code, of item \p Element, with \p Variable as its right operand.
  static TInstruction VariableOperation(TOpCode Code, uint8_t Element, const TNode &Variable) {
    return {Shifted(Code, opAddVar), Element, Variable.Element, 0, Variable.Slot, 0};
  }

  /// A constant that may be fused into its operation: one that folded without a flag.
  [[nodiscard]] const TNode *PlainConst(int32_t Index) const {
    const TNode &Node = FNodes[Index];
    return Node.Kind == nkConst && Node.Flag == 0 ? &Node : nullptr;
  }

  static TOpCode Shifted(TOpCode Code, TOpCode Base) {
    return static_cast<TOpCode>(Base + (Code - opAdd));
  }

  // Writes the steps of a node in postfix order, so that the first non-finite value a step
  // gives is the one a walk of the postfix meets first.
  void Emit(int32_t Index) {
    const TNode Node = FNodes[Index];
    const int32_t *Operands = FArgs.data() + Node.ArgsBegin;
    switch (Node.Kind) {
    case nkConst:
      Step({opConst, Node.Element, Node.Flag, 0, 0, Node.Value}, 1);
      return;
    case nkVar:
      Step({opVar, Node.Element, 0, 0, Node.Slot, 0}, 1);
      return;
    case nkUnary:
      Emit(Operands[0]);
      Step({Node.Code, Node.Element, 0, 0, 0, 0}, 0);
      return;
    case nkBinary:
      EmitBinary(Node, Operands[0], Operands[1]);
      return;
    case nkCall:
      for (uint8_t I = 0; I < Node.ArgCount; ++I)
        Emit(Operands[I]);
      Step({opCall, Node.Element, 0, Node.ArgCount, Node.Slot, 0}, 1 - Node.ArgCount);
      return;
    }
  }

  void EmitBinary(const TNode &Node, int32_t Left, int32_t Right) {
    if (const TNode *RightConstant = PlainConst(Right)) {
      Emit(Left);
      if (const double Reciprocal = ExactReciprocal(RightConstant->Value);
          Node.Code == opDiv && Reciprocal != 0)
        Step({opMulConst, Node.Element, 0, 0, 0, Reciprocal}, 0);
      else
        Step({Shifted(Node.Code, opAddConst), Node.Element, 0, 0, 0, RightConstant->Value}, 0);
    } else if (const TNode *LeftConstant = PlainConst(Left)) {
      // A constant left operand gives no step of its own, so the right one's come first in
      // either order; a sum or product turns round, IEEE arithmetic being commutative.
      Emit(Right);
      const TOpCode Code = Commutes(Node.Code) ? Shifted(Node.Code, opAddConst)
                                               : (Node.Code == opSub ? opConstSub : opConstDiv);
      Step({Code, Node.Element, 0, 0, 0, LeftConstant->Value}, 0);
    } else if (FNodes[Right].Kind == nkVar) {
      Emit(Left);
      const TNode &Variable = FNodes[Right];
      Step(VariableOperation(Node.Code, Node.Element, Variable), 0);
    } else {
      const std::vector<TInstruction> &Code = FResult->Program.Code;
      const size_t Begin = Code.size();
      Emit(Left);
      const size_t Middle = Code.size();
      Emit(Right);
      if (HasUncheckedRun() && Commutes(Node.Code) && TurnsRound(Left, Right))
        FTurns.push_back({Begin, Middle, Code.size(), Left});
      Step({Node.Code, Node.Element, 0, 0, 0, 0}, -1);
    }
  }
};

} // namespace

TCompileResult Compile(std::span<const TPostfixItem> Postfix, const TBindings &Bindings) {
  return TCompiler(Bindings).Run(Postfix);
}

} // namespace zelmora
