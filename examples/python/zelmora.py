"""Zelmora's formula evaluator from Python, over libzelmora.so.1 with ctypes.

    import zelmora
    program = zelmora.compile("sqrt(x)/2", ["X"])
    program(1.5)        # one value
    program.many([xs])  # a list of values, one per point
"""
import ctypes
import ctypes.util
import os

_library = ctypes.CDLL(os.environ.get("ZELMORA_LIBRARY") or ctypes.util.find_library("zelmora")
                       or "libzelmora.so.1")
_p = ctypes.c_void_p
_library.zelmora_status_text.restype = ctypes.c_char_p
for _name in ("translation", "bindings", "program"):
    getattr(_library, f"zelmora_{_name}_free").argtypes = [_p]
_library.zelmora_evaluate.argtypes = [_p, ctypes.POINTER(ctypes.c_double), ctypes.c_size_t,
                                      ctypes.POINTER(ctypes.c_double), _p]
_library.zelmora_evaluate_many.argtypes = [_p, ctypes.POINTER(ctypes.POINTER(ctypes.c_double)),
                                           ctypes.c_size_t, ctypes.c_size_t,
                                           ctypes.POINTER(ctypes.c_double), ctypes.c_size_t, _p]


class ZelmoraError(Exception):
    pass


def _check(status, detail=b""):
    if status != 0:
        raise ZelmoraError(_library.zelmora_status_text(status).decode() +
                           (": " + detail.decode("cp1251") if detail else ""))


class Program:
    """A compiled formula; call it with one value per variable, in the order bound."""

    def __init__(self, handle, count):
        self._handle, self.count = handle, count

    def __del__(self):
        _library.zelmora_program_free(self._handle)

    def __call__(self, *values):
        result = ctypes.c_double()
        _check(_library.zelmora_evaluate(self._handle, (ctypes.c_double * len(values))(*values),
                                         len(values), ctypes.byref(result), None))
        return result.value

    def many(self, columns):
        """One list of values per variable, all of the same length; a list of results."""
        points = len(columns[0]) if columns else 0
        arrays = [(ctypes.c_double * points)(*column) for column in columns]
        pointers = (ctypes.POINTER(ctypes.c_double) * len(arrays))(
            *[ctypes.cast(a, ctypes.POINTER(ctypes.c_double)) for a in arrays])
        results = (ctypes.c_double * points)()
        _check(_library.zelmora_evaluate_many(self._handle, pointers, len(arrays), points,
                                              results, points, None))
        return list(results)


def compile(formula, variables):
    """Translates and compiles formula with the variables named in order."""
    names = " ".join(variables).encode("cp1251")
    translation, bindings, program = _p(), _p(), _p()
    error = ctypes.create_string_buffer(256)
    try:
        _check(_library.zelmora_translate(formula.encode("cp1251"), names, None,
                                          ctypes.byref(translation)))
        _check(_library.zelmora_bindings_new(ctypes.byref(bindings)))
        _check(_library.zelmora_bind_variables(bindings, names))
        _check(_library.zelmora_compile(translation, bindings, ctypes.byref(program), error,
                                        len(error)), error.value)
        return Program(program, len(variables))
    finally:
        _library.zelmora_bindings_free(bindings)
        _library.zelmora_translation_free(translation)
