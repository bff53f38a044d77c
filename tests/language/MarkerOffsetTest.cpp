// Tests of the marker's place: positions in the normalised text back to the typed text.
#include "language/MarkerOffset.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zelmora;

TEST(MarkerOffsetTest, MapsNormalisedPositionsToTypedText) {
  struct Case {
    std::string Typed;
    size_t NormalizedPos;
    size_t Offset;
  };
  const Case Cases[] = {
      {"x^2", 0, 0},    {"x^2", 2, 2}, {"x   ^2", 2, 4}, // the blank run as a whole
      {"x   ^2", 3, 5},                                  // "X ^2": the "^" after the run
      {"2-+-3x", 2, 4},                                  // the sign run as a whole
      {"2-+-3x", 4, 6},                                  // "2+3X": the "X"
      {"  x", 1, 2},                                     // leading blanks
      {"x+", 3, 2},                                      // after the end
      {"x+", 200, 2},   {"", 1, 0},    {"- -x", 3, 3},   // a blank between signs keeps them apart
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed + " @" + std::to_string(Row.NormalizedPos));
    EXPECT_EQ(MarkerOffset(Row.Typed, Row.NormalizedPos), Row.Offset);
  }
}

// Typed characters to normalised positions, and back: a typed character lies before the
// marker of the position it became, and the marker of a position stands right after its
// typed characters.
TEST(MarkerOffsetTest, NormalizedPosIsItsInverse) {
  struct Case {
    std::string Typed;
    std::vector<size_t> Positions; // NormalizedPos of the typed characters 0 .. size
  };
  const Case Cases[] = {
      {"x   ^2", {0, 1, 2, 2, 2, 3, 4}},
      {"2-+-3x", {0, 1, 2, 2, 2, 3, 4}},
      {"  x", {0, 1, 1, 2}},
      {"- -x", {0, 1, 2, 3, 4}},
      {"", {0}},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed);
    std::vector<size_t> Positions;
    for (size_t Count = 0; Count <= Row.Typed.size(); ++Count) {
      const size_t Pos = NormalizedPos(Row.Typed, Count);
      Positions.push_back(Pos);
      EXPECT_GE(MarkerOffset(Row.Typed, Pos), Count);
      EXPECT_EQ(NormalizedPos(Row.Typed, MarkerOffset(Row.Typed, Pos)), Pos);
    }
    EXPECT_EQ(Positions, Row.Positions);
  }
}

TEST(MarkerOffsetTest, TypedRangeOfNormalisedCharacters) {
  struct Case {
    std::string Typed;
    size_t First, Last;
    TTypedRange Range;
  };
  const Case Cases[] = {
      {"sin(x)", 1, 3, {0, 3}}, {"1  +2", 2, 2, {1, 3}}, // the blank run
      {"1  +2", 3, 3, {3, 4}},  {"1+-+2", 2, 2, {1, 4}}, // the sign run
      {"1+-+2", 1, 3, {0, 5}},  {"x+", 3, 3, {2, 2}},    // after the end: empty, at the end
      {"x+", 200, 200, {2, 2}}, {"", 1, 1, {0, 0}},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed + " @" + std::to_string(Row.First) + ".." + std::to_string(Row.Last));
    EXPECT_EQ(TypedRange(Row.Typed, Row.First, Row.Last), Row.Range);
  }
}
