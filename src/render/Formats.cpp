// The tables of available output formats and metrics.
#include "render/Formats.h"

#include "render/TreeJson.h"

#ifdef ZELMORA_RENDER_QT
#include "PaintBox.h"
#endif

#include <algorithm>
#include <iterator>

namespace zelmora {

namespace {

struct TFormat {
  std::string_view Name;
  TFormatWriter Write;
};

// A name the command line accepts but these tables lack makes FindFormat return null, which main
// reports as a format not available in this build.
constexpr TFormat Formats[] = {
    {"json", WriteJson},     {"ascii", WriteAscii},   {"latex", WriteLatex},
    {"mathml", WriteMathMl}, {"speech", WriteSpeech},
};

#ifdef ZELMORA_RENDER_QT
// The formats that draw through Qt.
constexpr TFormat QtFormats[] = {
    {"svg", WriteSvg},
    {"png", WritePng},
    {"trace", WriteTrace},
};
#endif

// Each row holds the writer for a parser's tree, then the one for a completed text's tree;
// WriteJson uses both.
constexpr TMetrics Metrics[] = {
    {"cell", WriteTree, WriteCompletedTree},
#ifdef ZELMORA_RENDER_QT
    {"font", WriteFontTree, WriteFontCompletedTree},
#endif
};

} // namespace

TFormatWriter FindFormat(std::string_view Name) {
  for (const TFormat &Format : Formats)
    if (Format.Name == Name)
      return Format.Write;
#ifdef ZELMORA_RENDER_QT
  for (const TFormat &Format : QtFormats)
    if (Format.Name == Name)
      return Format.Write;
#endif
  return nullptr;
}

// Call it before anything is written. Metrics "font" starts Qt whatever the format is; without Qt
// in the build this does nothing.
void PrepareFormat([[maybe_unused]] const TRenderOptions &Options) {
#ifdef ZELMORA_RENDER_QT
  const bool DrawsWithQt = Options.Metrics == "font" ||
                           std::any_of(std::begin(QtFormats), std::end(QtFormats),
                                       [&](const TFormat &F) { return F.Name == Options.Format; });
  if (DrawsWithQt)
    StartGuiApplication();
#endif
}

// The pointer is into a static table, so it stays valid for the whole run. WriteJson uses it
// without a null test, relying on main having looked up the same name first.
const TMetrics *FindMetrics(std::string_view Name) {
  for (const TMetrics &M : Metrics)
    if (M.Name == Name)
      return &M;
  return nullptr;
}

} // namespace zelmora
