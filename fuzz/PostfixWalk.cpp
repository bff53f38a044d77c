// WalkPostfix: every item taken as it comes, the way the postfix reads.
#include "PostfixWalk.h"

#include "language/ITParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace zelmora {

namespace {

/// The built-in one-argument function \p Name on \p X; false when \p Name is none.
bool Builtin(std::string_view Name, double X, double &Out) {
  // INT and FRAC cut toward zero, so -2.5 gives -2 and -0.5. Names match in upper case only, and
  // Out stays as it was when none matches.
  if (Name == "ABS")
    Out = std::fabs(X);
  else if (Name == "ARCTAN")
    Out = std::atan(X);
  else if (Name == "COS")
    Out = std::cos(X);
  else if (Name == "EXP")
    Out = std::exp(X);
  else if (Name == "FRAC")
    Out = X - std::trunc(X);
  else if (Name == "INT")
    Out = std::trunc(X);
  else if (Name == "LN")
    Out = std::log(X);
  else if (Name == "SIN")
    Out = std::sin(X);
  else if (Name == "SQR")
    Out = X * X;
  else if (Name == "SQRT")
    Out = std::sqrt(X);
  else
    return false;
  return true;
}

// Asks Builtin itself, so the list of names exists once. The value at 0 is thrown away, even the
// -inf that LN gives there.
bool IsBuiltinName(std::string_view Name) {
  double Unused = 0;
  return Builtin(Name, 0, Unused);
}

// Takes digits with at most one point, the first character a digit: "2.5" and "2." pass, ".5" and
// "1e3" do not. Testing first matters because strtod alone would also take signs, exponents and
// "inf".
bool ReadNumber(std::string_view Text, double &Out) {
  if (Text.empty() || Text[0] < '0' || Text[0] > '9')
    return false;
  int Points = 0;
  for (const char C : Text) {
    if (C == '.')
      ++Points;
    else if (C < '0' || C > '9')
      return false;
  }
  if (Points > 1)
    return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string Copy(Text);
  Out = std::strtod(Copy.c_str(), nullptr);
  return true;
}

// A name waiting for its call end: its index in the postfix, and the stack's size when it came.
// Values above that height are its arguments.
struct TOpenName {
  size_t Item;
  size_t Height;
};

} // namespace

// Unlike ==, this tells 0.0 from -0.0 and takes two NaNs as equal whatever their payloads.
bool SameValue(double A, double B) {
  if (std::isnan(A) && std::isnan(B))
    return true;
  uint64_t BitsA = 0;
  uint64_t BitsB = 0;
  std::memcpy(&BitsA, &A, sizeof A);
  std::memcpy(&BitsB, &B, sizeof B);
  return BitsA == BitsB;
}

TWalkResult WalkPostfix(std::span<const TPostfixItem> Postfix, const TBindings &Bindings,
                        std::span<const double> Values) {
  std::vector<double> Stack;
  std::vector<TOpenName> Open;
  TWalkResult Result;
  // Pushes a value and records the first item that gave a non-finite one; later ones leave First
  // alone, as 0 means none so far.
  const auto Give = [&](double Value, size_t Item) {
    if (!std::isfinite(Value) && Result.First == 0)
      Result.First = static_cast<uint8_t>(Item + 1);
    Stack.push_back(Value);
  };
  // Counts only the values above the innermost open name, so an operator cannot eat operands from
  // before a call. With 1, F, 2, + the height is 1 and the stack holds 2, which leaves one operand
  // and the walk refuses.
  const auto Operands = [&] { return Stack.size() - (Open.empty() ? 0 : Open.back().Height); };
  const auto Pop = [&] {
    const double Value = Stack.back();
    Stack.pop_back();
    return Value;
  };

  for (size_t I = 0; I < Postfix.size() && I < static_cast<size_t>(MaxItems); ++I) {
    const TPostfixItem &Item = Postfix[I];
    const std::string_view Text = Item.Text.View().substr(0, Item.Text.Capacity());
    switch (Item.Kind) {
    case tkEnd:
      // An empty formula is not Ok here, though CheckPostfix passes it. For 2, 3, + the stack ends
      // as the single value 5.
      Result.Ok = I > 0 && Stack.size() == 1 && Open.empty();
      Result.Value = Result.Ok ? Stack.back() : 0;
      return Result;
    case tkNumber: {
      double Value = 0;
      if (!ReadNumber(Text, Value))
        return {};
      Give(Value, I);
      break;
    }
    case tkName:
      Open.push_back({I, Stack.size()});
      break;
    case tkCallEnd: {
      if (Open.empty())
        return {};
      const TOpenName Name = Open.back();
      Open.pop_back();
      const TPostfixItem &NameItem = Postfix[Name.Item];
      const std::string_view NameText = NameItem.Text.View().substr(0, NameItem.Text.Capacity());
      // The stack is never below Height here, since operators stop at it and inner calls put back
      // one value at their own height or above.
      const std::vector<double> Args(Stack.begin() + static_cast<std::ptrdiff_t>(Name.Height),
                                     Stack.end());
      Stack.resize(Name.Height);
      // The values found, the call end's count and the name's count must all agree.
      if (Args.size() != Item.Arg || Args.size() != NameItem.Arg)
        return {};
      double Value = 0;
      // The order decides which meaning wins: built-in functions, PI, host functions, then
      // variables.
      if (IsBuiltinName(NameText)) {
        if (Args.size() != 1)
          return {};
        Builtin(NameText, Args[0], Value);
      } else if (NameText == "PI") {
        if (!Args.empty())
          return {};
        Value = std::numbers::pi;
      } else if (const THostBinding *Function = Bindings.FindFunction(NameText)) {
        if (Function->ArgCount != AnyArgCount &&
            Args.size() != static_cast<size_t>(Function->ArgCount))
          return {};
        Value = Function->Call(Args.data(), static_cast<int32_t>(Args.size()), Function->Context);
      } else if (const int32_t Slot = Bindings.VariableSlot(NameText); Slot >= 0) {
        if (!Args.empty() || static_cast<size_t>(Slot) >= Values.size())
          return {};
        Value = Values[Slot];
      } else {
        return {};
      }
      // A call's result is charged to the name's item, not to the call end's.
      Give(Value, Name.Item);
      break;
    }
    case tkOperator: {
      // A sign has Arg 1, a binary operator 0. Plus leaves its operand in place, so nothing new is
      // recorded.
      if (Item.Arg == 1 && (Text == "+" || Text == "-")) {
        if (Operands() < 1)
          return {};
        if (Text == "-")
          Give(-Pop(), I);
        break;
      }
      if (Item.Arg != 0 || Operands() < 2)
        return {};
      // The right operand was pushed last and comes off first: 7, 2, - gives 5.
      const double Right = Pop();
      const double Left = Pop();
      if (Text == "+")
        Give(Left + Right, I);
      else if (Text == "-")
        Give(Left - Right, I);
      else if (Text == "*")
        Give(Left * Right, I);
      else if (Text == "/")
        Give(Left / Right, I);
      else if (const THostBinding *Word = Bindings.FindOperator(Text)) {
        const double Both[] = {Left, Right};
        Give(Word->Call(Both, 2, Word->Context), I);
      } else
        return {};
      break;
    }
    case tkBracket:
    default:
      return {};
    }
  }
  return {};
}

} // namespace zelmora
