"""Programs over NumPy arrays: broadcast as a ufunc is, the same values as one point at a time."""
import tracemalloc

import numpy as np
import pytest

import zelmora

program = zelmora.compile("x*y - 1/x", ["X", "Y"])


def one_by_one(xs, ys):
    xs, ys = np.broadcast_arrays(np.asarray(xs, dtype=float), np.asarray(ys, dtype=float))
    return np.array([program(float(x), float(y)) for x, y in zip(xs.flat, ys.flat)]) \
        .reshape(xs.shape)


@pytest.mark.parametrize("xs, ys", [
    (np.arange(1.0, 7).reshape(2, 3), np.arange(3.0)),              # a row over a matrix
    (np.arange(1.0, 4).reshape(3, 1), np.arange(4.0).reshape(1, 4)),  # an outer product
    (np.arange(1.0, 25).reshape(2, 3, 4), 2.5),                     # a float with an array
    (np.arange(1.0, 4), [10, 20, 30]),                              # a list
    (np.zeros((0, 3)), np.ones(3)),                                 # no points
    (np.arange(1, 5, dtype=np.int32), np.arange(4, dtype=np.float32)),  # dtypes convert
    (np.array([True, False]), np.array([1.0, 2.0])),
    (np.arange(1.0, 13).reshape(3, 4)[:, ::2], np.arange(1.0, 13).reshape(3, 4).T[::2].T),
    (np.asfortranarray(np.arange(1.0, 7).reshape(2, 3)), 1.0),       # not C-contiguous
])
def test_arrays_broadcast_and_match_single_points(xs, ys):
    result = program(xs, ys)
    expected = one_by_one(xs, ys)
    assert isinstance(result, np.ndarray) and result.dtype == np.float64
    assert result.shape == expected.shape
    np.testing.assert_array_equal(result, expected)  # bit for bit, inf where x is 0


def test_zero_dimensional_arrays_give_a_float():
    assert program(np.array(2.0), np.array(3.0)) == program(2.0, 3.0)


def test_contiguous_float64_inputs_are_not_copied():
    xs = np.linspace(0.5, 2.5, 1_000_000)
    ys = np.linspace(1.0, 3.0, 1_000_000)
    tracemalloc.start()
    try:
        tracemalloc.reset_peak()
        result = program(xs, ys)
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert peak < 1.5 * result.nbytes  # the result alone, no copy of either input
    strided = program(xs[::2], ys[::2])  # a copy here, and the same values
    np.testing.assert_array_equal(strided, result[::2])
