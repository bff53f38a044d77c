// Tests of TElement: the tree operations, the character-cell defaults, parentheses, drawing.
#include "typeset/GrafRepr.h"
#include "typeset/DrawLog.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace zelmora;

// Builds small trees by hand and checks the behaviour an element has without a subclass of its
// own: ownership on insert and detach, positions, parentheses as a reversible change of box and
// priority, and drawing. An inserted element passes measures and drawing calls to its parent, so a
// root that overrides them, such as TWide or TDrawLog, answers for its subtree. A loose element
// has no parent and measures through the root of the running TBuildRootScope instead.
static_assert(!std::is_copy_constructible_v<TElement>, "an element owns its subtree");

namespace {

/// A leaf with a text, measured as the builder measures leaves.
TElement *Leaf(std::string_view Text) {
  auto *E = new TElement;
  E->Text = Text;
  E->Width = E->TextWidth(Text, E->Kind);
  E->Height = E->TextHeight(Text, E->Kind);
  return E;
}

} // namespace

TEST(GrafReprTest, CharacterCellDefaults) {
  TElement Root;
  const TBuildRootScope Building(&Root);
  TOwned<TElement> Loose(new TElement);
  EXPECT_EQ(Loose->TextWidth("SIN", ekFunctionName), 3);
  EXPECT_EQ(Loose->TextHeight("SIN", ekFunctionName), 1);
  EXPECT_EQ(Root.SpaceWidth(), 1);
  EXPECT_EQ(Root.LeftBracketWidth(0, 7), 1);
  EXPECT_EQ(Root.RightBracketWidth(0, 7), 1);
  Root.Done();
}

// Loose elements measure through the root being built, also when it overrides the primitives;
// with no build running they fall back to the defaults.
TEST(GrafReprTest, LooseElementsMeasureThroughBuildRoot) {
  class TWide : public TElement {
  public:
    int32_t TextWidth(std::string_view S, int32_t) const override {
      return 10 * static_cast<int32_t>(S.size());
    }
  };
  TWide Root;
  TOwned<TElement> Loose(new TElement);
  {
    const TBuildRootScope Building(&Root);
    EXPECT_EQ(Loose->TextWidth("AB", ekName), 20);
  }
  // The scope has ended, so the default of one column per character answers again.
  EXPECT_EQ(Loose->TextWidth("AB", ekName), 2);
  EXPECT_EQ(Loose->TextHeight("AB", ekName), 1);
  EXPECT_EQ(Loose->SpaceWidth(), 1);
  Root.Insert(Loose.release());
  EXPECT_EQ(Root.Child(0)->TextWidth("AB", ekName), 20) << "an inserted element asks its parent";
  Root.Done();
}

TEST(GrafReprTest, InsertDetachPopLast) {
  TElement Root;
  TElement *A = Leaf("A");
  TElement *B = Leaf("B");
  Root.Insert(A);
  Root.Insert(B);
  // A null child is ignored and does not count.
  Root.Insert(nullptr);
  ASSERT_EQ(Root.Count, 2);
  EXPECT_EQ(A->Parent, &Root);
  EXPECT_EQ(B->Parent, &Root);

  TOwned<TElement> Popped(Root.PopLast());
  EXPECT_EQ(Popped.get(), B);
  EXPECT_EQ(B->Parent, nullptr);
  // Detach unlinks A without deleting it, so the next line has to take ownership or the element
  // would leak.
  Root.Detach(0);
  TOwned<TElement> Detached(A);
  EXPECT_EQ(A->Parent, nullptr);
  EXPECT_EQ(Root.Count, 0);
  EXPECT_EQ(Root.PopLast(), nullptr);
  EXPECT_EQ(Root.Count, 0);
  Root.Done();
}

TEST(GrafReprDeathTest, DetachOutOfRangeIsTheRangeError) {
  TElement Root;
  Root.Insert(Leaf("A"));
  // Only index 0 exists. The death test runs Detach in a child process, so this Root still holds
  // its leaf afterwards and Done can release it.
  EXPECT_EXIT(Root.Detach(1), testing::ExitedWithCode(213), "Runtime error 213");
  Root.Done();
}

TEST(GrafReprTest, ResetClearsEveryFieldAndTheChildren) {
  TElement Root;
  Root.Insert(Leaf("A"));
  // The fields checked below first get values other than their defaults, so one that Reset skipped
  // would show.
  Root.X = Root.Y = Root.Width = Root.Height = Root.LineTop = 3;
  Root.Priority = Root.SavedPriority = 2;
  Root.Kind = ekCall;
  Root.Text = "call";
  Root.Bracketed = true;
  Root.Reset();
  EXPECT_EQ(Root.Count, 0);
  EXPECT_EQ(Root.X + Root.Y + Root.Width + Root.Height + Root.LineTop, 0);
  EXPECT_EQ(Root.Priority + Root.SavedPriority, 0);
  EXPECT_EQ(Root.Kind, ekNumber);
  EXPECT_TRUE(Root.Text.empty());
  EXPECT_FALSE(Root.Bracketed);
  Root.Done();
}

