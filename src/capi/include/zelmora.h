/* zelmora.h: the C interface of Zelmora, a formula-editing dialog with a formula evaluator.
 *
 * A host lets its user edit a formula in the dialog, translates the text, binds its variables
 * and functions, compiles the translation into a program and evaluates the program at as many
 * points as it likes. The library is libzelmora.so.1; this header is all it exports.
 *
 * Ownership: every object the library makes (a translation, a set of bindings, a program) is
 * the caller's, freed with its own zelmora_*_free function, which takes NULL too. A program
 * keeps the function pointers and contexts of its bindings, not the bindings: these may be
 * freed once the program is compiled, the functions must stay callable.
 *
 * Errors: every function that can fail returns a zelmora_status. A NULL argument where an
 * object or buffer is needed, and a size or index out of range, give ZELMORA_ERROR_ARGUMENT;
 * nothing is written to the out parameters then. No function aborts or lets an exception out;
 * out of memory is ZELMORA_ERROR_MEMORY. Texts are NUL-terminated single-byte (Windows-1251)
 * strings; every text the library writes goes to a caller's buffer with its capacity in bytes,
 * the NUL included, and a buffer too small gets ZELMORA_ERROR_BUFFER and as much of the text
 * as fits, NUL-terminated.
 *
 * Host functions: a function bound with zelmora_bind_function or zelmora_bind_operator runs
 * inside zelmora_evaluate and zelmora_evaluate_many, on the caller's thread. It may call this
 * interface again, zelmora_evaluate of the same program included. A C++ exception it throws
 * ends the evaluation and is reported as ZELMORA_ERROR_HOST_FUNCTION; nothing was written to
 * *result or *info then, and results may hold some points' values. Leaving it by longjmp or
 * the like is not supported: the library's state past that is undefined.
 *
 * Threads: zelmora_edit_formula runs on the GUI thread only (the thread of the host's
 * QApplication, or of none). Every other function may be called on any threads at once:
 * each translation has name tables of its own, so threads never share them, and one made while
 * a dialog is open (from a timer of the host, on another thread) never changes what the dialog
 * checks or draws. A program is not changed by evaluating it, so one program may be evaluated
 * on many threads at once, as long as the host's functions allow it; an object is freed once,
 * when no other thread uses it.
 */
#ifndef ZELMORA_H
#define ZELMORA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZELMORA_API __attribute__((visibility("default")))
#else
#define ZELMORA_API
#endif

/* What a call gives back. */
typedef enum zelmora_status {
  ZELMORA_OK = 0,
  ZELMORA_CANCELLED = 1,            /* the dialog was closed without OK */
  ZELMORA_ERROR_ARGUMENT = -1,      /* a NULL argument, or a size or index out of range */
  ZELMORA_ERROR_TRANSLATION = -2,   /* the translation has a message: its status is not 0 */
  ZELMORA_ERROR_COMPILE = -3,       /* '1.2.3', an unbound name or operator word, ... */
  ZELMORA_ERROR_BUFFER = -4,        /* the caller's buffer is too small for the text */
  ZELMORA_ERROR_NO_DIALOG = -5,     /* built without the dialog, or no display to show it on */
  ZELMORA_ERROR_MEMORY = -6,        /* out of memory */
  ZELMORA_ERROR_INTERNAL = -7,      /* a fault of the library itself */
  ZELMORA_ERROR_HOST_FUNCTION = -8, /* a host function threw an exception */
  ZELMORA_ERROR_BUILT_IN_NAME = -9, /* "SIN", "PI" bound: the built-in name always wins */
  ZELMORA_ERROR_NOT_A_NAME = -10,   /* "A B", "2X": no formula has it as one name */
  ZELMORA_ERROR_IMPORT = -11        /* "x^{3}", "\\int": no formula of the language says it */
} zelmora_status;

/* What zelmora_import reads. */
enum {
  ZELMORA_FROM_LATEX = 1,  /* LaTeX math: "\\frac{1}{x}+\\sin 2x" */
  ZELMORA_FROM_MATHML = 2, /* one MathML <math> element */
  ZELMORA_FROM_UNICODE = 3 /* a formula in mathematical symbols: 2, times, root of x, minus */
};

