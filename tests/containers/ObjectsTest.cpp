// Tests of the list family and owned short strings.
#include "containers/Objects.h"
#include "containers/ShortString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace zelmora;

// Checks the pointer list, the sorted string list, heap string blocks and short strings by their
// visible results: counts, capacities, positions and who disposes of an item. A test usually
// builds a list as a local, fills it with heap items and lets a TListGuard release what is still
// in it. Items that a list refuses or hands back stay with the test, which disposes of them
// itself. Misuse is checked in a child process, because the expected outcome is the end of the
// process.
static_assert(std::is_trivially_copyable_v<ShortString<10>>);
static_assert(std::is_trivially_copyable_v<ShortString<255>>);
// A memberwise copy would hold the same Items pointer, and Done on both lists would dispose of the
// same items twice.
static_assert(!std::is_copy_constructible_v<TPtrList>);

namespace {

// An item that counts how often it is disposed of.
struct TCountedItem : TBaseObject {
  // Address of a counter the test owns. It also identifies the item: InsertAtDeleteAtAndAt
  // compares these addresses to see which item stands where.
  int *Disposed;
  explicit TCountedItem(int *Counter) : Disposed(Counter) {}
  void Done() override { ++*Disposed; }
};

// A list held by value: its owner calls Done.
struct TListGuard {
  // Declare the guard after its list. Locals are destroyed in reverse order, so Done then runs on
  // a list that still exists, even when a failed ASSERT leaves the test early.
  TPtrList &List;
  ~TListGuard() { List.Done(); }
};

// The block belongs to the caller until a list takes it. An empty string gives nullptr, not a
// block.
PString Str(const char *S) { return NewPStr(S); }

// Joins the keys in list order with a space after each one, so expected strings end in a space
// too.
std::string Keys(const TPStrList &List) {
  std::string Result;
  for (void *Item : List)
    Result += std::string(PStrView(static_cast<PString>(Item))) + " ";
  return Result;
}

} // namespace

TEST(PtrListTest, GrowsLinearlyByItsStep) {
  int Disposed = 0;
  TPtrList List(2, 3);
  TListGuard Guard{List};
  // Start capacity 2 and step 3 give 2, 5, 8: the third insert finds the list full and adds 3, the
  // sixth does so again.
  const struct {
    int Inserts;
    int Capacity;
  } Rows[] = {{1, 2}, {2, 2}, {3, 5}, {5, 5}, {6, 8}};
  // Carries over from row to row, so Inserts is a running total: the row {3, 5} adds just the
  // third item.
  int Done = 0;
  for (const auto &Row : Rows) {
    for (; Done < Row.Inserts; ++Done)
      List.Insert(new TCountedItem(&Disposed));
    EXPECT_EQ(List.Capacity, Row.Capacity) << "after " << Row.Inserts << " inserts";
    EXPECT_EQ(List.Count, Row.Inserts);
  }
}

TEST(PtrListTest, InsertAtDeleteAtAndAt) {
  TPtrList List(0, 4);
  TListGuard Guard{List};
  int A = 0, B = 0, C = 0;
  List.InsertAt(0, new TCountedItem(&A));
  List.InsertAt(List.Count, new TCountedItem(&C)); // appends
  // Inserting at 1 moves C's item from 1 to 2, which gives the order A, B, C.
  List.InsertAt(1, new TCountedItem(&B));
  ASSERT_EQ(List.Count, 3);
  EXPECT_EQ(static_cast<TCountedItem *>(List.At(0))->Disposed, &A);
  EXPECT_EQ(static_cast<TCountedItem *>(List.At(1))->Disposed, &B);
  EXPECT_EQ(static_cast<TCountedItem *>(List.At(2))->Disposed, &C);

  // Fetch the pointer before DeleteAt: afterwards the list no longer knows the item, and the test
  // has to dispose of it.
  auto *Middle = static_cast<TCountedItem *>(List.At(1));
  List.DeleteAt(1);
  EXPECT_EQ(List.Count, 2);
  EXPECT_EQ(B, 0) << "DeleteAt hands the item back undisposed";
  EXPECT_EQ(List.IndexOf(Middle), -1);
  Dispose(Middle);
  EXPECT_EQ(B, 1);

  const int32_t Capacity = List.Capacity;
  List.FreeAllItems();
  EXPECT_EQ(List.Count, 0);
  EXPECT_EQ(List.Capacity, Capacity);
  // B's item left the list earlier, so FreeAllItems disposes of the two others, once each.
  EXPECT_EQ(A + C, 2);
}

