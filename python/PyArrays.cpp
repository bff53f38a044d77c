// ColumnsOf: NumPy's broadcasting rule, applied by hand so that a mismatch names the variables.
#include "PyArrays.h"

#include "TextBytes.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace zelmora::python {

namespace {

// Writes a shape as Python writes a tuple: "()", "(3,)" with its comma, "(2,3)".
std::string ShapeText(const std::vector<py::ssize_t> &Shape) {
  std::string Text = "(";
  for (size_t I = 0; I < Shape.size(); ++I)
    Text += std::to_string(Shape[I]) + (I + 1 < Shape.size() || Shape.size() == 1 ? "," : "");
  return Text + ")";
}

std::vector<py::ssize_t> ShapeOf(const py::array &Array) {
  return {Array.shape(), Array.shape() + Array.ndim()};
}

/// [in, out] \p Shape broadcast with \p Other; false when they do not broadcast.
bool Broadcast(std::vector<py::ssize_t> &Shape, const std::vector<py::ssize_t> &Other) {
  // Shapes align at their last dimension, so the shorter one is filled up with 1s in front: (3)
  // with (2,3) becomes (1,3), then (2,3).
  if (Other.size() > Shape.size())
    Shape.insert(Shape.begin(), Other.size() - Shape.size(), 1);
  const size_t Offset = Shape.size() - Other.size();
  for (size_t I = 0; I < Other.size(); ++I) {
    py::ssize_t &Size = Shape[Offset + I];
    if (Other[I] == Size || Other[I] == 1)
      continue;
    // Only a size of 1 stretches, and it may become 0 as well. On a mismatch the dimensions
    // already handled stay changed.
    if (Size != 1)
      return false;
    Size = Other[I];
  }
  return true;
}

} // namespace

// Lists and tuples count as arrays; with no values the answer is false.
bool AnyArray(const py::args &Values) {
  for (const py::handle Value : Values)
    if (py::isinstance<py::array>(Value) || py::isinstance<py::list>(Value) ||
        py::isinstance<py::tuple>(Value))
      return true;
  return false;
}

// Works in two passes, since the common shape is known only after the last value. Names needs an
// entry for each value, and the GIL must be held.
TColumns ColumnsOf(const py::args &Values, const std::vector<std::string> &Names) {
  const py::module_ NumPy = py::module_::import("numpy");
  const py::object Float64 = NumPy.attr("float64");
  TColumns Result;
  std::vector<py::array> Arrays;
  for (size_t I = 0; I < Values.size(); ++I) {
    const py::array Given = NumPy.attr("asarray")(Values[I]);
    // Integers and narrower floats pass "same_kind"; complex numbers are refused here, before the
    // conversion could drop their imaginary part.
    if (!NumPy.attr("can_cast")(Given.dtype(), Float64, py::arg("casting") = "same_kind")
             .cast<bool>())
      throw py::type_error(py::str("{}: an array of {} does not convert to float64")
                               .format(TextOf(Names[I]), Given.dtype())
                               .cast<std::string>());
    Arrays.push_back(NumPy.attr("asarray")(Given, Float64));
    // Kept for the message, as a failed Broadcast may leave Result.Shape half changed.
    const std::vector<py::ssize_t> Before = Result.Shape;
    if (!Broadcast(Result.Shape, ShapeOf(Arrays.back())))
      throw py::value_error(
          py::str("The shape {} of {} does not broadcast with {}")
              .format(ShapeText(ShapeOf(Arrays.back())), TextOf(Names[I]), ShapeText(Before))
              .cast<std::string>());
  }
  // Scalars alone give the shape () and so a count of 1; a dimension of 0 makes it 0.
  Result.Count = 1;
  for (const py::ssize_t Size : Result.Shape)
    Result.Count *= static_cast<size_t>(Size);
  const py::tuple Shape(py::cast(Result.Shape));
  for (py::array &Array : Arrays) {
    // A column is read as Count doubles in a row, so only a C-ordered array of the full shape
    // serves as it is. Others are stretched by broadcast_to, whose view repeats elements through
    // its strides, and then copied out densely.
    const bool InPlace = ShapeOf(Array) == Result.Shape &&
                         (Array.flags() & py::array::c_style) == py::array::c_style;
    if (!InPlace)
      Array = NumPy.attr("ascontiguousarray")(NumPy.attr("broadcast_to")(Array, Shape));
    Result.Columns.push_back(static_cast<const double *>(Array.data()));
    // The owner keeps the column's memory alive; moving the handle leaves the data where the
    // pointer found it.
    Result.Owners.push_back(std::move(Array));
  }
  return Result;
}

} // namespace zelmora::python
