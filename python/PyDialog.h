// zelmora.edit_formula: the dialog from a PyQt6 program.
#ifndef ZELMORA_PYTHON_PYDIALOG_H
#define ZELMORA_PYTHON_PYDIALOG_H

#include <pybind11/pybind11.h>

namespace zelmora::python {

/// Adds edit_formula to \p Module; in a build without the dialog it raises RuntimeError.
void AddDialog(pybind11::module_ &Module);

} // namespace zelmora::python

#endif
