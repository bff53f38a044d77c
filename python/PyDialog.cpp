// edit_formula: EditFormula inside the Python program's own QApplication, over a PyQt6 parent,
// with the GIL released so that the program's Python slots and threads run meanwhile.
#include "PyDialog.h"

#include "TextBytes.h"

#include <pybind11/stl.h>

#include <optional>
#include <stdexcept>
#include <string>

#ifdef ZELMORA_PYTHON_DIALOG
#include "dialog/EditFormula.h"
#include "eval/Bindings.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#endif

namespace py = pybind11;

namespace zelmora::python {

namespace {

#ifdef ZELMORA_PYTHON_DIALOG
/// The QWidget behind a PyQt6 widget; nil for None.
QWidget *WidgetOf(const py::object &Parent) {
  // None is a valid parent and gives nullptr before PyQt6 is imported, so a call without a parent
  // does not need the PyQt6 modules here.
  if (Parent.is_none())
    return nullptr;
  // The type check has to precede unwrapinstance: the address is later cast to QWidget without any
  // check of its own, so another wrapped class must be refused here.
  if (!py::isinstance(Parent, py::module_::import("PyQt6.QtWidgets").attr("QWidget")))
    throw py::type_error("parent must be a PyQt6 QWidget or None");
  // unwrapinstance gives the address of the C++ object as a Python int. The pointer made from it
  // does not own the widget, which has to outlive the dialog.
  const auto Address =
      py::module_::import("PyQt6.sip").attr("unwrapinstance")(Parent).cast<uintptr_t>();
  return reinterpret_cast<QWidget *>(Address);
}

// Every Python argument is checked and turned into C++ values first. The dialog then works on
// those alone, and the result becomes a Python object again once the GIL is back.
py::object EditFormulaFromPython(const py::str &Text, int32_t Capacity, const py::str &Names,
                                 const py::object &Parent,
                                 const std::optional<std::string> &Language, bool Computable) {
  if (Capacity < 0 || Capacity > 255)
    throw py::value_error("capacity must be 0 to 255, not " + std::to_string(Capacity));
  // qobject_cast gives nullptr both when no application exists and when the instance is a plain
  // QCoreApplication, so the one test below covers both.
  auto *Application = qobject_cast<QApplication *>(QCoreApplication::instance());
  if (Application == nullptr)
    throw std::runtime_error("edit_formula needs the program's QApplication: make one first");
  // Qt allows widgets only on the application's thread, so a call from another Python thread is
  // refused before any widget is touched.
  if (Application->thread() != QThread::currentThread())
    throw std::runtime_error("edit_formula runs on the thread of the QApplication only");
  QWidget *Owner = WidgetOf(Parent);
  // Not const, unlike the name list: EditFormula gets this string to edit, and the accepted text
  // is read back from it at the end.
  std::string Formula = BytesOf(Text);
  const std::string NameList = BytesOf(Names);
  const std::string Code = Language.value_or(std::string()); // empty: the dialog's own rule
  // The names as compile(text, names) binds them: OK then waits for the text to compile so.
  TBindings Bindings;
  // A name that cannot be bound raises ValueError here, before the dialog opens. Without
  // computable the names are not checked in this way.
  if (Computable)
    if (const TBindResult Bound = Bindings.AddVariables(NameList); !Bound)
      throw py::value_error(Bound.Message);
  bool Ok = false;
  {
    // No Python object may be touched until this block ends. The guard takes the GIL back on
    // leaving it, by an exception too, which is why the result is built outside.
    const py::gil_scoped_release Unlocked;
    TEditOptions Options;
    Options.Parent = Owner;
    Options.Language = Code;
    // Options only points at Bindings, which is declared outside the block and so outlives the
    // call.
    Options.Bindings = Computable ? &Bindings : nullptr;
    Ok = EditFormula(Formula, Capacity, NameList, Options);
  }
  return Ok ? py::object(TextOf(Formula)) : py::object(py::none());
}
#else
// The signature matches the real function, so AddDialog registers either one unchanged: the module
// still imports and only a call raises.
py::object EditFormulaFromPython(const py::str &, int32_t, const py::str &, const py::object &,
                                 const std::optional<std::string> &, bool) {
  throw std::runtime_error("This build of zelmora has no dialog");
}
#endif

} // namespace

void AddDialog(py::module_ &Module) {
  Module.def("edit_formula", &EditFormulaFromPython, py::arg("text"), py::arg("capacity") = 255,
             py::arg("names") = "X", py::arg("parent") = py::none(), py::kw_only(),
             py::arg("language") = py::none(), py::arg("computable") = false,
             "Shows the formula dialog on text, with at most capacity characters (0 to 255) "
             "and the variables of names, over parent (a PyQt6 QWidget, or None), inside the "
             "program's QApplication and on its thread, in language (\"ru\" or \"en\"; None "
             "for ZELMORA_LANGUAGE's, else Russian; an unknown code is Russian, with one line "
             "on standard error). With computable, OK also waits for the text to compile as "
             "compile(text, names) does ('1.2.3' does not), the compiler's message in the "
             "status line meanwhile. The accepted text, or None for Cancel, Esc and the close "
             "box.");
}

} // namespace zelmora::python
