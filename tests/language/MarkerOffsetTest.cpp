// Tests of the marker's place: positions in the normalised text back to the typed text.
#include "language/MarkerOffset.h"

#include <string>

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
