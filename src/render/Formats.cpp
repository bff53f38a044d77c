// The tables of available output formats and metrics.
#include "render/Formats.h"

#include "render/TreeJson.h"

namespace zelmora {

namespace {

struct TFormat {
  std::string_view Name;
  TFormatWriter Write;
};

constexpr TFormat Formats[] = {
    {"json", WriteJson},     {"ascii", WriteAscii},   {"latex", WriteLatex},
    {"mathml", WriteMathMl}, {"speech", WriteSpeech},
#ifdef ZELMORA_RENDER_QT
    {"svg", WriteSvg},       {"png", WritePng},       {"trace", WriteTrace},
#endif
};

struct TMetrics {
  std::string_view Name;
  TTreeWriter Write;
};

constexpr TMetrics Metrics[] = {
    {"cell", WriteTree},
#ifdef ZELMORA_RENDER_QT
    {"font", WriteFontTree},
#endif
};

} // namespace

TFormatWriter FindFormat(std::string_view Name) {
  for (const TFormat &Format : Formats)
    if (Format.Name == Name)
      return Format.Write;
  return nullptr;
}

TTreeWriter FindMetrics(std::string_view Name) {
  for (const TMetrics &M : Metrics)
    if (M.Name == Name)
      return M.Write;
  return nullptr;
}

} // namespace zelmora
