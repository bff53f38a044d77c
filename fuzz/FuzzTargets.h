// The fuzz targets' entry points: each takes one input of any bytes and throws
// TBrokenInvariant (Require.h) when the input breaks an invariant.
//
// libFuzzer calls them from FuzzerMain.cpp; the replay test calls them on every committed
// input, so a finding stays a test in the normal build.
#ifndef ZELMORA_FUZZ_FUZZTARGETS_H
#define ZELMORA_FUZZ_FUZZTARGETS_H

#include <cstdint>
#include <span>

namespace zelmora {

/// \p Data is a formula: Scan, Translate and, unless fatal, the tree on a character-cell root
/// and on a canvas root, then placed at the margin, measured and drawn.
void FuzzPipeline(std::span<const uint8_t> Data);
/// \p Data is the content of a configuration file: loaded, checked, used by a translation of a
/// formula made from what it declared, then freed.
void FuzzConfig(std::span<const uint8_t> Data);
/// \p Data encodes an array of postfix items of any kinds, texts and counts for the builder.
void FuzzBuilder(std::span<const uint8_t> Data);
/// \p Data is a formula line, then the raw bits of X, Y and Z: its compiled program must give
/// what a plain walk of its postfix gives, bit for bit (NaN equal to NaN), with the same
/// non-finite flag and element, in Evaluate and in EvaluateMany.
void FuzzEval(std::span<const uint8_t> Data);
/// \p Data is a formula and, as it stands, a LaTeX and a MathML source: both imports give a
/// text within 255 characters or a refusal with its reason, and when the formula is valid, the
/// import of its LaTeX and of its MathML export as the formula does.
void FuzzImport(std::span<const uint8_t> Data);
/// The monkey (MonkeyTarget.cpp, in zelmora_monkey_entry with the Qt dialog): \p Data is a
/// capacity, a caller's formula and a script of actions (keys, text inserts, pastes and drops of
/// any bytes, caret moves, clicks, completion, OK, Cancel, Esc, the close box, resizes) played on
/// the form of EditFormulaWith. Broken when, after a step, OK is enabled otherwise than exactly
/// for a text of status 0 with an element, when OK returns another text than the one checked
/// and drawn, or when a Cancel changes the caller's string. Makes a QApplication on the
/// offscreen platform when there is none.
void FuzzMonkey(std::span<const uint8_t> Data);
/// \p Data is a help file (HelpTarget.cpp, beside the monkey): HelpMarkup of it must be well
/// formed, of the elements the help window takes, within its nesting limits, and the toolkit
/// must lay it out with tables no deeper.
void FuzzHelp(std::span<const uint8_t> Data);

} // namespace zelmora

#endif