TEST(PtrListTest, SetCapacityNeverDropsBelowCount) {
  TPtrList List(0, 1);
  TListGuard Guard{List};
  List.SetCapacity(0);
  EXPECT_EQ(List.Items, nullptr);
  int D = 0;
  for (int I = 0; I < 3; ++I)
    List.Insert(new TCountedItem(&D));
  // Three items are stored, so a request for 1 is raised to 3. The same lower bound turns -5 into
  // 3 below, while requests that are too large stop at MaxListCapacity.
  List.SetCapacity(1);
  EXPECT_EQ(List.Capacity, 3);
  List.SetCapacity(MaxListCapacity + 10);
  EXPECT_EQ(List.Capacity, MaxListCapacity);
  List.SetCapacity(-5);
  EXPECT_EQ(List.Capacity, 3);
}

TEST(PtrListTest, DoneDisposesEveryItemAndTheArray) {
  int Disposed = 0;
  // No guard here: the test calls Done itself in order to look at the list afterwards.
  TPtrList List(4, 4);
  List.Insert(new TCountedItem(&Disposed));
  List.Insert(new TCountedItem(&Disposed));
  List.Insert(nullptr); // DisposeItem(nil) does nothing
  List.Done();
  EXPECT_EQ(Disposed, 2);
  EXPECT_EQ(List.Count, 0);
  EXPECT_EQ(List.Items, nullptr);
}

TEST(PtrListDeathTest, MisuseStopsWithRuntimeError) {
  // In this style the child process runs the test program anew up to the death statement, instead
  // of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Count limits the index, not Capacity: with four free places but no items, 0 is the one valid
  // insert position.
  EXPECT_EXIT(
      {
        TPtrList List(4, 4);
        List.InsertAt(1, nullptr);
      },
      testing::ExitedWithCode(213), "Runtime error 213");
  EXPECT_EXIT(
      {
        TPtrList List(4, 4);
        (void)List.At(0);
      },
      testing::ExitedWithCode(213), "Runtime error 213");
  EXPECT_EXIT(
      {
        TPtrList List(4, 4);
        List.DeleteAt(-1);
      },
      testing::ExitedWithCode(213), "Runtime error 213");
  // With no capacity and a step of 0 the list cannot make room, which ends in 214 and not in the
  // index error 213.
  EXPECT_EXIT(
      {
        TPtrList List(0, 0);
        List.Insert(nullptr);
      },
      testing::ExitedWithCode(214), "Runtime error 214");
}

TEST(PStrListTest, OrdersBytewiseAndDropsDuplicates) {
  TPStrList List(4, 4);
  TListGuard Guard{List};
  for (const char *S : {"SQRT", "a", "ARCTAN", "Z", "SQR", "ABS"})
    List.Insert(Str(S));
  // Bytes decide, not letters: "Z" (90) comes before "a" (97), and a key comes before a longer one
  // that begins with it, as SQR before SQRT.
  EXPECT_EQ(Keys(List), "ABS ARCTAN SQR SQRT Z a ");

  PString Again = Str("SQR");
  List.Insert(Again);
  EXPECT_EQ(List.Count, 6) << "an equal key is not taken";
  EXPECT_EQ(List.IndexOf(Again), 2) << "found through an equal key";
  // The list refused this block, so it still belongs to the test.
  DisposePStr(Again);
}

TEST(PStrListTest, FindKeyReportsInsertionPlace) {
  TPStrList List(4, 4);
  TListGuard Guard{List};
  // Starts at -1 so that the 0 expected for an empty list must have been written by FindKey.
  int32_t Index = -1;
  PString Key = Str("M");
  EXPECT_FALSE(List.FindKey(Key, Index));
  EXPECT_EQ(Index, 0) << "empty list";
  DisposePStr(Key);
  for (const char *S : {"B", "D", "F"})
    List.Insert(Str(S));
  // A key that is missing gets the place where it would keep the order: "C" goes to 1, between "B"
  // and "D", and "G" to 3, which equals Count and so means appending.
  const struct {
    const char *Key;
    bool Found;
    int32_t Index;
  } Rows[] = {{"A", false, 0}, {"B", true, 0}, {"C", false, 1}, {"F", true, 2}, {"G", false, 3}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Key);
    PString K = Str(Row.Key);
    EXPECT_EQ(List.FindKey(K, Index), Row.Found);
    EXPECT_EQ(Index, Row.Index);
    DisposePStr(K);
  }
}

TEST(PStrListTest, DuplicatesGoBeforeTheEqualOnes) {
  TPStrList List(4, 4);
  TListGuard Guard{List};
  List.AllowDuplicates = true;
  PString First = Str("X");
  PString Second = Str("X");
  List.Insert(First);
  List.Insert(Str("Y"));
  List.Insert(Second);
  ASSERT_EQ(List.Count, 3);
  // The keys are equal, so pointers are compared to tell the two items apart.
  EXPECT_EQ(List.At(0), Second);
  EXPECT_EQ(List.At(1), First);
  EXPECT_EQ(List.IndexOf(First), 1) << "with duplicates, the item itself";
}

