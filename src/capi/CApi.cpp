// The C interface: translation, bindings, compiling and evaluating, each a thin wrapper.
#include "CApi.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "import/Import.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/UnicodeFormula.h"

#include <algorithm>
#include <cstring>
#include <span>

using namespace zelmora;

namespace zelmora {

// Copies what fits and terminates it in either case, so the buffer is a valid C string even when
// ZELMORA_ERROR_BUFFER is returned. With "abcde" and a capacity of 4, Length is 3 and the buffer
// holds "abc" and the zero; a capacity of 6 takes the whole text.
int CopyText(std::string_view Text, char *Buffer, size_t Capacity) {
  // A capacity of 0 must be turned away first: Capacity - 1 is unsigned and would wrap to a huge
  // length.
  if (Buffer == nullptr || Capacity == 0)
    return ZELMORA_ERROR_ARGUMENT;
  const size_t Length = std::min(Text.size(), Capacity - 1);
  std::memcpy(Buffer, Text.data(), Length);
  Buffer[Length] = '\0';
  return Length == Text.size() ? ZELMORA_OK : ZELMORA_ERROR_BUFFER;
}

} // namespace zelmora

namespace {

// Optional text arguments may be nil in C, but a string_view made from a nil pointer is undefined
// behaviour, so nil becomes the empty text here.
std::string_view OrEmpty(const char *Text) { return Text != nullptr ? Text : ""; }

/// Runs an evaluation and returns its status. Evaluating allocates nothing and throws nothing
/// itself, so an exception can only come from a host function: it ends the evaluation there.
template <typename TBody> int HostGuarded(TBody &&Body) noexcept {
  // The callers of this interface are C code, which no exception may pass through. The function is
  // noexcept as well, so the catch has to take every type, whatever a host function throws.
  try {
    Body();
    return ZELMORA_OK;
  } catch (...) {
    return ZELMORA_ERROR_HOST_FUNCTION;
  }
}

/// Keeps the message of a bind call in \p Bindings and returns the call's status.
int BindStatus(zelmora_bindings &Bindings, TBindResult Result) {
  // Replaced on success as well as on refusal, so zelmora_bindings_message speaks of the latest
  // bind call that got this far. A call refused for a nil argument returns earlier and leaves the
  // old message.
  Bindings.Message = std::move(Result.Message);
  switch (Result.Code) {
  case bcOk:
    return ZELMORA_OK;
  case bcBadArgument:
    return ZELMORA_ERROR_ARGUMENT;
  case bcBuiltIn:
    return ZELMORA_ERROR_BUILT_IN_NAME;
  case bcNotAName:
    return ZELMORA_ERROR_NOT_A_NAME;
  default:
    return ZELMORA_ERROR_INTERNAL; // a code this interface does not know yet
  }
}

/// Copies why an import made nothing into the caller's buffer (not nil, with room for the
/// terminating zero at least): ZELMORA_ERROR_IMPORT, or ZELMORA_ERROR_BUFFER for a reason cut
/// short, as a cut text is. A reason is UTF-8, so it is cut before a character, never inside one.
int CopyRefusal(std::string_view Reason, char *Buffer, size_t Capacity) {
  // Example: the reason is "ab" and one three-byte character, 5 bytes in all, and Capacity is 5.
  // Fits starts at 4; bytes 4 and 3 are continuation bytes, so it falls to 2, where the character
  // begins. The buffer gets "ab" and the result is ZELMORA_ERROR_BUFFER.
  size_t Fits = std::min(Reason.size(), Capacity - 1);
  // Fits < Reason.size() keeps the index in range: when the whole reason fits there is no byte at
  // Fits to look at, and nothing needs cutting.
  while (Fits > 0 && Fits < Reason.size() &&
         (static_cast<unsigned char>(Reason[Fits]) & 0xC0) == 0x80) // inside a character
    --Fits;
  // CopyText's status is dropped because the shortened piece always fits. Whether the reason was
  // cut is judged below against its full size.
  CopyText(Reason.substr(0, Fits), Buffer, Capacity); // fits whole
  return Fits < Reason.size() ? ZELMORA_ERROR_BUFFER : ZELMORA_ERROR_IMPORT;
}

} // namespace