/* Postfix item kinds, as in zelmora_item.kind. */
enum {
  ZELMORA_ITEM_END = 0,      /* the last item */
  ZELMORA_ITEM_NUMBER = 1,   /* "12.5" */
  ZELMORA_ITEM_OPERATOR = 2, /* "+", "-", "*", "/" or an operator word; arg 1 for a sign */
  ZELMORA_ITEM_NAME = 3,     /* a name, before its arguments; arg: their count */
  ZELMORA_ITEM_CALL_END = 5  /* after a name's arguments; arg: their count */
};

/* A host function or operator word: args[0 .. count - 1] in the order written. */
typedef double (*zelmora_function)(const double *args, int32_t count, void *context);

/* The argument count of a host function that takes any number of arguments. */
#define ZELMORA_ANY_ARG_COUNT (-1)

typedef struct zelmora_translation zelmora_translation;
typedef struct zelmora_bindings zelmora_bindings;
typedef struct zelmora_program zelmora_program;

/* One postfix item of a translation. */
typedef struct zelmora_item {
  char text[11]; /* the number, name or operator; empty for a call end and the end */
  int32_t pos;   /* 1-based position in the normalised text; 0 for a call end and the end */
  int32_t kind;  /* ZELMORA_ITEM_* */
  int32_t arg;   /* see the kinds */
} zelmora_item;

/* What an evaluation reports besides its value. */
typedef struct zelmora_eval_info {
  int32_t non_finite; /* 1 when some step gave +-inf or NaN (a division by zero, say) */
  int32_t element;    /* the first such step's postfix item, 1-based; 0 when none */
  int32_t pos;        /* that item's position in the text; 0 when none */
} zelmora_eval_info;

/* What an evaluation over many points reports. */
typedef struct zelmora_many_info {
  size_t non_finite;  /* points at which some step gave +-inf or NaN */
  size_t first_point; /* the first such point */
  int32_t element;    /* the first such step at that point, as in zelmora_eval_info */
  int32_t pos;
} zelmora_many_info;

/* The library's version, "1.0.1" for instance. */
ZELMORA_API const char *zelmora_version(void);
/* A short English text for a status; "unknown status" for a code that is none. */
ZELMORA_API const char *zelmora_status_text(int status);

/* The dialog: lets the user edit the NUL-terminated formula in buffer, whose capacity is
 * capacity bytes (at most 255 characters are edited), with the variables in names (separated
 * by tabs, blanks, commas or semicolons; NULL for none). ZELMORA_OK when closed with OK: buffer
 * then holds the edited text and, unless translation is NULL, *translation its translation
 * (free it). ZELMORA_CANCELLED leaves buffer as it was. A buffer without a NUL within its
 * capacity is ZELMORA_ERROR_ARGUMENT. ZELMORA_ERROR_NO_DIALOG, with one line on standard error
 * saying why, when the host's Qt application is not a QApplication or, for a host without one,
 * when no platform can start: no X server at DISPLAY, no compositor at WAYLAND_DISPLAY, a
 * QT_QPA_PLATFORM whose plugins are not there; the process goes on. */
ZELMORA_API int zelmora_edit_formula(char *buffer, size_t capacity, const char *names,
                                     zelmora_translation **translation);

/* What a host may ask of one dialog call beyond zelmora_edit_formula's arguments. Set size to
 * sizeof(zelmora_edit_options) and every field you do not use to 0 (a zero-initialised struct
 * asks nothing): fields are only ever appended, and the library reads those that lie within
 * size, so that a host built with an older header keeps working. */
