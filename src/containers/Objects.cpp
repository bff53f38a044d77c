// The list family and owned short strings.
#include "containers/Objects.h"

#include "platform/RunTime.h"

#include <algorithm>
#include <cstring>

namespace zelmora {

TBaseObject::~TBaseObject() = default;

void TBaseObject::Done() {}

void Dispose(TBaseObject *P) {
  if (P == nullptr)
    return;
  P->Done();
  delete P;
}

// ---------------------------------------------------------------------------------------------
// TPtrList

// The virtual call in the constructor reaches TPtrList's own SetCapacity; no descendant in the
// system replaces it.
TPtrList::TPtrList(int32_t InitialCapacity, int32_t Delta) : GrowBy(Delta) {
  SetCapacity(InitialCapacity);
}

// Frees only the array: the items are released by Done, which an owner always calls first.
TPtrList::~TPtrList() { delete[] Items; }

void TPtrList::Done() {
  FreeAllItems();
  SetCapacity(0);
}

int32_t TPtrList::IndexOf(const void *Item) const {
  for (int32_t I = 0; I < Count; ++I)
    if (Items[I] == Item)
      return I;
  return -1;
}

void TPtrList::Insert(void *Item) { InsertAt(Count, Item); }

void TPtrList::DisposeItem(void *Item) { Dispose(static_cast<TBaseObject *>(Item)); }

void TPtrList::SetCapacity(int32_t NewCapacity) {
  NewCapacity = std::clamp(NewCapacity, Count, MaxListCapacity);
  if (NewCapacity == Capacity)
    return;
  void **NewItems = NewCapacity == 0 ? nullptr : new void *[NewCapacity]();
  if (Count > 0)
    std::copy(Items, Items + Count, NewItems);
  delete[] Items;
  Items = NewItems;
  Capacity = NewCapacity;
}

void TPtrList::ListError(int32_t Code, int32_t /*Info*/) { RunError(212 - Code); }

void *TPtrList::At(int32_t Index) const {
  if (Index < 0 || Index >= Count) {
    const_cast<TPtrList *>(this)->ListError(leIndexOutOfRange, Index);
    return nullptr;
  }
  return Items[Index];
}

void TPtrList::InsertAt(int32_t Index, void *Item) {
  if (Index < 0 || Index > Count) {
    ListError(leIndexOutOfRange, Index);
    return;
  }
  if (Count == Capacity) // widened so that a huge GrowBy cannot overflow
    SetCapacity(static_cast<int32_t>(
        std::min<int64_t>(int64_t{Capacity} + std::max<int32_t>(GrowBy, 0), MaxListCapacity)));
  if (Count == Capacity) {
    ListError(leCannotGrow, Index);
    return;
  }
  std::copy_backward(Items + Index, Items + Count, Items + Count + 1);
  Items[Index] = Item;
  ++Count;
}

void TPtrList::DeleteAt(int32_t Index) {
  if (Index < 0 || Index >= Count) {
    ListError(leIndexOutOfRange, Index);
    return;
  }
  std::copy(Items + Index + 1, Items + Count, Items + Index);
  --Count;
  Items[Count] = nullptr;
}

void TPtrList::FreeAllItems() {
  for (int32_t I = 0; I < Count; ++I)
    DisposeItem(Items[I]);
  Count = 0;
}

// ---------------------------------------------------------------------------------------------
// TSortedPtrList

TSortedPtrList::TSortedPtrList(int32_t InitialCapacity, int32_t Delta)
    : TPtrList(InitialCapacity, Delta) {}

const void *TSortedPtrList::ItemKey(const void *Item) const { return Item; }

bool TSortedPtrList::FindKey(const void *Key, int32_t &Index) const {
  int32_t Lo = 0;
  int32_t Hi = Count - 1;
  bool Found = false;
  while (Lo <= Hi) {
    const int32_t Mid = Lo + (Hi - Lo) / 2;
    const int32_t C = CompareKeys(ItemKey(Items[Mid]), Key);
    if (C < 0) {
      Lo = Mid + 1;
    } else {
      Hi = Mid - 1;
      if (C == 0) {
        Found = true;
        if (!AllowDuplicates)
          Lo = Mid;
      }
    }
  }
  Index = Lo;
  return Found;
}

int32_t TSortedPtrList::IndexOf(const void *Item) const {
  int32_t I = 0;
  if (!FindKey(ItemKey(Item), I))
    return -1;
  if (AllowDuplicates)
    while (I < Count && Items[I] != Item)
      ++I;
  return I < Count ? I : -1;
}

void TSortedPtrList::Insert(void *Item) {
  int32_t I = 0;
  if (!FindKey(ItemKey(Item), I) || AllowDuplicates)
    InsertAt(I, Item);
}

void TSortedPtrList::InsertAll(std::vector<void *> &NewItems) {
  // Each item's key is taken once: the sort compares keys, not items.
  struct TKeyed {
    const void *Key;
    void *Item;
  };
  std::vector<TKeyed> Sorted;
  Sorted.reserve(NewItems.size());
  for (void *Item : NewItems)
    Sorted.push_back({ItemKey(Item), Item});
  const auto Less = [this](const TKeyed &A, const TKeyed &B) {
    return CompareKeys(A.Key, B.Key) < 0;
  };
  // Single inserts put each item before the equal keys already stored, so of equal keys the
  // last inserted comes first: reversed, a stable sort gives that order.
  if (AllowDuplicates)
    std::reverse(Sorted.begin(), Sorted.end());
  if (!std::is_sorted(Sorted.begin(), Sorted.end(), Less))
    std::stable_sort(Sorted.begin(), Sorted.end(), Less);

  std::vector<void *> Merged;
  std::vector<void *> Refused;
  Merged.reserve(static_cast<size_t>(Count) + Sorted.size());
  const void *LastKey = nullptr; // of the item merged last
  int32_t Old = 0;
  for (const TKeyed &New : Sorted) {
    for (; Old < Count; ++Old) {
      const void *OldKey = ItemKey(Items[Old]);
      const int32_t Order = CompareKeys(OldKey, New.Key);
      if (Order > 0 || (Order == 0 && AllowDuplicates))
        break;
      Merged.push_back(Items[Old]);
      LastKey = OldKey;
    }
    // Without duplicates the first of equal keys stays: one stored before, or the earliest new.
    if (!AllowDuplicates && !Merged.empty() && CompareKeys(LastKey, New.Key) == 0) {
      Refused.push_back(New.Item);
      continue;
    }
    Merged.push_back(New.Item);
    LastKey = New.Key;
  }
  Merged.insert(Merged.end(), Items + Old, Items + Count);
  if (Merged.size() > static_cast<size_t>(MaxListCapacity)) {
    ListError(leCannotGrow, Count);
    return;
  }
  const auto Total = static_cast<int32_t>(Merged.size());
  if (Total > Capacity)
    SetCapacity(Total);
  std::copy(Merged.begin(), Merged.end(), Items);
  Count = Total;
  NewItems = std::move(Refused);
}

// ---------------------------------------------------------------------------------------------
// Owned short strings

PString NewPStr(std::string_view S) {
  if (S.empty())
    return nullptr;
  const size_t Length = std::min(S.size(), MaxPStrLength);
  auto *P = new unsigned char[Length + 1];
  P[0] = static_cast<unsigned char>(Length);
  std::memcpy(P + 1, S.data(), Length);
  return P;
}

// NOLINTNEXTLINE(readability-non-const-parameter): frees the block, the type is PString's
void DisposePStr(PString P) { delete[] P; }

void TPStrList::DisposeItem(void *Item) { DisposePStr(static_cast<PString>(Item)); }

int32_t TPStrList::CompareKeys(const void *Key1, const void *Key2) const {
  return CompareShortStrings(PStrView(static_cast<const unsigned char *>(Key1)),
                             PStrView(static_cast<const unsigned char *>(Key2)));
}

} // namespace zelmora