TEST(GrafReprTest, MoveByAndExtentCoverTheSubtree) {
  TElement Root;
  TElement *Group = new TElement;
  Group->Width = 2;
  Group->Height = 1;
  TElement *Deep = Leaf("WIDE");
  Deep->Y = 3; // sticks out of its parent's box
  Group->Insert(Deep);
  Root.Insert(Group);

  int32_t Right = 0;
  int32_t Bottom = 0;
  Deep->GetExtent(Right, Bottom);
  EXPECT_EQ(Right, 4);
  EXPECT_EQ(Bottom, 4);

  // Positions are absolute, not relative to the parent: the move adds 4 to X and Y at every level,
  // so Deep goes from Y = 3 to 7. Its bottom, 7 + 1 = 8, then sets the extent, not Group's 4 + 1.
  Root.MoveBy(4, 4);
  EXPECT_EQ(Root.X, 4);
  EXPECT_EQ(Root.Y, 4);
  EXPECT_EQ(Group->X, 4);
  EXPECT_EQ(Deep->X, 4);
  EXPECT_EQ(Deep->Y, 7);
  Root.GetExtent(Right, Bottom);
  EXPECT_EQ(Right, 8);
  EXPECT_EQ(Bottom, 8);
  Root.Done();
}

TEST(GrafReprTest, BracketingAGroupMovesTheChildrenAndWidensTheBox) {
  TDrawLog Root;
  TElement *Group = new TElement;
  Group->Width = 3;
  Group->Height = 2;
  Group->LineTop = 1;
  Group->Priority = 2;
  TElement *A = Leaf("ABC");
  Group->Insert(A);
  Root.Insert(Group);

  // Each parenthesis takes one column, so the child moves right by 1 and the width grows from 3 to
  // 5. Priority becomes 0 while the parentheses stand, and SavedPriority keeps the 2.
  Group->Bracket();
  EXPECT_TRUE(Group->Bracketed);
  EXPECT_EQ(A->X, 1);
  EXPECT_EQ(Group->Width, 5);
  EXPECT_EQ(Group->Priority, 0);
  EXPECT_EQ(Group->SavedPriority, 2);

  Group->Priority = 7;
  Group->Bracket(); // a second time: nothing moves, the first saved priority stays
  EXPECT_EQ(A->X, 1);
  EXPECT_EQ(Group->Width, 5);
  EXPECT_EQ(Group->SavedPriority, 2);

  Root.Draw();
  EXPECT_EQ(Root.Calls,
            (std::vector<std::string>{"open 0,0 h2 t1", "text 1,0 ABC 0", "close 4,0 h2 t1"}));

  // Priority comes back from SavedPriority, so the 7 set in between is lost.
  Group->Unbracket();
  EXPECT_FALSE(Group->Bracketed);
  EXPECT_EQ(A->X, 0);
  EXPECT_EQ(Group->Width, 3);
  EXPECT_EQ(Group->Priority, 2);
  Root.Done();
}

TEST(GrafReprTest, UnbracketWithoutParenthesesOnlyRestoresPriority) {
  TElement Root;
  const TBuildRootScope Building(&Root);
  TOwned<TElement> E(Leaf("AB"));
  E->Priority = 3;
  E->SavedPriority = 5;
  // Bracketed is not set, so the width stays, but the saved 5 still replaces the 3: SavedPriority
  // has to hold a valid value before Unbracket is called.
  E->Unbracket();
  EXPECT_EQ(E->Width, 2);
  EXPECT_EQ(E->Priority, 5);
}

// A leaf grows by both parentheses and shrinks back by the same amount; an empty element has
// no box to enclose and keeps its width.
TEST(GrafReprTest, BracketingLeaves) {
  TElement Root;
  const TBuildRootScope Building(&Root);
  TOwned<TElement> Text(Leaf("AB"));
  Text->SetBracketed(true);
  EXPECT_EQ(Text->Width, 4);
  Text->SetBracketed(false);
  EXPECT_EQ(Text->Width, 2);

  TOwned<TElement> Empty(new TElement);
  Empty->SetBracketed(true);
  EXPECT_TRUE(Empty->Bracketed);
  EXPECT_EQ(Empty->Width, 0);
}

TEST(GrafReprTest, DrawingAnEmptyElementDrawsNothingNotEvenParentheses) {
  TDrawLog Root;
  TElement *Empty = new TElement;
  Empty->Bracketed = true;
  Root.Insert(Empty);
  TElement *Leaf = new TElement;
  Leaf->Text = "7";
  Leaf->X = 2;
  Leaf->Y = 1;
  Leaf->LineTop = 3;
  Leaf->Kind = ekName;
  Root.Insert(Leaf);
  // Y is the top of the box and LineTop the offset of its text line, so the text is drawn at 1 + 3
  // = 4.
  Root.Draw();
  EXPECT_EQ(Root.Calls, std::vector<std::string>{"text 2,4 7 7"});
  Root.Done();
}

TEST(GrafReprTest, DrawingPrimitivesOfALooseElementGoNowhere) {
  TDrawLog Root;
  const TBuildRootScope Building(&Root);
  TOwned<TElement> Loose(Leaf("A"));
  // The build root lends its measures to a loose element but not its drawing, so no call reaches
  // Root.
  Loose->Draw();
  EXPECT_TRUE(Root.Calls.empty());
}
