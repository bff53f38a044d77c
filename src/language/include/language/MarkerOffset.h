// Positions of the normalised text in the text as typed: the translator counts positions in the
// normalised text, the user reads the text as typed (the dialog's error marker, for one).
#ifndef ZELMORA_LANGUAGE_MARKEROFFSET_H
#define ZELMORA_LANGUAGE_MARKEROFFSET_H

#include <cstddef>
#include <string_view>

namespace zelmora {

/// The 1-based position in NormalizeFormula(Typed) of the character that the typed character
/// number \p Count (1-based) became: the normalised length of Typed's first Count characters.
/// A whole run of blanks or of signs becomes one character; 0 gives 0. This is the one mapping
/// between the two texts: MarkerOffset is its inverse.
[[nodiscard]] size_t NormalizedPos(std::string_view Typed, size_t Count);

/// The number of characters of \p Typed that come before the marker for the 1-based position
/// \p NormalizedPos of NormalizeFormula(Typed): the typed characters up to and including those
/// that became that normalised character (a whole run of blanks or of signs). A position after
/// the end gives the whole text; 0 gives 0.
[[nodiscard]] size_t MarkerOffset(std::string_view Typed, size_t NormalizedPos);

/// Typed characters Begin .. End - 1 (0-based offsets): empty when Begin == End.
struct TTypedRange {
  size_t Begin = 0;
  size_t End = 0;
  bool operator==(const TTypedRange &) const = default;
};

/// The typed characters of \p Typed that became the normalised characters \p First to \p Last
/// (1-based): from the marker of First - 1 to the marker of Last. Positions after the end give
/// the empty range at the end of the text.
[[nodiscard]] TTypedRange TypedRange(std::string_view Typed, size_t First, size_t Last);

} // namespace zelmora

#endif
