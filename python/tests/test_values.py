"""The module's translation and its programs on floats."""
import math

import pytest

import zelmora

TEST_FORMULA = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"


def test_the_test_formula_at_one_and_a_half():
    value = zelmora.compile(TEST_FORMULA, ["X"])(1.5)
    assert type(value) is float
    assert value == pytest.approx(1.42604349094301, abs=1e-14)
    x = 1.5
    assert value == math.sqrt(math.sqrt(math.sqrt(math.sqrt(math.sqrt(x))))) / 2 + \
        math.sin(1 / x + 1 / (x * x + 1) + 1)


def test_translation_reports_status_positions_faults_and_postfix():
    good = zelmora.translate("x + 2*y", names="X Y")
    assert (good.status, good.message, good.error_pos, good.fatal, good.faults) == \
        (0, "", 0, False, [])
    assert [item[:3] for item in good.postfix if item[2] != "callEnd"] == [
        ("X", 1, "name"), ("2", 5, "number"), ("Y", 7, "name"), ("*", 6, "operator"),
        ("+", 3, "operator"), ("", 0, "end")]

    unknown = zelmora.translate("sinn(x)")
    assert (unknown.status, unknown.message, unknown.fatal) == (6, "Unknown identifier", False)
    assert unknown.faults[0]["name"] == "SINN" and "SIN" in unknown.faults[0]["suggestions"]

    wrong = zelmora.translate("sin(x, x)")
    assert (wrong.faults[0]["name"], wrong.faults[0]["expected_args"]) == ("SIN", 1)

    fatal = zelmora.translate("x +")
    assert (fatal.status, fatal.fatal, fatal.postfix) == (4, True, [])


def test_configuration_file_adds_functions(tmp_path):
    config = tmp_path / "formula.cfg"
    config.write_text("[FUNCTIONS]\nHYPOT 2\n")
    assert zelmora.translate("hypot(x, 1)", config=config).status == 0
    assert zelmora.translate("hypot(x, 1)").status == 6
    with pytest.raises(ValueError, match="HYPOT is declared by the configuration file"):
        zelmora.compile("hypot", ["hypot"], config=config)


def test_compile_takes_a_translation_and_python_functions():
    translation = zelmora.translate("x*y", names="X Y")
    assert zelmora.compile(translation, ["X", "Y"])(3, 4) == 12.0
    program = zelmora.compile("hyp(x, y) + total(x, y, 1)", ["X", "Y"],
                              functions={"hyp": (math.hypot, 2),
                                         "total": lambda *values: sum(values)})
    assert program(3.0, 4) == 5.0 + 8.0
    assert program.variables == ["X", "Y"]


def test_what_a_bound_function_raises_reaches_the_caller():
    def broken(value):
        raise KeyError("no such value")

    program = zelmora.compile("f(x) + 1", ["X"], functions={"f": broken})
    with pytest.raises(KeyError, match="no such value"):
        program(1.0)
    returns_text = zelmora.compile("f(x)", ["X"], functions={"f": lambda value: "one"})
    with pytest.raises(TypeError):
        returns_text(1.0)


def test_division_by_zero_is_no_error():
    assert zelmora.compile("1/x")(0.0) == math.inf
    assert math.isnan(zelmora.compile("ln(x)")(-1.0))
