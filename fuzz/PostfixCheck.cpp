// The stack check of postfix output.
#include "PostfixCheck.h"

#include <cstdint>
#include <vector>

namespace zelmora {

namespace {

/// One stack entry: a finished operand, or a name whose call end has not come yet.
struct TSlot {
  bool IsName = false;
  uint8_t Arg = 0; ///< The name's argument count.
};

/// Takes \p N operands off the top of \p Stack; false when fewer are there.
bool PopOperands(std::vector<TSlot> &Stack, size_t N) {
  if (Stack.size() < N)
    return false;
  for (size_t I = 0; I < N; ++I) {
    if (Stack.back().IsName)
      return false;
    Stack.pop_back();
  }
  return true;
}

} // namespace

std::string_view CheckPostfix(std::span<const TPostfixItem> Items) {
  std::vector<TSlot> Stack;
  for (const TPostfixItem &Item : Items) {
    switch (Item.Kind) {
    case tkEnd:
      // Every item that takes operands leaves one, so the stack is empty only for an empty
      // formula.
      if (Stack.size() > 1 || (Stack.size() == 1 && Stack.back().IsName))
        return "items are left over at the end";
      return {};
    case tkNumber:
      Stack.push_back({});
      break;
    case tkName:
      Stack.push_back({true, Item.Arg});
      break;
    case tkOperator:
      if (!PopOperands(Stack, Item.Arg != 0 ? 1 : 2))
        return "an operator misses an operand";
      Stack.push_back({});
      break;
    case tkCallEnd:
      if (!PopOperands(Stack, Item.Arg))
        return "a call end misses an argument";
      if (Stack.empty() || !Stack.back().IsName)
        return "a call end finds no name";
      if (Stack.back().Arg != Item.Arg)
        return "a call end's count differs from its name's";
      Stack.back() = {};
      break;
    case tkBracket:
      return "a bracket reached the postfix";
    default:
      return "an item of unknown kind";
    }
  }
  return "no end item";
}

} // namespace zelmora