// InsertAll ends with the list that single inserts of the same items make, into an empty list
// and into one that already holds keys, with and without duplicates; the items it does not
// take are the ones Insert would not take.
TEST(PStrListTest, InsertAllMatchesSingleInserts) {
  const struct {
    std::vector<const char *> Stored;
    std::vector<const char *> New;
  } Rows[] = {
      {{}, {}},
      {{}, {"M", "B", "Z", "B", "A", "M", "M"}},
      {{"B", "Q"}, {"Q", "A", "B", "C", "R", "A", "Q"}},
      {{"A", "B", "C"}, {"A", "B", "C"}},
      {{"K"}, {"D", "E", "F", "X", "Y"}}, // already in order
      {{"SIN", "COS"}, {"sin", "SIN", "SINH", "", "\xFF", "SI", "sin"}},
  };
  for (const bool Duplicates : {false, true})
    for (const auto &Row : Rows) {
      SCOPED_TRACE(testing::Message() << "duplicates " << Duplicates << ", " << Row.New.size()
                                      << " new after " << Row.Stored.size());
      // The small capacity and step make the longer rows grow the lists on the way.
      TPStrList Single(2, 2), Bulk(2, 2);
      TListGuard SingleGuard{Single}, BulkGuard{Bulk};
      Single.AllowDuplicates = Bulk.AllowDuplicates = Duplicates;
      for (const char *S : Row.Stored) {
        Single.Insert(Str(S));
        Bulk.Insert(Str(S));
      }
      std::vector<void *> New;
      // A multiset, because one key can be refused several times: without duplicates, the second
      // row refuses "B" once and "M" twice.
      std::multiset<std::string> RefusedBySingle;
      for (const char *S : Row.New) {
        New.push_back(Str(S));
        const int32_t Before = Single.Count;
        // Each list owns its items, so Single gets a block of its own and never shares one with
        // Bulk.
        PString Copy = Str(S);
        Single.Insert(Copy);
        // An unchanged Count is how the test sees that Insert refused the item.
        if (Single.Count == Before) {
          RefusedBySingle.insert(S);
          DisposePStr(Copy);
        }
      }
      // New is input and output: after the call it holds the items the list did not take. Without
      // duplicates, "B Q" plus Q A B C R A Q gives "A B C Q R" and leaves A, B, Q and Q.
      Bulk.InsertAll(New);
      EXPECT_EQ(Keys(Bulk), Keys(Single));
      std::multiset<std::string> Refused;
      for (void *Item : New) {
        Refused.insert(std::string(PStrView(static_cast<PString>(Item))));
        DisposePStr(static_cast<PString>(Item));
      }
      EXPECT_EQ(Refused, RefusedBySingle);
      EXPECT_LE(Bulk.Count, Bulk.Capacity);
    }
}

// Of equal keys the list keeps the very items single inserts keep, in their places.
TEST(PStrListTest, InsertAllKeepsTheItemsSingleInsertsKeep) {
  for (const bool Duplicates : {false, true}) {
    SCOPED_TRACE(Duplicates);
    TPStrList List(0, 4);
    TListGuard Guard{List};
    List.AllowDuplicates = Duplicates;
    PString Stored = Str("X");
    List.Insert(Stored);
    PString First = Str("X"), Second = Str("X");
    // One by one, Y goes after Stored, First before Stored and Second before First, so with
    // duplicates the list ends as Second, First, Stored, Y.
    std::vector<void *> New = {Str("Y"), First, Second};
    List.InsertAll(New);
    if (Duplicates) {
      ASSERT_EQ(List.Count, 4);
      EXPECT_EQ(List.At(0), Second) << "each insert goes before the equal ones";
      EXPECT_EQ(List.At(1), First);
      EXPECT_EQ(List.At(2), Stored);
      EXPECT_TRUE(New.empty());
    } else {
      ASSERT_EQ(List.Count, 2);
      EXPECT_EQ(List.At(0), Stored) << "the stored item stays";
      EXPECT_EQ(New, (std::vector<void *>{First, Second}));
    }
    for (void *Item : New)
      DisposePStr(static_cast<PString>(Item));
  }
}

TEST(PStrTest, BlocksHoldLengthAndCharacters) {
  EXPECT_EQ(NewPStr(""), nullptr);
  DisposePStr(nullptr);
  const std::string Long(300, 'q');
  PString P = NewPStr(Long);
  ASSERT_NE(P, nullptr);
  // The first byte holds the length, so 255 is the most a block can hold, and the 300 characters
  // are cut to that.
  EXPECT_EQ(P[0], 255);
  EXPECT_EQ(PStrView(P), Long.substr(0, 255));
  DisposePStr(P);
}

TEST(ShortStringTest, KeepsAtMostItsCapacity) {
  // Twelve letters go into a capacity of ten: the last two are dropped without an error.
  ShortString<10> S("ABCDEFGHIJKL");
  EXPECT_EQ(S.View(), "ABCDEFGHIJ");
  ShortString<10> Copy = S;
  EXPECT_EQ(Copy, S);
  EXPECT_TRUE(ShortString<3>().Empty());
}
