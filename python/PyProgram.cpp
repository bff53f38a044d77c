// compile and Program: translation, bindings and Compile once; Evaluate or EvaluateMany per call
// without the GIL, which a bound Python function takes back for its own call.
#include "PyProgram.h"

#include "Names.h"
#include "PyArrays.h"
#include "PyTranslation.h"
#include "TextBytes.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/ITParser.h"

#include <pybind11/stl.h>

#include <limits>
#include <optional>
#include <stdexcept>

namespace py = pybind11;

namespace zelmora::python {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// What went wrong in a bound Python function during one call of a program on this thread.
struct TCallFailure {
  std::optional<py::error_already_set> Raised;
  std::string Message; ///< When the function returned what is no float.
  [[nodiscard]] bool Failed() const { return Raised.has_value() || !Message.empty(); }
};

thread_local TCallFailure *CurrentFailure = nullptr;

/// The failure record of one program call on this thread, for the host calls it makes.
class TCallScope {
public:
  TCallScope() { CurrentFailure = &FFailure; }
  ~TCallScope() { CurrentFailure = nullptr; }
  TCallScope(const TCallScope &) = delete;
  TCallScope &operator=(const TCallScope &) = delete;
  /// Raises what a bound function raised, if any. Holds the GIL.
  void RaiseFailure() {
    if (FFailure.Raised)
      throw std::move(*FFailure.Raised);
    if (!FFailure.Message.empty())
      throw py::type_error(FFailure.Message);
  }

private:
  TCallFailure FFailure;
};

/// The host function of every Python binding. After a failure the rest of the call's host
/// calls give NaN without running Python; nothing escapes into the evaluator.
double CallPython(const double *Args, int32_t Count, void *Context) {
  TCallFailure *Failure = CurrentFailure;
  if (Failure == nullptr || Failure->Failed())
    return NaN;
  const py::gil_scoped_acquire Gil;
  try {
    py::tuple Values(Count);
    for (int32_t I = 0; I < Count; ++I)
      Values[I] = py::float_(Args[I]);
    return static_cast<THostCall *>(Context)->Function(*Values).cast<double>();
  } catch (py::error_already_set &Raised) {
    Failure->Raised = std::move(Raised);
  } catch (const std::exception &Error) {
    Failure->Message = std::string("A bound function gave no float: ") + Error.what();
  }
  return NaN;
}

/// The argument count of a bound Python function: (function, count), or the positional
/// parameters of its signature, AnyArgCount with *args.
int32_t ArgCountOf(const py::handle Binding) {
  if (py::isinstance<py::tuple>(Binding))
    return Binding.cast<py::tuple>()[1].cast<int32_t>();
  const py::module_ Inspect = py::module_::import("inspect");
  const py::object Kind = Inspect.attr("Parameter");
  int32_t Count = 0;
  for (const py::handle Parameter :
       Inspect.attr("signature")(Binding).attr("parameters").attr("values")()) {
    const py::object ParameterKind = Parameter.attr("kind");
    if (ParameterKind.equal(Kind.attr("VAR_POSITIONAL")))
      return AnyArgCount;
    if (ParameterKind.equal(Kind.attr("POSITIONAL_ONLY")) ||
        ParameterKind.equal(Kind.attr("POSITIONAL_OR_KEYWORD")))
      ++Count;
  }
  return Count;
}

/// The variables' names: a str is split as the dialog splits names, a list gives one each.
std::vector<std::string> VariableNames(const py::object &Variables) {
  std::vector<std::string> Names;
  if (py::isinstance<py::str>(Variables)) {
    TBindings Split;
    if (const TBindResult Bound = Split.AddVariables(BytesOf(Variables.cast<py::str>())); !Bound)
      throw py::value_error(Bound.Message);
    return Split.Variables();
  }
  for (const py::handle Name : Variables)
    Names.push_back(BytesOf(py::str(Name)));
  return Names;
}

std::string PositionText(uint8_t Pos) {
  return Pos != 0 ? " at position " + std::to_string(Pos) : std::string();
}

/// The postfix of \p Formula, a text or a Translation, with \p Names bound in the tables for the
/// text's translation; throws std::invalid_argument with the translator's message unless it
/// translates without one.
TTranslation CheckedTranslation(const py::object &Formula, const std::string &ConfigPath,
                                const std::vector<std::string> &Variables,
                                const std::vector<TFunctionName> &Functions) {
  const bool Translated = py::isinstance<TPyTranslation>(Formula);
  TTranslation Result = Translated ? Formula.cast<const TPyTranslation &>().Value : TTranslation{};
  const std::string Text = Translated ? std::string() : BytesOf(py::str(Formula));
  {
    const py::gil_scoped_release Unlocked;
    const TNamesScope Tables(ConfigPath, Variables, Functions);
    if (!Translated)
      Result = TranslationOf(Text);
  }
  if (Result.Status != stOk)
    throw py::value_error(std::string(StatusMessageOf(Result.Status)) +
                          PositionText(Result.ErrorPos));
  return Result;
}

/// \p Names bound in order, each checked by TBindings and bound once.
TBindings VariableBindings(const std::vector<std::string> &Names) {
  TBindings Bindings;
  for (const std::string &Name : Names) {
    if (const TBindResult Checked = TBindings::CheckVariable(Name); !Checked)
      throw py::value_error(Checked.Message);
    if (Bindings.VariableSlot(Name) >= 0)
      throw py::value_error("'" + Name + "' is bound twice");
    Bindings.AddVariable(Name);
  }
  return Bindings;
}

TPyProgram CompileFormula(const py::object &Formula, const py::object &Variables,
                          const py::object &Functions, const py::object &Config) {
  const std::vector<std::string> Names = VariableNames(Variables);
  TBindings Bindings = VariableBindings(Names);
  std::vector<TFunctionName> FunctionNames;
  std::vector<std::unique_ptr<THostCall>> Calls;
  if (!Functions.is_none())
    for (const auto [Name, Binding] : Functions.cast<py::dict>()) {
      const py::object Function = py::isinstance<py::tuple>(Binding)
                                      ? py::object(Binding.cast<py::tuple>()[0])
                                      : py::reinterpret_borrow<py::object>(Binding);
      if (!PyCallable_Check(Function.ptr()))
        throw py::type_error(py::str("{} is bound to {!r}, which is not callable")
                                 .format(Name, Function)
                                 .cast<std::string>());
      const std::string Text = BytesOf(py::str(Name));
      if (Bindings.VariableSlot(Text) >= 0)
        throw py::value_error("'" + Text + "' is bound twice");
      Calls.push_back(std::make_unique<THostCall>(THostCall{Function}));
      const int32_t ArgCount = ArgCountOf(Binding);
      if (const TBindResult Bound =
              Bindings.AddFunction(Text, ArgCount, CallPython, Calls.back().get());
          !Bound)
        throw py::value_error(Bound.Message);
      FunctionNames.push_back({Bindings.FindFunction(Text)->Name, ArgCount});
    }
  const TTranslation Translation =
      CheckedTranslation(Formula, ConfigPathOf(Config), Bindings.Variables(), FunctionNames);
  TCompileResult Compiled = Compile(Translation.Postfix, Bindings);
  if (!Compiled.Ok())
    throw py::value_error(Compiled.Error.Message);
  return TPyProgram(std::move(Compiled.Program), Names, std::move(Calls));
}

} // namespace

