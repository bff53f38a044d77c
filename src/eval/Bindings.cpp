// TBindings: the host's names, upper-cased as the translator writes them.
#include "eval/Bindings.h"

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

const THostBinding *FindIn(const std::vector<THostBinding> &Table, std::string_view Name) {
  const std::string Upper = UpperLatin(Name);
  const auto Found = std::find_if(Table.begin(), Table.end(),
                                  [&](const THostBinding &Entry) { return Entry.Name == Upper; });
  return Found == Table.end() ? nullptr : &*Found;
}

bool AddTo(std::vector<THostBinding> &Table, std::string_view Name, int32_t ArgCount,
           THostFunction Call, void *Context) {
  if (Name.empty() || Call == nullptr || ArgCount < AnyArgCount || ArgCount > 255 ||
      FindIn(Table, Name) != nullptr)
    return false;
  Table.push_back({UpperLatin(Name), ArgCount, Call, Context});
  return true;
}

} // namespace

int32_t TBindings::AddVariable(std::string_view Name) {
  if (Name.empty())
    return -1;
  if (const int32_t Slot = VariableSlot(Name); Slot >= 0)
    return Slot;
  FVariables.push_back(UpperLatin(Name));
  return static_cast<int32_t>(FVariables.size()) - 1;
}

void TBindings::AddVariables(std::string_view NameList) {
  size_t Start = 0;
  while (Start <= NameList.size()) {
    const size_t Stop = std::min(NameList.find_first_of("\t ,;", Start), NameList.size());
    AddVariable(NameList.substr(Start, Stop - Start)); // an empty piece binds nothing
    Start = Stop + 1;
  }
}

bool TBindings::AddFunction(std::string_view Name, int32_t ArgCount, THostFunction Call,
                            void *Context) {
  return AddTo(FFunctions, Name, ArgCount, Call, Context);
}

bool TBindings::AddOperator(std::string_view Word, THostFunction Call, void *Context) {
  return AddTo(FOperators, Word, 2, Call, Context);
}

int32_t TBindings::VariableSlot(std::string_view Name) const {
  const std::string Upper = UpperLatin(Name);
  const auto Found = std::find(FVariables.begin(), FVariables.end(), Upper);
  return Found == FVariables.end() ? -1 : static_cast<int32_t>(Found - FVariables.begin());
}

const THostBinding *TBindings::FindFunction(std::string_view Name) const {
  return FindIn(FFunctions, Name);
}

const THostBinding *TBindings::FindOperator(std::string_view Word) const {
  return FindIn(FOperators, Word);
}

} // namespace zelmora