typedef struct zelmora_edit_options {
  size_t size; /* sizeof(zelmora_edit_options) as the host was built */
  /* The host's window, a QWidget * of a Qt host, or NULL: the dialog is its child, centred on
   * it and kept above it. NULL gives a dialog of its own, centred on the screen. */
  void *parent;
  /* The dialog's language, "ru" or "en", or NULL: then ZELMORA_LANGUAGE's, and Russian without
   * it. An unknown language is Russian, with one line on standard error. */
  const char *language;
  /* The host's bindings, or NULL. With them OK is enabled only while the text, translated
   * without a message, also compiles against them (as zelmora_compile would), and the status
   * line then shows the compiler's message ("Number with more than one point: 1.2.3 at
   * position 1"). Read during the call only, and not to be changed meanwhile. */
  const zelmora_bindings *bindings;
} zelmora_edit_options;

/* zelmora_edit_formula with options (NULL for none). An options size smaller than its size
 * field, or larger than this library's struct (fields it cannot honour), is
 * ZELMORA_ERROR_ARGUMENT, and no dialog shows. */
ZELMORA_API int zelmora_edit_formula_ex(char *buffer, size_t capacity, const char *names,
                                        const zelmora_edit_options *options,
                                        zelmora_translation **translation);

/* Translates text with the built-in names, the variables in names (NULL for none) and the
 * configuration file at config_path (NULL for none). ZELMORA_OK or
 * ZELMORA_ERROR_TRANSLATION: *out is set in both cases, with the status and message;
 * ZELMORA_ERROR_TRANSLATION means the status is not 0 (the postfix is empty when the status
 * is fatal, and does not compile when it is 6 or 14). */
ZELMORA_API int zelmora_translate(const char *text, const char *names, const char *config_path,
                                  zelmora_translation **out);
/* Imports source, LaTeX, MathML or a formula in mathematical symbols as form says (UTF-8),
 * into formula text: ZELMORA_OK with the text in buffer, or ZELMORA_ERROR_IMPORT with the
 * reason in buffer; a text or reason that does not fit is cut (a reason between its UTF-8
 * characters), and the call gives ZELMORA_ERROR_BUFFER. An unknown form is ZELMORA_ERROR_ARGUMENT.
 * The text still has to be translated; importing only makes it.
 *
 * LaTeX and MathML: the reason is in English ("a power other than 2 (^{3})"). names and
 * config_path are as for zelmora_translate: their operator words and argument counts decide
 * what is an operator and what a call.
 *
 * ZELMORA_FROM_UNICODE converts a formula copied from a document, a web page or a chat (this
 * header keeps to ASCII, so the symbols are named): the minus sign (U+2212) and the dashes to
 * "-", the multiplication sign (U+00D7) and the dots to "*", the division sign (U+00F7) to "/",
 * pi (U+03C0) to PI, the square root (U+221A) before x to SQRT(x), the superscript two (U+00B2)
 * after x to SQR(x), the vulgar fractions to (1/2) and the like, "|x|" to ABS(x), the Unicode
 * blanks to a blank, and a word of Latin letters and Cyrillic ones that look the same (the
 * Cyrillic a, e, o, p, c, x, ...) to Latin. names and config_path are not read. The reason is
 * in Russian and in UTF-8, not Windows-1251: the bytes zelmora-render --from unicode prints,
 * for bars that do not pair up ("|x") and for a source longer than 4096 bytes. A
 * character that cannot be placed is no error, as in zelmora-render: one with no byte in
 * Windows-1251 becomes "?", which zelmora_translate then refuses at its position, and an
 * invisible one (a zero-width space, a soft hyphen) is dropped without a word. */
ZELMORA_API int zelmora_import(const char *source, int form, const char *names,
                               const char *config_path, char *buffer, size_t capacity);
/* The translator's status (0 to 14) and the position of its message (0 for none). */
ZELMORA_API int zelmora_translation_status(const zelmora_translation *translation, int32_t *status,
                                           int32_t *error_pos);
/* The translator's message ("" for status 0) into buffer. */
ZELMORA_API int zelmora_translation_message(const zelmora_translation *translation, char *buffer,
                                            size_t capacity);
