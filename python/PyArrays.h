// NumPy arguments of a program: converted to float64, broadcast by NumPy's rules and laid out
// as the contiguous columns EvaluateMany reads.
#ifndef ZELMORA_PYTHON_PYARRAYS_H
#define ZELMORA_PYTHON_PYARRAYS_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace zelmora::python {

/// The columns of one evaluation over arrays.
struct TColumns {
  std::vector<pybind11::array> Owners;  ///< Keep the columns' memory alive.
  std::vector<const double *> Columns;  ///< One per variable, in slot order.
  std::vector<pybind11::ssize_t> Shape; ///< The broadcast shape of the result.
  size_t Count = 0;                     ///< Points: the product of Shape.
};

/// Whether any of \p Values is an array or a list or tuple, so that the result is an array.
[[nodiscard]] bool AnyArray(const pybind11::args &Values);

/// The columns of \p Values, one per name of \p Names. A float64 array of the result's shape
/// that is C-contiguous is used where it lies; any other value is converted (a dtype that
/// does not convert to float64 without changing its kind raises TypeError) and broadcast into
/// a contiguous copy. Shapes that do not broadcast raise ValueError. Holds the GIL.
[[nodiscard]] TColumns ColumnsOf(const pybind11::args &Values,
                                 const std::vector<std::string> &Names);

} // namespace zelmora::python

#endif
