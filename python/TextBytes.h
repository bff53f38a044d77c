// Formula texts between Python's str and the core's Windows-1251 bytes.
#ifndef ZELMORA_PYTHON_TEXTBYTES_H
#define ZELMORA_PYTHON_TEXTBYTES_H

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

namespace zelmora::python {

/// The Windows-1251 bytes of \p Text, NUL characters included; a character the code page lacks
/// raises UnicodeEncodeError (a ValueError). Holds the GIL.
[[nodiscard]] std::string BytesOf(const pybind11::str &Text);
/// \p Bytes as the dialog shows them: each byte its Windows-1251 character. Holds the GIL.
[[nodiscard]] pybind11::str TextOf(std::string_view Bytes);

} // namespace zelmora::python

#endif