extern "C" {

const char *zelmora_version(void) { return ZELMORA_VERSION; }

// The texts are string literals: they stay valid for the life of the library and the caller must
// not free them. A number outside the list still gets a text, never nil.
const char *zelmora_status_text(int status) {
  switch (status) {
  case ZELMORA_OK:
    return "ok";
  case ZELMORA_CANCELLED:
    return "cancelled";
  case ZELMORA_ERROR_ARGUMENT:
    return "invalid argument";
  case ZELMORA_ERROR_TRANSLATION:
    return "the formula does not translate without a message";
  case ZELMORA_ERROR_COMPILE:
    return "the formula does not compile";
  case ZELMORA_ERROR_BUFFER:
    return "buffer too small";
  case ZELMORA_ERROR_NO_DIALOG:
    return "no dialog in this build or on this display";
  case ZELMORA_ERROR_MEMORY:
    return "out of memory";
  case ZELMORA_ERROR_INTERNAL:
    return "internal error";
  case ZELMORA_ERROR_HOST_FUNCTION:
    return "a host function threw an exception";
  case ZELMORA_ERROR_BUILT_IN_NAME:
    return "a built-in name, which a binding cannot replace";
  case ZELMORA_ERROR_NOT_A_NAME:
    return "not a name a formula can use";
  case ZELMORA_ERROR_IMPORT:
    return "the source says what no formula can";
  default:
    return "unknown status";
  }
}

// A formula with a message still gives an object: *out is set for ZELMORA_ERROR_TRANSLATION as
// well as for ZELMORA_OK, so that the caller can ask for the status, position and message. The
// caller frees it with zelmora_translation_free in both cases.
int zelmora_translate(const char *text, const char *names, const char *config_path,
                      zelmora_translation **out) {
  if (text == nullptr || out == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    auto *Made = new zelmora_translation;
    {
      // The name tables are needed only while the text is translated. The inner block ends their
      // scope before the object is handed out.
      const TNameTablesScope Tables(std::string(OrEmpty(config_path)), OrEmpty(names));
      Made->Value = TranslationOf(text);
    }
    *out = Made;
    return Made->Value.Status == stOk ? ZELMORA_OK : ZELMORA_ERROR_TRANSLATION;
  });
}

// The form is checked before any work, so after the Unicode branch a form that is not LaTeX can
// only be MathML. The buffer receives either the formula or the reason for refusing it; the
// returned status tells which.
int zelmora_import(const char *source, int form, const char *names, const char *config_path,
                   char *buffer, size_t capacity) {
  if (source == nullptr || buffer == nullptr || capacity == 0 ||
      (form != ZELMORA_FROM_LATEX && form != ZELMORA_FROM_MATHML && form != ZELMORA_FROM_UNICODE))
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    // This branch returns before the tables are set up, so names and config_path have no effect on
    // it.
    if (form == ZELMORA_FROM_UNICODE) { // symbols for symbols: no name table decides anything
      const TUnicodeFormula Converted = ConvertUnicodeFormula(source);
      return Converted.Refused() ? CopyRefusal(Converted.Refusal, buffer, capacity)
                                 : CopyText(Converted.Text, buffer, capacity);
    }
    // Declared outside the import expression so that the tables are still in place when
    // ImportMessage words a refusal.
    const TNameTablesScope Tables(std::string(OrEmpty(config_path)), OrEmpty(names));
    const TImported Imported =
        form == ZELMORA_FROM_LATEX ? ImportLatex(source) : ImportMathMl(source);
    return Imported.Ok() ? CopyText(Imported.Text, buffer, capacity)
                         : CopyRefusal(ImportMessage(Imported), buffer, capacity);
  });
}

