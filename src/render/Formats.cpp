// The table of available output formats.
#include "render/Formats.h"

namespace zelmora {

namespace {

struct TFormat {
  std::string_view Name;
  TFormatWriter Write;
};

constexpr TFormat Formats[] = {
    {"json", WriteJson},
    {"ascii", WriteAscii},
#ifdef ZELMORA_RENDER_QT
    {"svg", WriteSvg},
    {"png", WritePng},
    {"trace", WriteTrace},
#endif
};

} // namespace

TFormatWriter FindFormat(std::string_view Name) {
  for (const TFormat &Format : Formats)
    if (Format.Name == Name)
      return Format.Write;
  return nullptr;
}

} // namespace zelmora
