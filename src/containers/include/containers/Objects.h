// The list family (TBaseObject, TPtrList, TSortedPtrList, TPStrList) and owned short strings.
//
// Lists hold untyped item pointers and own their items: clearing or destroying a list disposes
// of each item through the virtual DisposeItem, so a descendant decides how its items are freed.
// Destruction is explicit: Dispose(P) calls the virtual Done and then frees the object, because
// a C++ destructor cannot reach a descendant's DisposeItem.
#ifndef ZELMORA_CONTAINERS_OBJECTS_H
#define ZELMORA_CONTAINERS_OBJECTS_H

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zelmora {

/// The largest number of places a list may allocate.
inline constexpr int32_t MaxListCapacity = 33554432;

/// List error codes passed to ListError; the run-time error is 212 - Code.
inline constexpr int32_t leIndexOutOfRange = -1; ///< At(5) on a list of 3 items: error 213.
inline constexpr int32_t leCannotGrow = -2;      ///< Insert into a full list with GrowBy 0: 214.

/// Root of the list family. Every field of a descendant starts at zero through its default
/// member initializer; Done is the virtual destructor of the object style.
class TBaseObject {
public:
  TBaseObject() = default;
  TBaseObject(const TBaseObject &) = delete;
  TBaseObject &operator=(const TBaseObject &) = delete;
  virtual ~TBaseObject();

  /// Releases what the object holds; does nothing here. Dispose calls it before freeing.
  virtual void Done();
};

/// Calls P's virtual Done, then frees P. Nil is ignored.
void Dispose(TBaseObject *P);

/// Deleter for std::unique_ptr that disposes of the object the object-style way.
struct TDisposer {
  void operator()(TBaseObject *P) const { Dispose(P); }
};
template <class T> using TOwned = std::unique_ptr<T, TDisposer>;

/// A growable array of item pointers that owns its items.
///
/// Ownership: every item stored is the list's; FreeAllItems and Done dispose of the items
/// through DisposeItem, DeleteAt hands the item back to the caller undisposed. Internal calls
/// go through the virtual operations so that a descendant's replacement takes effect everywhere.
class TPtrList : public TBaseObject {
public:
  void **Items = nullptr; ///< Capacity places; nil while Capacity is 0.
  int32_t Count = 0;      ///< Items in use, at places 0 to Count - 1.
  int32_t Capacity = 0;   ///< Allocated places.
  int32_t GrowBy = 0;     ///< Places added when an insert finds the list full.

  /// Sets GrowBy to \p Delta, then SetCapacity(InitialCapacity).
  TPtrList(int32_t InitialCapacity, int32_t Delta);
  ~TPtrList() override;

  // Virtual operations in their fixed order; descendants append theirs after.
  /// Disposes of every item, then releases the item array.
  void Done() override;
  /// The lowest index holding exactly \p Item, or -1. Linear time.
  [[nodiscard]] virtual int32_t IndexOf(const void *Item) const;
  /// Appends \p Item (InsertAt(Count, Item)).
  virtual void Insert(void *Item);
  /// Destroys \p Item as a TBaseObject (Done, then free); nil does nothing.
  virtual void DisposeItem(void *Item);
  /// Resizes the item array to \p NewCapacity, clamped to Count .. MaxListCapacity.
  virtual void SetCapacity(int32_t NewCapacity);
  /// Stops the program with run-time error 212 - Code; \p Info is not reported.
  virtual void ListError(int32_t Code, int32_t Info);

  /// The item at \p Index; out of range: ListError(-1, Index), and nil should it return.
  [[nodiscard]] void *At(int32_t Index) const;
  /// Inserts \p Item before the item at \p Index; Index = Count appends.
  /// Index outside 0 .. Count: ListError(-1, Index). A full list that cannot grow: ListError(-2).
  void InsertAt(int32_t Index, void *Item);
  /// Removes the item at \p Index and closes the gap; the item goes back to the caller.
  /// Index outside 0 .. Count - 1: ListError(-1, Index).
  void DeleteAt(int32_t Index);
  /// Disposes of every item and sets Count to 0; Capacity and the array stay.
  void FreeAllItems();

  [[nodiscard]] void **begin() const { return Items; }
  [[nodiscard]] void **end() const { return Items + Count; }
};

/// A TPtrList kept in key order, searched by binary search.
///
/// Without AllowDuplicates, Insert of an item whose key is already present does nothing: the
/// list does not take the item, which stays the caller's.
class TSortedPtrList : public TPtrList {
public:
  bool AllowDuplicates = false; ///< Whether two items with equal keys may be stored.

  TSortedPtrList(int32_t InitialCapacity, int32_t Delta);

  /// The index of the stored item whose key equals \p Item's; with AllowDuplicates the index of
  /// \p Item itself among the equal keys. -1 when absent.
  [[nodiscard]] int32_t IndexOf(const void *Item) const override;
  /// Inserts \p Item in key order; see the class comment for an equal key.
  void Insert(void *Item) override;
  /// Inserts every item of \p NewItems as Insert would, one after the other, but in
  /// O((Count + n) log n): one sort and one merge instead of a shift of the array per item.
  /// The items the list does not take stay in NewItems, the caller's; the list grows to
  /// exactly the places it needs. More than MaxListCapacity items in all: ListError(-2), and
  /// every item stays in NewItems.
  void InsertAll(std::vector<void *> &NewItems);
  // Appended virtual operations.
  /// The key of \p Item: the item pointer itself.
  [[nodiscard]] virtual const void *ItemKey(const void *Item) const;
  /// Negative, zero or positive as \p Key1 sorts before, equal to or after \p Key2.
  [[nodiscard]] virtual int32_t CompareKeys(const void *Key1, const void *Key2) const = 0;
  /// Binary search for \p Key. [out] \p Index: where the key is (the first of equal keys with
  /// AllowDuplicates) or where it would be inserted. Returns whether the key was found.
  virtual bool FindKey(const void *Key, int32_t &Index) const;
};

/// An owned short string: a heap block of a length byte followed by that many characters.
/// The empty string is nil.
using PString = unsigned char *;

/// The most characters an owned short string holds: its length is one byte.
inline constexpr size_t MaxPStrLength = 255;

/// A new owned copy of \p S (at most its first MaxPStrLength characters); nil for the empty
/// string.
[[nodiscard]] PString NewPStr(std::string_view S);
/// Frees a block made by NewPStr; nil is ignored.
void DisposePStr(PString P);
/// The characters of an owned short string; empty for nil. Inline, as the byte order below:
/// the translator compares names for every name of every keystroke.
[[nodiscard]] inline std::string_view PStrView(const unsigned char *P) {
  if (P == nullptr)
    return {};
  return {reinterpret_cast<const char *>(P + 1), P[0]};
}
/// The byte order of short strings: unsigned bytes, then the shorter first; -1, 0 or 1.
[[nodiscard]] inline int32_t CompareShortStrings(std::string_view A, std::string_view B) {
  const size_t Common = A.size() < B.size() ? A.size() : B.size();
  for (size_t I = 0; I < Common; ++I) {
    const auto CA = static_cast<unsigned char>(A[I]);
    const auto CB = static_cast<unsigned char>(B[I]);
    if (CA != CB)
      return CA < CB ? -1 : 1;
  }
  if (A.size() == B.size())
    return 0;
  return A.size() < B.size() ? -1 : 1;
}

/// A sorted list of owned short strings in byte order, without case folding.
class TPStrList : public TSortedPtrList {
public:
  using TSortedPtrList::TSortedPtrList;

  /// Frees the string with DisposePStr.
  void DisposeItem(void *Item) override;
  /// Byte-wise order of two short strings: -1, 0 or 1; a shorter prefix sorts first.
  [[nodiscard]] int32_t CompareKeys(const void *Key1, const void *Key2) const override;
};

} // namespace zelmora

#endif
