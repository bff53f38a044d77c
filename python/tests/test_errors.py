"""Bad input raises, with the message of the layer that refused it."""
import numpy as np
import pytest

import zelmora


@pytest.mark.parametrize("call, error, message", [
    # A short column is refused, not padded with zeros.
    (lambda: zelmora.compile("x+y", ["X", "Y"])(np.array([1.0, 2, 3]), np.array([10.0, 20])),
     ValueError, r"The shape \(2,\) of Y does not broadcast with \(3,\)"),
    # The text after a NUL is translated too: the NUL is an illegal symbol.
    (lambda: zelmora.compile("x\0+1000", ["X"]), ValueError, "Illegal symbol at position 2"),
    (lambda: zelmora.compile("x", ["A B"]), ValueError, "'A B' is not a name a formula can use"),
    (lambda: zelmora.compile("x", ["X", "sin"]), ValueError, "SIN is a built-in name"),
    (lambda: zelmora.compile("pi", ["PI"]), ValueError, "PI is a built-in name"),
    (lambda: zelmora.compile("x", functions={"cos": abs}), ValueError, "COS is a built-in name"),
    (lambda: zelmora.compile("x", functions={"f x": abs}), ValueError, "'f x' is not a name"),
    (lambda: zelmora.compile("x", ["X", "x"]), ValueError, "'x' is bound twice"),
    (lambda: zelmora.compile("x", "X, 2Y"), ValueError, "'2Y' is not a name"),
    (lambda: zelmora.compile("x", ["X"], functions={"x": abs}), ValueError, "'x' is bound twice"),
    (lambda: zelmora.compile("1.2.3 + x"), ValueError,
     "Number with more than one point: 1.2.3 at position 1"),
    (lambda: zelmora.compile("foo(x)"), ValueError, "Unknown identifier"),
    (lambda: zelmora.compile("x +"), ValueError, "Expected: operand at position 4"),
    (lambda: zelmora.compile("x\u4e00"), UnicodeEncodeError, "character maps to <undefined>"),
    (lambda: zelmora.compile("x+y", ["X", "Y"])(1.0), TypeError,
     r"takes 2 values \(X, Y\), 1 given"),
    (lambda: zelmora.compile("x")(np.array([1j])), TypeError, "complex128"),
    (lambda: zelmora.compile("f(x)", functions={"f": 1}), TypeError, "not callable"),
])
def test_bad_input_raises(call, error, message):
    with pytest.raises(error, match=message):
        call()
