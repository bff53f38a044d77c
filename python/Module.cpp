// The Python module zelmora: translate, compile and edit_formula over the C++ layers.
#include "PyDialog.h"
#include "PyProgram.h"
#include "PyTranslation.h"

#include <pybind11/pybind11.h>

PYBIND11_MODULE(zelmora, Module) {
  Module.doc() = "Formulas of the Zelmora language: translated, compiled and evaluated over "
                 "floats and NumPy arrays, and edited in the formula dialog from PyQt6.";
  Module.attr("__version__") = ZELMORA_VERSION;
  zelmora::python::AddTranslation(Module);
  zelmora::python::AddProgram(Module);
  zelmora::python::AddDialog(Module);
}
