// BytesOf and TextOf: Python's own codec one way, the core's code page table the other, so that
// a text handed back decodes whatever bytes it holds.
#include "TextBytes.h"

#include "platform/Windows1251.h"

namespace py = pybind11;

namespace zelmora::python {

std::string BytesOf(const py::str &Text) {
  return Text.attr("encode")("cp1251").cast<std::string>();
}

py::str TextOf(std::string_view Bytes) {
  std::string Utf8;
  Utf8.reserve(Bytes.size() * 2);
  for (const char Byte : Bytes)
    AppendUtf8(Utf8, UnicodeOf1251(static_cast<uint8_t>(Byte)));
  return py::str(Utf8);
}

} // namespace zelmora::python