/* The number of postfix items, the end item included; 0 when the status is fatal. */
ZELMORA_API int zelmora_translation_count(const zelmora_translation *translation, size_t *count);
/* Postfix item index (0-based). */
ZELMORA_API int zelmora_translation_item(const zelmora_translation *translation, size_t index,
                                         zelmora_item *item);
ZELMORA_API void zelmora_translation_free(zelmora_translation *translation);

/* An empty set of bindings. */
ZELMORA_API int zelmora_bindings_new(zelmora_bindings **out);
/* Binds each of names (separated by tabs, blanks, commas or semicolons) as a variable, in
 * order: the first is value slot 0, and so on; a name bound already keeps its slot. A name no
 * formula can use, which is a letter or "_" and then letters, digits or "_", at most 10 in all,
 * is ZELMORA_ERROR_NOT_A_NAME ("2X"); a built-in name, which always wins over a variable, is
 * ZELMORA_ERROR_BUILT_IN_NAME ("PI", "SIN"). Either binds none of the names, and
 * zelmora_bindings_message names the name and says why. */
ZELMORA_API int zelmora_bind_variables(zelmora_bindings *bindings, const char *names);
/* Binds a function of arg_count arguments (0 to 255, or ZELMORA_ANY_ARG_COUNT). An empty or
 * already bound name, a NULL function or a count out of range is ZELMORA_ERROR_ARGUMENT; a
 * name no formula can use ("A B") is ZELMORA_ERROR_NOT_A_NAME and a built-in one ("SIN", "PI")
 * ZELMORA_ERROR_BUILT_IN_NAME, as for variables. Nothing is bound then. */
ZELMORA_API int zelmora_bind_function(zelmora_bindings *bindings, const char *name,
                                      int32_t arg_count, zelmora_function function, void *context);
/* Binds an operator word of the configuration file; args[0] is its left operand. Refused as a
 * function is, except that any name may be an operator word. */
ZELMORA_API int zelmora_bind_operator(zelmora_bindings *bindings, const char *word,
                                      zelmora_function function, void *context);
/* Why the last bind call on bindings refused its name, into buffer: "SIN is a built-in name:
 * ...", or "" after a call that bound. A call with a NULL argument leaves it unchanged. Call
 * it on the thread that made the bind call. */
ZELMORA_API int zelmora_bindings_message(const zelmora_bindings *bindings, char *buffer,
                                         size_t capacity);
ZELMORA_API void zelmora_bindings_free(zelmora_bindings *bindings);

/* Compiles a translation with the bindings. ZELMORA_ERROR_COMPILE with the reason, its item and
 * position in error (unless NULL, capacity error_capacity) when it does not compile; so does a
 * translation whose status is not 0, which the dialog's OK would not take either. */
ZELMORA_API int zelmora_compile(const zelmora_translation *translation,
                                const zelmora_bindings *bindings, zelmora_program **out,
                                char *error, size_t error_capacity);
/* The number of values an evaluation takes: one per bound variable, in slot order. */
ZELMORA_API int zelmora_program_variable_count(const zelmora_program *program, size_t *count);
/* Evaluates program with values[slot] for each variable (count of them, at least the
 * program's variable count) into *result. info may be NULL. Division by zero and the like are
 * no error: *result is then +-inf or NaN, and info says where it came from. A host function
 * that throws gives ZELMORA_ERROR_HOST_FUNCTION. */
ZELMORA_API int zelmora_evaluate(const zelmora_program *program, const double *values, size_t count,
                                 double *result, zelmora_eval_info *info);
/* Evaluates program at points points: point i takes columns[slot][i] for each variable
 * (column_count columns, at least the variable count) and its result goes to results[i]
 * (results_capacity values, at least points). info may be NULL. A host function that throws
 * gives ZELMORA_ERROR_HOST_FUNCTION. */
ZELMORA_API int zelmora_evaluate_many(const zelmora_program *program, const double *const *columns,
                                      size_t column_count, size_t points, double *results,
                                      size_t results_capacity, zelmora_many_info *info);
ZELMORA_API void zelmora_program_free(zelmora_program *program);

#ifdef __cplusplus
}
#endif

#endif
