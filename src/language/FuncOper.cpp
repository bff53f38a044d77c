// The name tables: built-in names, lookups, variables, NormalizeLine.
#include "language/FuncOper.h"

#include "language/ConfigFile.h"
#include "language/ItpTypes.h"

#include <algorithm>
#include <cstring>

namespace zelmora {

namespace {

// Each thread's own scope, and the innermost one put in force on the thread (nil: its own).
thread_local constinit TNameScope ThreadNames;
thread_local constinit TNameScope *InForce = nullptr;

struct TBuiltIn {
  const char *Name;
  int32_t ArgCount;
};

constexpr TBuiltIn BuiltInNames[] = {
    {"ABS", 1}, {"ARCTAN", 1}, {"COS", 1}, {"EXP", 1}, {"FRAC", 1}, {"INT", 1},
    {"LN", 1},  {"PI", 0},     {"SIN", 1}, {"SQR", 1}, {"SQRT", 1},
};

// A short string built on the stack, so that a lookup allocates nothing.
class TKeyBuffer {
public:
  explicit TKeyBuffer(std::string_view Name) {
    Bytes[0] = static_cast<unsigned char>(Name.size());
    std::memcpy(Bytes + 1, Name.data(), Name.size());
  }
  [[nodiscard]] const unsigned char *Key() const { return Bytes; }

private:
  unsigned char Bytes[256];
};

// Looks Name up in Table; a name longer than a short string is never stored. An empty table
// (the operator words, usually) is answered before the key is built.
bool FindName(const TSortedPtrList *Table, std::string_view Name, int32_t &Index) {
  if (Table == nullptr || Table->Count == 0 || Name.size() > MaxPStrLength)
    return false;
  const TKeyBuffer Key(Name);
  return Table->FindKey(Key.Key(), Index);
}

bool IsSeparatorOfNames(char C) { return C == '\t' || C == ' ' || C == ',' || C == ';'; }

} // namespace

TNameScope &NamesInForce() { return InForce != nullptr ? *InForce : ThreadNames; }

TNameScopeInForce::TNameScopeInForce(TNameScope &Scope) : FOuter(InForce) { InForce = &Scope; }

TNameScopeInForce::~TNameScopeInForce() { InForce = FOuter; }

TNameScope &TNameScopeInForce::Outer() const { return FOuter != nullptr ? *FOuter : ThreadNames; }

TNameTable::TNameTable(int32_t InitialCapacity, int32_t Delta)
    : TPStrList(InitialCapacity, Delta) {}

const void *TNameTable::ItemKey(const void *Item) const {
  return static_cast<const TNameEntry *>(Item)->Name;
}

void TNameTable::DisposeItem(void *Item) {
  auto *Entry = static_cast<TNameEntry *>(Item);
  if (Entry == nullptr)
    return;
  DisposePStr(Entry->Name);
  delete Entry;
}

TNameEntry *NewNameEntry(std::string_view Name, int32_t ArgCount) {
  auto *Entry = new TNameEntry;
  Entry->Name = NewPStr(Name.substr(0, MaxPStrLength));
  Entry->ArgCount = ArgCount;
  return Entry;
}

bool AddName(std::string_view Name, int32_t ArgCount, TNameOrigin Origin) {
  TNameTable *NameTable = NamesInForce().NameTable;
  if (NameTable == nullptr || Name.empty())
    return false;
  TNameEntry *Entry = NewNameEntry(Name, ArgCount);
  Entry->Origin = Origin;
  const int32_t Before = NameTable->Count;
  NameTable->Insert(Entry);
  if (NameTable->Count != Before)
    return true;
  NameTable->DisposeItem(Entry);
  return false;
}

bool AddOperatorWord(std::string_view Word) {
  TPStrList *OperatorTable = NamesInForce().OperatorTable;
  if (OperatorTable == nullptr || Word.empty())
    return false;
  PString Copy = NewPStr(Word);
  const int32_t Before = OperatorTable->Count;
  OperatorTable->Insert(Copy);
  if (OperatorTable->Count != Before)
    return true;
  DisposePStr(Copy);
  return false;
}

void CreateNameTables() {
  FreeNameTables(); // a second load must not leak the first tables
  TNameScope &Names = NamesInForce();
  Names.NameTable = new TNameTable(16, 8);
  for (const TBuiltIn &BuiltIn : BuiltInNames)
    AddName(BuiltIn.Name, BuiltIn.ArgCount);
  Names.OperatorTable = new TPStrList(8, 8);
}

void RegisterVariables(std::string_view NameList) {
  size_t I = 0;
  while (I < NameList.size()) {
    while (I < NameList.size() && IsSeparatorOfNames(NameList[I]))
      ++I;
    const size_t Start = I;
    while (I < NameList.size() && !IsSeparatorOfNames(NameList[I]))
      ++I;
    std::string Name(NameList.substr(Start, I - Start));
    NormalizeLine(Name);
    AddName(Name, 0, noVariable);
  }
}

void FreeNameTables() {
  TNameScope &Names = NamesInForce();
  Dispose(Names.OperatorTable);
  Names.OperatorTable = nullptr;
  Dispose(Names.NameTable);
  Names.NameTable = nullptr;
}

// Every name of every keystroke comes here, so the search runs on the entries themselves, in
// the table's byte order, without a key block or the list's virtual key operations.
const TNameEntry *FindNameEntry(std::string_view Name) {
  TNameTable *NameTable = NamesInForce().NameTable;
  if (NameTable == nullptr)
    return nullptr;
  const auto NameOf = [](const void *Item) {
    return PStrView(static_cast<const TNameEntry *>(Item)->Name);
  };
  void **const Found = std::lower_bound(NameTable->begin(), NameTable->end(), Name,
                                        [&](const void *Item, std::string_view Key) {
                                          return CompareShortStrings(NameOf(Item), Key) < 0;
                                        });
  if (Found == NameTable->end() || NameOf(*Found) != Name)
    return nullptr;
  return static_cast<const TNameEntry *>(*Found);
}

bool IsKnownName(std::string_view Name) { return FindNameEntry(Name) != nullptr; }

uint8_t NameArgCount(std::string_view Name) {
  const TNameEntry *Entry = FindNameEntry(Name);
  return Entry == nullptr ? ArgUnknownName : static_cast<uint8_t>(Entry->ArgCount & 0xFF);
}

bool IsOperatorWord(std::string_view Name) {
  int32_t Index = 0;
  return FindName(NamesInForce().OperatorTable, Name, Index);
}

void NormalizeLine(std::string &Line) {
  const auto IsBlank = [](char C) { return C == '\t' || C == ' '; };
  if (const size_t Comment = Line.find(';'); Comment != std::string::npos)
    Line.resize(Comment);
  size_t First = 0;
  while (First < Line.size() && IsBlank(Line[First]))
    ++First;
  Line.erase(0, First);
  if (Line.size() > MaxLineLength)
    Line.resize(MaxLineLength);
  while (!Line.empty() && IsBlank(Line.back()))
    Line.pop_back();
  for (char &C : Line)
    if (C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 'a' + 'A');
}

} // namespace zelmora
