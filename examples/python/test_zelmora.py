"""Tests of the ctypes module over the built libzelmora.so.1 (ZELMORA_LIBRARY names it)."""
import math
import unittest

import zelmora

TEST_FORMULA = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"


def test_formula_at(x):
    return math.sqrt(math.sqrt(math.sqrt(math.sqrt(math.sqrt(x))))) / 2 + \
        math.sin(1 / x + 1 / (x * x + 1) + 1)


class ZelmoraTest(unittest.TestCase):
    def test_the_test_formula_at_one_and_a_half(self):
        self.assertEqual(zelmora.compile(TEST_FORMULA, ["X"])(1.5), test_formula_at(1.5))

    def test_many_points_as_single_ones(self):
        program = zelmora.compile("x*y - 1/x", ["X", "Y"])
        xs, ys = [0.5, 1, 2, 0], [3, 4, 5, 6]
        many = program.many([xs, ys])
        self.assertEqual(many[:3], [program(x, y) for x, y in zip(xs[:3], ys[:3])])
        self.assertEqual(many[3], -math.inf)  # a division by zero is no error

    def test_errors_name_their_cause(self):
        with self.assertRaisesRegex(zelmora.ZelmoraError, "1.2.3 at position 1"):
            zelmora.compile("1.2.3 + x", ["X"])
        with self.assertRaisesRegex(zelmora.ZelmoraError, "translate"):  # status 4
            zelmora.compile("x +", ["X"])
        with self.assertRaisesRegex(zelmora.ZelmoraError, "invalid argument"):
            zelmora.compile("x + y", ["X", "Y"])(1)  # a value short


if __name__ == "__main__":
    unittest.main()
