// A formula built from hand-written postfix under a plain root (character-cell defaults), and
// the boxes of its elements.
#ifndef ZELMORA_TESTS_TYPESET_BUILTTREE_H
#define ZELMORA_TESTS_TYPESET_BUILTTREE_H

#include "typeset/GrafRepr.h"
#include "typeset/PostfixNotation.h"
#include "typeset/TreeBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

namespace zelmora {

/// An element's box and text line.
struct TBox {
  int32_t X, Y, Width, Height, LineTop;
  bool operator==(const TBox &) const = default;
  friend std::ostream &operator<<(std::ostream &Out, const TBox &B) {
    return Out << "{" << B.X << ", " << B.Y << ", " << B.Width << ", " << B.Height << ", "
               << B.LineTop << "}";
  }
};

inline TBox BoxOf(const TElement &E) { return {E.X, E.Y, E.Width, E.Height, E.LineTop}; }

/// The elements of the notation's postfix, built under a plain root.
class TBuiltTree {
public:
  TElement Root;

  explicit TBuiltTree(const std::string &Notation) {
    const auto Items = ParsePostfix(Notation);
    BuildElementTree(&Root, Items);
  }
  ~TBuiltTree() { Root.Done(); }
  TBuiltTree(const TBuiltTree &) = delete;
  TBuiltTree &operator=(const TBuiltTree &) = delete;

  /// The element at \p Path: "" is the root's first child (the formula), each further digit
  /// picks a child of the one before.
  [[nodiscard]] const TElement &At(std::string_view Path) const {
    const TElement *E = Root.Child(0);
    for (const char C : Path)
      E = E->Child(C - '0');
    return *E;
  }
};

/// One row of a geometry table: the box of the element at Path in the formula's tree.
struct TGeometryCase {
  const char *Formula;
  const char *Postfix;
  const char *Path;
  TBox Box;
};

/// Builds every row's formula afresh and compares the box at its path.
inline void ExpectGeometry(std::span<const TGeometryCase> Cases) {
  for (const TGeometryCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Formula) + " at \"" + Case.Path + "\"");
    const TBuiltTree Tree(Case.Postfix);
    ASSERT_EQ(Tree.Root.Count, 1);
    EXPECT_EQ(BoxOf(Tree.At(Case.Path)), Case.Box);
  }
}

/// The texts of the leaves in drawing order, with the parentheses that bracketed elements
/// show: "A - (B - C)".
inline std::string Flatten(const TElement &E) {
  std::string S = E.Count == 0 ? E.Text : "";
  for (int32_t I = 0; I < E.Count; ++I)
    S += Flatten(*E.Child(I));
  return E.Bracketed ? "(" + S + ")" : S;
}

} // namespace zelmora

#endif
