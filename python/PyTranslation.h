// zelmora.translate and the Translation it gives.
#ifndef ZELMORA_PYTHON_PYTRANSLATION_H
#define ZELMORA_PYTHON_PYTRANSLATION_H

#include "language/FaultHelp.h"
#include "language/Translation.h"

#include <pybind11/pybind11.h>

#include <string>

namespace zelmora::python {

/// One formula text's translation, as the dialog would make it with the same names.
struct TPyTranslation {
  std::string Text; ///< The text translated, Windows-1251 bytes.
  TTranslation Value;
  TFaultHelp Help; ///< The unknown name or the wrong call, with its help.
};

/// Translates \p Text with the names of \p Names (separated by TAB, blank, ',' or ';') and
/// the configuration file \p Config (None: none). Any thread; the GIL is released meanwhile.
[[nodiscard]] TPyTranslation Translate(const pybind11::str &Text, const pybind11::str &Names,
                                       const pybind11::object &Config);
/// The file system path of \p Config, a str or path-like object; empty for None.
[[nodiscard]] std::string ConfigPathOf(const pybind11::object &Config);

/// Adds translate and the Translation class to \p Module.
void AddTranslation(pybind11::module_ &Module);

} // namespace zelmora::python

#endif