// Two kinds of status meet here. The return value tells only whether the call itself was valid;
// the translator's own status is written to *status, and a formula with a message still returns
// ZELMORA_OK.
int zelmora_translation_status(const zelmora_translation *translation, int32_t *status,
                               int32_t *error_pos) {
  if (translation == nullptr || status == nullptr || error_pos == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  *status = translation->Value.Status;
  *error_pos = translation->Value.ErrorPos;
  return ZELMORA_OK;
}

int zelmora_translation_message(const zelmora_translation *translation, char *buffer,
                                size_t capacity) {
  if (translation == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  // A nil buffer or a capacity of 0 is refused by CopyText, so it is not tested here.
  return CopyText(StatusMessageOf(translation->Value.Status), buffer, capacity);
}

int zelmora_translation_count(const zelmora_translation *translation, size_t *count) {
  if (translation == nullptr || count == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  *count = translation->Value.Postfix.size();
  return ZELMORA_OK;
}

// Valid indexes run from 0 to the count minus 1, so with a count of 3 index 3 is an argument
// error. An empty postfix has no valid index at all.
int zelmora_translation_item(const zelmora_translation *translation, size_t index,
                             zelmora_item *item) {
  if (translation == nullptr || item == nullptr || index >= translation->Value.Postfix.size())
    return ZELMORA_ERROR_ARGUMENT;
  const TPostfixItem &Item = translation->Value.Postfix[index];
  // The text is copied into the caller's struct, so the item stays usable after the translation is
  // freed.
  CopyText(Item.Text.View(), item->text, sizeof item->text); // 10 characters always fit
  item->pos = Item.Pos;
  item->kind = Item.Kind;
  item->arg = Item.Arg;
  return ZELMORA_OK;
}

// As with the other two free functions, nil is accepted, because deleting a null pointer does
// nothing. A handle must be freed once only.
void zelmora_translation_free(zelmora_translation *translation) { delete translation; }

// The new object starts empty; the bind calls fill it, and zelmora_compile then takes it together
// with a translation.
int zelmora_bindings_new(zelmora_bindings **out) {
  if (out == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    *out = new zelmora_bindings;
    return ZELMORA_OK;
  });
}

int zelmora_bind_variables(zelmora_bindings *bindings, const char *names) {
  if (bindings == nullptr || names == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  // The names are one list in one string, which AddVariables splits. Its refusal comes back as a
  // status, with the wording kept in the bindings.
  return Guarded([&] { return BindStatus(*bindings, bindings->Value.AddVariables(names)); });
}

int zelmora_bind_function(zelmora_bindings *bindings, const char *name, int32_t arg_count,
                          zelmora_function function, void *context) {
  if (bindings == nullptr || name == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    // The context pointer is handed on as it is and this interface does not free it, so what it
    // points at remains the caller's to manage.
    return BindStatus(*bindings, bindings->Value.AddFunction(name, arg_count, function, context));
  });
}

// Takes no argument count, unlike zelmora_bind_function; otherwise the call reports in the same
// way.
int zelmora_bind_operator(zelmora_bindings *bindings, const char *word, zelmora_function function,
                          void *context) {
  if (bindings == nullptr || word == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded(
      [&] { return BindStatus(*bindings, bindings->Value.AddOperator(word, function, context)); });
}

int zelmora_bindings_message(const zelmora_bindings *bindings, char *buffer, size_t capacity) {
  if (bindings == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return CopyText(bindings->Message, buffer, capacity);
}

void zelmora_bindings_free(zelmora_bindings *bindings) { delete bindings; }

// The error buffer is optional. Both refusals, a translation with a message and a failed compile,
// return ZELMORA_ERROR_COMPILE, and only the text in the buffer tells them apart. *out is written
// on success alone.
int zelmora_compile(const zelmora_translation *translation, const zelmora_bindings *bindings,
                    zelmora_program **out, char *error, size_t error_capacity) {
  if (translation == nullptr || bindings == nullptr || out == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    // Only what the dialog's OK accepts compiles: a translation without a message.
    const int32_t Status = translation->Value.Status;
    // Stays default-constructed when the translation has a message. The test below looks at Status
    // first, so Ok() is asked only of a result that Compile really made.
    TCompileResult Compiled;
    if (Status == stOk)
      Compiled = Compile(translation->Value.Postfix, bindings->Value);
    if (Status != stOk || !Compiled.Ok()) {
      const std::string Message =
          Status != stOk ? "The formula has a message: " + std::string(StatusMessageOf(Status))
                         : Compiled.Error.Message;
      // The status of the copy is ignored on purpose: a message cut to fit the buffer must not
      // hide that compiling failed.
      if (error != nullptr && error_capacity > 0)
        CopyText(Message, error, error_capacity);
      return ZELMORA_ERROR_COMPILE;
    }
    *out = new zelmora_program{std::move(Compiled.Program)};
    // Success empties the buffer, so text left there by an earlier failed call is not taken for a
    // new error.
    if (error != nullptr && error_capacity > 0)
      *error = '\0';
    return ZELMORA_OK;
  });
}

int zelmora_program_variable_count(const zelmora_program *program, size_t *count) {
  if (program == nullptr || count == nullptr)
    return ZELMORA_ERROR_ARGUMENT;
  *count = static_cast<size_t>(program->Value.VariableCount);
  return ZELMORA_OK;
}

// More values than variables are accepted, fewer are not. A nil values pointer is valid only for a
// program without variables.
int zelmora_evaluate(const zelmora_program *program, const double *values, size_t count,
                     double *result, zelmora_eval_info *info) {
  if (program == nullptr || result == nullptr ||
      count < static_cast<size_t>(program->Value.VariableCount) ||
      (values == nullptr && program->Value.VariableCount > 0))
    return ZELMORA_ERROR_ARGUMENT;
  TEvalResult Result;
  // HostGuarded is used here rather than Guarded, so an exception is reported as the host
  // function's. Returning at once leaves *result and *info as the caller had them.
  if (const int Status = HostGuarded([&] {
        // A nil pointer is never paired with a length: for a program without variables, nil values
        // and a count of 3 pass the check above and become an empty span.
        Result = Evaluate(program->Value,
                          std::span<const double>(values, values != nullptr ? count : 0));
      });
      Status != ZELMORA_OK)
    return Status;
  *result = Result.Value;
  if (info != nullptr)
    *info = {Result.NonFinite ? 1 : 0, Result.Element, Result.Pos};
  return ZELMORA_OK;
}

// Each column holds one variable's values, one per point, so with 2 variables and 3 points there
// are two columns of 3 doubles. With no points results may be nil.
int zelmora_evaluate_many(const zelmora_program *program, const double *const *columns,
                          size_t column_count, size_t points, double *results,
                          size_t results_capacity, zelmora_many_info *info) {
  if (program == nullptr || (results == nullptr && points > 0) || results_capacity < points ||
      column_count < static_cast<size_t>(program->Value.VariableCount) ||
      (columns == nullptr && column_count > 0))
    return ZELMORA_ERROR_ARGUMENT;
  TManyResult Result;
  if (const int Status = HostGuarded([&] {
        // The output span is as long as points, not results_capacity, so the evaluator is given no
        // room beyond the requested points.
        Result = EvaluateMany(
            program->Value,
            std::span<const double *const>(columns, columns != nullptr ? column_count : 0), points,
            std::span<double>(results, results != nullptr ? points : 0));
      });
      Status != ZELMORA_OK)
    return Status;
  // Tested before info is filled, so a refused call leaves *info unwritten.
  if (!Result.Valid)
    return ZELMORA_ERROR_ARGUMENT; // a NULL column
  if (info != nullptr)
    *info = {Result.NonFinite, Result.FirstPoint, Result.Element, Result.Pos};
  return ZELMORA_OK;
}

void zelmora_program_free(zelmora_program *program) { delete program; }

} // extern "C"
