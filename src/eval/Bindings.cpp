// TBindings: the host's names, upper-cased as the translator writes them, and refused where
// no formula could reach them.
#include "eval/Bindings.h"

#include "Builtins.h"
#include "language/ItpTypes.h"
#include "language/ItpUtils.h"

#include <algorithm>

namespace zelmora {

namespace {

std::string UpperLatin(std::string_view Name) {
  std::string Upper(Name);
  for (char &C : Upper)
    if (C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 'a' + 'A');
  return Upper;
}

/// Whether a formula reads \p Upper as one name token.
bool IsFormulaName(std::string_view Upper) {
  return !Upper.empty() && Upper.size() <= MaxTokenText && IsNameStart(Upper.front()) &&
         std::all_of(Upper.begin(), Upper.end(), IsNamePart);
}

/// The name \p Upper, which IsFormulaName holds for, packed into a number: 6 bits a character
/// (1 to 37; 0 past the end), so that the slot table compares numbers, not texts.
uint64_t NameKey(std::string_view Upper) {
  static_assert(MaxTokenText * 6 <= 64);
  uint64_t Key = 0;
  for (const char C : Upper) {
    const uint64_t Code = C >= '0' && C <= '9'   ? C - '0' + 1
                          : C >= 'A' && C <= 'Z' ? C - 'A' + 11
                                                 : 37;
    Key = Key << 6 | Code;
  }
  return Key << 6 * (MaxTokenText - Upper.size());
}

TBindResult Refused(int32_t Code, std::string Message) { return {Code, std::move(Message)}; }

/// Refuses \p Name when no formula has it as one name, or, unless \p BuiltinAllowed, when the
/// built-in name wins over it.
TBindResult CheckName(std::string_view Name, const std::string &Upper, bool BuiltinAllowed) {
  if (!IsFormulaName(Upper))
    return Refused(bcNotAName, "'" + std::string(Name) +
                                   "' is not a name a formula can use: a letter or _, then "
                                   "letters, digits or _, at most " +
                                   std::to_string(MaxTokenText) + " in all");
  if (!BuiltinAllowed && (Upper == PiName || FindBuiltin(Upper) != nullptr))
    return Refused(bcBuiltIn,
                   Upper + " is a built-in name: a formula's " + Upper + " is always the built-in");
  return {};
}

const THostBinding *FindIn(const std::vector<THostBinding> &Table, std::string_view Name) {
  const std::string Upper = UpperLatin(Name);
  const auto Found = std::find_if(Table.begin(), Table.end(),
                                  [&](const THostBinding &Entry) { return Entry.Name == Upper; });
  return Found == Table.end() ? nullptr : &*Found;
}

TBindResult AddTo(std::vector<THostBinding> &Table, std::string_view Name, int32_t ArgCount,
                  THostFunction Call, void *Context, bool BuiltinAllowed) {
  if (Name.empty())
    return Refused(bcBadArgument, "An empty name");
  if (Call == nullptr)
    return Refused(bcBadArgument, "No function for " + std::string(Name));
  if (ArgCount < AnyArgCount || ArgCount > 255)
    return Refused(bcBadArgument, "The argument count of " + std::string(Name) + ", " +
                                      std::to_string(ArgCount) +
                                      ", is out of range (0 to 255, or any)");
  std::string Upper = UpperLatin(Name);
  if (TBindResult Checked = CheckName(Name, Upper, BuiltinAllowed); !Checked)
    return Checked;
  if (FindIn(Table, Upper) != nullptr)
    return Refused(bcBadArgument, Upper + " is bound already");
  Table.push_back({std::move(Upper), ArgCount, Call, Context});
  return {};
}

/// Calls \p OnName with each non-empty piece of \p NameList between TAB, blank, ',' and ';'
/// until it returns false; false then.
template <typename TOnName> bool EachName(std::string_view NameList, TOnName OnName) {
  size_t Start = 0;
  while (Start <= NameList.size()) {
    const size_t Stop = std::min(NameList.find_first_of("\t ,;", Start), NameList.size());
    if (Stop > Start && !OnName(NameList.substr(Start, Stop - Start)))
      return false;
    Start = Stop + 1;
  }
  return true;
}

} // namespace

TBindResult TBindings::CheckVariable(std::string_view Name) {
  return CheckName(Name, UpperLatin(Name), false);
}

int32_t TBindings::AddVariable(std::string_view Name) {
  std::string Upper = UpperLatin(Name);
  return CheckName(Name, Upper, false) ? BindVariable(std::move(Upper)) : -1;
}

TBindResult TBindings::AddVariables(std::string_view NameList) {
  // Every name is checked before any is bound, so that a refused list binds nothing.
  std::vector<std::string> Uppers;
  TBindResult Result;
  EachName(NameList, [&](std::string_view Name) {
    Uppers.push_back(UpperLatin(Name));
    Result = CheckName(Name, Uppers.back(), false);
    return Result.Ok();
  });
  if (Result)
    for (std::string &Upper : Uppers)
      BindVariable(std::move(Upper));
  return Result;
}

int32_t TBindings::BindVariable(std::string Upper) {
  const auto [Entry, Added] =
      FSlots.try_emplace(NameKey(Upper), static_cast<int32_t>(FVariables.size()));
  if (Added)
    FVariables.push_back(std::move(Upper));
  return Entry->second;
}

TBindResult TBindings::AddFunction(std::string_view Name, int32_t ArgCount, THostFunction Call,
                                   void *Context) {
  return AddTo(FFunctions, Name, ArgCount, Call, Context, false);
}

TBindResult TBindings::AddOperator(std::string_view Word, THostFunction Call, void *Context) {
  return AddTo(FOperators, Word, 2, Call, Context, true);
}

int32_t TBindings::VariableSlot(std::string_view Name) const {
  const std::string Upper = UpperLatin(Name);
  if (!IsFormulaName(Upper))
    return -1; // never bound
  const auto Found = FSlots.find(NameKey(Upper));
  return Found == FSlots.end() ? -1 : Found->second;
}

const THostBinding *TBindings::FindFunction(std::string_view Name) const {
  return FindIn(FFunctions, Name);
}

const THostBinding *TBindings::FindOperator(std::string_view Word) const {
  return FindIn(FOperators, Word);
}

} // namespace zelmora
