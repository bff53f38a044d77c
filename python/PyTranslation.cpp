// translate: the translator object run once, its result and its fault help copied out.
#include "PyTranslation.h"

#include "Names.h"
#include "TextBytes.h"

#include "language/ITParser.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace zelmora::python {

namespace {

// Builds a new list at each read of the property, so a caller that changes the list does not
// change the translation.
py::list PostfixOf(const TPyTranslation &Translation) {
  py::list Items;
  for (const TPostfixItem &Item : Translation.Value.Postfix)
    Items.append(
        py::make_tuple(TextOf(Item.Text.View()), Item.Pos, TokenKindName(Item.Kind), Item.Arg));
  return Items;
}

/// The faults with their positions and help: for now the one the status reports.
py::list FaultsOf(const TPyTranslation &Translation) {
  // The list is empty for stOk and holds exactly one dict for any other status. It is a list so
  // that callers can loop over it in both cases.
  py::list Faults;
  const TTranslation &Value = Translation.Value;
  if (Value.Status == stOk)
    return Faults;
  py::dict Fault;
  Fault["status"] = Value.Status;
  Fault["message"] = TextOf(StatusMessageOf(Value.Status));
  Fault["position"] = Value.ErrorPos;
  // Name and suggestions are code page bytes like the formula itself, so each goes through TextOf.
  // Handing the std::string to pybind11 directly would decode it as UTF-8 and fail on Cyrillic
  // letters.
  Fault["name"] = TextOf(Translation.Help.Name);
  py::list Suggestions;
  for (const std::string &Name : Translation.Help.Suggestions)
    Suggestions.append(TextOf(Name));
  Fault["suggestions"] = Suggestions;
  // A negative count stands for no expectation and becomes None, while 0 is a real count: -1 gives
  // None, 0 gives 0 and 2 gives 2. Callers should therefore test for None, not for truth.
  Fault["expected_args"] = Translation.Help.ExpectedArgs < 0
                               ? py::object(py::none())
                               : py::object(py::int_(Translation.Help.ExpectedArgs));
  Faults.append(Fault);
  return Faults;
}

} // namespace

// An empty path is how None travels on to the name tables.
std::string ConfigPathOf(const py::object &Config) {
  if (Config.is_none())
    return {};
  // os.fsencode takes str, bytes and path-like objects and raises TypeError for anything else. Its
  // result is bytes in the file system's encoding, not Windows-1251 as the formula texts are, so
  // BytesOf would be wrong here.
  return py::module_::import("os").attr("fsencode")(Config).cast<std::string>();
}

TPyTranslation Translate(const py::str &Text, const py::str &Names, const py::object &Config) {
  TPyTranslation Result;
  Result.Text = BytesOf(Text);
  const std::string NameList = BytesOf(Names);
  const std::string ConfigPath = ConfigPathOf(Config);
  // Everything that needs Python is done above this line. The guard is declared before Tables and
  // Parser, so they are destroyed first and the GIL is taken back last, just before the result is
  // converted for Python.
  const py::gil_scoped_release Unlocked;
  // The names must be in place before the parser runs, and being declared earlier they also
  // outlast it.
  const TNamesScope Tables(ConfigPath, NameList);
  TExprParser Parser;
  TranslateFormula(Parser, Result.Text);
  // The result and the help are both read from the parser that has just run, so they describe the
  // same translation. Both reads come before Done.
  Result.Value = TranslationOf(Parser);
  Result.Help = FaultHelpOf(Parser);
  Parser.Done();
  return Result;
}

// No constructor is registered, so Python code gets a Translation from translate rather than by
// calling the class. Message, fatal and faults are worked out from the stored status at each read
// and cannot disagree with it.
void AddTranslation(py::module_ &Module) {
  py::class_<TPyTranslation>(Module, "Translation",
                             "A formula text's translation: its status and message, where the "
                             "first problem is, the faults and the postfix items.")
      .def_property_readonly(
          "text", [](const TPyTranslation &T) { return TextOf(T.Text); }, "The text translated.")
      .def_property_readonly(
          "status", [](const TPyTranslation &T) { return T.Value.Status; },
          "0 without a message; 6 and 14 still draw; every other status is fatal.")
      .def_property_readonly(
          "message",
          [](const TPyTranslation &T) { return TextOf(StatusMessageOf(T.Value.Status)); },
          "The status line's message; '' for status 0.")
      .def_property_readonly(
          "error_pos", [](const TPyTranslation &T) { return T.Value.ErrorPos; },
          "The 1-based position of the first message in the normalised text; 0: none.")
      .def_property_readonly(
          "fatal", [](const TPyTranslation &T) { return IsFatalStatus(T.Value.Status); },
          "Whether the status keeps the formula from being drawn.")
      .def_property_readonly("faults", &FaultsOf,
                             "Dicts of status, message, position, name, suggestions and "
                             "expected_args, one per fault found.")
      .def_property_readonly("postfix", &PostfixOf,
                             "(text, pos, kind, arg) per postfix item, up to the end item; "
                             "empty after a fatal status.")
      .def("__repr__", [](const TPyTranslation &T) {
        // The !r quotes and escapes the message, so a translation without one ends in '' rather
        // than in a blank.
        return py::str("<zelmora.Translation status={} {!r}>")
            .format(T.Value.Status, TextOf(StatusMessageOf(T.Value.Status)));
      });
  Module.def("translate", &Translate, py::arg("text"), py::arg("names") = "X",
             py::arg("config") = py::none(),
             "Translates text as the dialog does, with the variables of names (separated by "
             "blanks, tabs, commas or semicolons) and the configuration file config (a path; "
             "None: only the built-in names). Reports every problem in the Translation.");
}

} // namespace zelmora::python