TPyProgram::TPyProgram(TProgram Program, std::vector<std::string> Variables,
                       std::vector<std::unique_ptr<THostCall>> Calls)
    : FProgram(std::move(Program)), FVariables(std::move(Variables)), FCalls(std::move(Calls)) {}

py::object TPyProgram::Call(const py::args &Values) const {
  if (Values.size() != FVariables.size()) {
    std::string Names;
    for (const std::string &Name : FVariables)
      Names += (Names.empty() ? "" : ", ") + Name;
    throw py::type_error("The program takes " + std::to_string(FVariables.size()) + " values (" +
                         Names + "), " + std::to_string(Values.size()) + " given");
  }
  return AnyArray(Values) ? CallOnArrays(Values) : CallOnFloats(Values);
}

py::object TPyProgram::CallOnFloats(const py::args &Values) const {
  std::vector<double> Slots;
  Slots.reserve(Values.size());
  for (const py::handle Value : Values)
    Slots.push_back(Value.cast<double>());
  TCallScope Scope;
  TEvalResult Result;
  {
    const py::gil_scoped_release Unlocked;
    Result = Evaluate(FProgram, Slots);
  }
  Scope.RaiseFailure();
  return py::float_(Result.Value);
}

py::object TPyProgram::CallOnArrays(const py::args &Values) const {
  const TColumns Columns = ColumnsOf(Values, FVariables);
  py::array_t<double> Results(Columns.Shape);
  double *Out = Results.mutable_data();
  TCallScope Scope;
  {
    const py::gil_scoped_release Unlocked;
    EvaluateMany(FProgram, Columns.Columns, Columns.Count, std::span<double>(Out, Columns.Count));
  }
  Scope.RaiseFailure();
  if (Columns.Shape.empty()) // as a ufunc gives a scalar for scalars
    return py::float_(*Out);
  return Results;
}

void AddProgram(py::module_ &Module) {
  py::class_<TPyProgram>(Module, "Program",
                         "A compiled formula: call it with one value per variable, floats for "
                         "a float, NumPy arrays (any shape, broadcast) for an array.")
      .def("__call__", &TPyProgram::Call)
      .def_property_readonly(
          "variables",
          [](const TPyProgram &Program) {
            py::list Names;
            for (const std::string &Name : Program.Variables())
              Names.append(TextOf(Name));
            return Names;
          },
          "The variables' names, in the order the program takes their values.");
  Module.def("compile", &CompileFormula, py::arg("formula"), py::arg("variables") = "X",
             py::arg("functions") = py::none(), py::arg("config") = py::none(),
             "Compiles formula (a text, or a Translation without a message) with variables "
             "bound in order (a list of names, or one str of names separated as the dialog "
             "separates them) and functions, a dict of name to a Python function or to "
             "(function, argument count). Raises ValueError with the translator's or the "
             "compiler's message, or naming a name that cannot be bound.");
}

} // namespace zelmora::python
