// The renderer's output formats: what each receives for one formula, and where each is found.
//
// A format is one function in a file of its own (JsonFormat.cpp for json); the table in
// Formats.cpp names the formats that exist. A format that is known by name but not in the
// table is refused as not available.
#ifndef ZELMORA_RENDER_FORMATS_H
#define ZELMORA_RENDER_FORMATS_H

#include "platform/Language.h"
#include "render/EvalJson.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zelmora {

class TExprParser;
class TFormulaLayout;
class TJsonWriter;
struct TTextCompletion;

/// The renderer's settings from its command line.
struct TRenderOptions {
  std::string Format = "json";  ///< json, ascii, svg, png, trace, latex, mathml or speech.
  std::string Metrics = "cell"; ///< cell (the character-cell defaults) or font.
  std::string OutputPath;       ///< -o FILE; empty for standard output.
  std::string Variables = "X";  ///< The variable names handed to RegisterVariables.
  std::string ConfigPath;       ///< The configuration file; empty with --no-config.
  int Scale = 1;                ///< --scale: device pixels per unit of png and svg, 1 to 8.
  std::optional<TEvalValues> EvalValues; ///< --eval: json then has value and evalError.
  /// --preview: the drawing formats draw an unfinished formula as completed for drawing.
  bool Preview = false;
  /// --from: how each formula is written; empty for formula text, "unicode" for UTF-8 with
  /// mathematical symbols (ConvertUnicodeFormula), "latex" or "mathml" for a source in UTF-8
  /// imported first.
  std::string From;
  /// --language: the language speech is spoken in; the other formats and message keep theirs.
  TLanguage SpeechLanguage = TLanguage::Russian;
};

/// One formula after Scan and, unless Scan's status was fatal, Translate.
struct TFormulaResult {
  std::string_view Text;     ///< The formula as given, Windows-1251 bytes.
  const TExprParser &Parser; ///< Status, ErrorPos, Tokens and Postfix.
  const TRenderOptions &Options;
  bool Truncated = false;             ///< Text is the start of a longer input line.
  const TEvalOutcome *Eval = nullptr; ///< With --eval: json's value and evalError.
  /// The completion of an unfinished text for drawing (json's preview); nil when there is none.
  const TTextCompletion *Completion = nullptr;
  /// With --from: the line as read, in UTF-8, of which Text is the import.
  std::optional<std::string_view> Source = std::nullopt;
};

/// The completion a drawing format draws: Result's with --preview, else nil.
[[nodiscard]] const TTextCompletion *DrawnCompletion(const TFormulaResult &Result);
/// Builds in \p Layout the tree a drawing format draws: the completed text's with --preview
/// and a completion, else the translation's (none while its status is fatal).
void BuildDrawn(TFormulaLayout &Layout, const TFormulaResult &Result);

/// Writes the result of one formula to an output stream.
using TFormatWriter = void (*)(const TFormulaResult &Result, std::ostream &Out);

/// The format names the command line accepts, available or not.
inline constexpr std::string_view KnownFormats[] = {"json",  "ascii", "svg",    "png",
                                                    "trace", "latex", "mathml", "speech"};

/// The writer of the format \p Name; nil when the format is not available.
[[nodiscard]] TFormatWriter FindFormat(std::string_view Name);
/// Starts what the format and the metrics of \p Options draw with (Qt, for the pictures and
/// the font metrics) before anything is written; a start that fails ends the program with 64
/// and one line on standard error.
void PrepareFormat(const TRenderOptions &Options);

/// Writes json's tree of one formula, measured as --metrics says; null when no tree is built.
using TTreeWriter = void (*)(TJsonWriter &Json, const TExprParser &Parser);
/// Writes the tree of a text completed for drawing, measured as --metrics says.
using TCompletedTreeWriter = void (*)(TJsonWriter &Json, const TTextCompletion &Completion);

/// The tree writers of one --metrics.
struct TMetrics {
  std::string_view Name;
  TTreeWriter Tree;
  TCompletedTreeWriter CompletedTree;
};

/// The tree writers of the metrics \p Name (cell or font); nil when it is not available.
[[nodiscard]] const TMetrics *FindMetrics(std::string_view Name);

/// json: one line per formula with the source (with --from), the text, the normalised text, status,
/// message, position, tokens, postfix, tree, the fault's help, the preview (the completed tree and
/// what was added, or null) and every fault. Bytes above 127 are written as \u00XX of the byte's
/// value.
void WriteJson(const TFormulaResult &Result, std::ostream &Out);

/// json of a line that does not import (--from): {"source": ..., "importError": ...} alone.
void WriteImportError(std::string_view Source, std::string_view Reason, std::ostream &Out);

/// ascii: the formula drawn on a grid of character cells, then an empty line; the empty line
/// alone when no tree is built.
void WriteAscii(const TFormulaResult &Result, std::ostream &Out);
/// latex: the LaTeX math of the formula's tree, one line; an empty line when there is nothing
/// to export, and the reason on standard error.
void WriteLatex(const TFormulaResult &Result, std::ostream &Out);
/// mathml: the <math> element of the formula's tree with the text as annotation, one line; as
/// latex when there is nothing to export.
void WriteMathMl(const TFormulaResult &Result, std::ostream &Out);
/// speech: the formula's tree as spoken Russian text in UTF-8, one line; as latex when there is
/// nothing to export.
void WriteSpeech(const TFormulaResult &Result, std::ostream &Out);
/// svg: the formula drawn as the dialog's paint box draws it (its font, a margin of 4 on every
/// side, a white background), one unit to the pixel, N with --scale N; the margins alone when
/// no tree is built.
void WriteSvg(const TFormulaResult &Result, std::ostream &Out);
/// png: the same drawing as a PNG image. With --scale N it is N times as large, drawn for the
/// finer grid: text rendered at that size, bars and strokes N pixels wide.
void WritePng(const TFormulaResult &Result, std::ostream &Out);
/// trace: every canvas call of the layout and the drawing, one line each as the recording
/// canvas logs them, then an empty line.
void WriteTrace(const TFormulaResult &Result, std::ostream &Out);
/// --metrics font: json's tree under a TGDIRepr root measured with the paint box's font, as the
/// builder leaves it (before the move by the margin); null when the status is fatal.
void WriteFontTree(TJsonWriter &Json, const TExprParser &Parser);
/// --metrics font: the completed text's tree measured so.
void WriteFontCompletedTree(TJsonWriter &Json, const TTextCompletion &Completion);

} // namespace zelmora

#endif
