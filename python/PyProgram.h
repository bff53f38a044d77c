// zelmora.compile and the Program it gives: a compiled formula, called like a NumPy ufunc.
#ifndef ZELMORA_PYTHON_PYPROGRAM_H
#define ZELMORA_PYTHON_PYPROGRAM_H

#include "eval/Program.h"

#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

namespace zelmora::python {

/// A Python function a program calls; the program holds it, and its address is the binding's
/// context.
struct THostCall {
  pybind11::object Function;
};

/// A compiled formula with its variables, in slot order, and the Python functions it calls.
/// Immutable once made: any number of threads may call one program at once.
class TPyProgram {
public:
  TPyProgram(TProgram Program, std::vector<std::string> Variables,
             std::vector<std::unique_ptr<THostCall>> Calls);
  TPyProgram(const TPyProgram &) = delete;
  TPyProgram &operator=(const TPyProgram &) = delete;
  TPyProgram(TPyProgram &&) = default;
  TPyProgram &operator=(TPyProgram &&) = default;
  ~TPyProgram() = default;

  /// One value per variable: floats give a float; arrays (or lists) give a float64 array of
  /// their broadcast shape. The GIL is released while the program runs. Raises TypeError for
  /// the wrong number of values, ValueError for shapes that do not broadcast, and what a bound
  /// Python function raised.
  [[nodiscard]] pybind11::object Call(const pybind11::args &Values) const;
  /// The variables' names, in the order Call takes their values.
  [[nodiscard]] const std::vector<std::string> &Variables() const { return FVariables; }

private:
  [[nodiscard]] pybind11::object CallOnFloats(const pybind11::args &Values) const;
  [[nodiscard]] pybind11::object CallOnArrays(const pybind11::args &Values) const;

  TProgram FProgram;
  std::vector<std::string> FVariables;
  std::vector<std::unique_ptr<THostCall>> FCalls;
};

/// Adds compile and the Program class to \p Module.
void AddProgram(pybind11::module_ &Module);

} // namespace zelmora::python

#endif
