"""The dialog from a PyQt6 program, inside its QApplication and over its window."""
import threading
import time

import pytest
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QDialog, QLineEdit, QPushButton, QWidget

import zelmora


@pytest.fixture(scope="module")
def window():
    application = QApplication.instance() or QApplication([])
    main = QWidget()
    main.show()
    yield main
    main.close()
    del application


def when_dialog_shows(action, delay_ms=0):
    """Runs action(dialog) on the open dialog once the event loop is in it."""
    def run():
        dialog = QApplication.activeModalWidget()
        if isinstance(dialog, QDialog):
            action(dialog)
        else:
            QTimer.singleShot(10, run)
    QTimer.singleShot(delay_ms, run)


def test_accepted_text_comes_back(window):
    seen = {}

    def edit_and_accept(dialog):
        seen["parent"] = dialog.parentWidget()
        dialog.findChild(QLineEdit, "FormulaEdit").setText("sqrt(x)/2")
        dialog.findChild(QPushButton, "OkBtn").click()

    when_dialog_shows(edit_and_accept)
    assert zelmora.edit_formula("sin(x)", 255, "X", parent=window) == "sqrt(x)/2"
    assert seen["parent"] is window


def test_cancel_gives_none(window):
    def cancel(dialog):
        dialog.findChild(QLineEdit, "FormulaEdit").setText("x+1")
        dialog.findChild(QPushButton, "CancelBtn").click()

    when_dialog_shows(cancel)
    assert zelmora.edit_formula("sin(x)", parent=window) is None


def test_computable_ok_waits_for_the_text_to_compile(window):
    enabled = []

    def fix_and_accept(dialog):
        edit = dialog.findChild(QLineEdit, "FormulaEdit")
        ok = dialog.findChild(QPushButton, "OkBtn")
        for text in ("1.2.3*x", "1.2*x"):
            edit.setText(text)
            enabled.append(ok.isEnabled())
        ok.click()

    for computable, seen in ((True, [False, True]), (False, [True, True])):
        enabled.clear()
        when_dialog_shows(fix_and_accept)
        assert zelmora.edit_formula("x", parent=window, computable=computable) == "1.2*x"
        assert enabled == seen


def test_other_threads_run_while_the_dialog_is_open(window):
    counts = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            counts.append(1)

    counter = threading.Thread(target=count)
    marks = {}

    def first(dialog):
        marks["open"] = len(counts)
        when_dialog_shows(last, 300)  # no Python runs on this thread meanwhile

    def last(dialog):
        marks["later"] = len(counts)
        dialog.findChild(QPushButton, "OkBtn").click()

    counter.start()
    time.sleep(0.05)
    when_dialog_shows(first)
    try:
        assert zelmora.edit_formula("x", parent=window) == "x"
    finally:
        stop.set()
        counter.join()
    assert marks["later"] - marks["open"] > 1000


# The dialog's caption and its drawing's spoken name (the paint box's accessible name).
RUSSIAN = ("Формула", "квадратный корень из икс, делённый на 2")
ENGLISH = ("Formula", "the square root of x, over 2")


@pytest.mark.parametrize("language, environment, expected, warned", [
    (None, None, RUSSIAN, False),
    ("en", None, ENGLISH, False),
    (None, "en", ENGLISH, False),
    ("ru", "en", RUSSIAN, False),  # the program's choice beats the environment's
    ("de", "en", RUSSIAN, True),   # an unknown code is Russian, said once on standard error
], ids=["default", "program", "environment", "program-first", "unknown"])
def test_language_is_the_programs_then_the_environments(
        window, monkeypatch, capfd, language, environment, expected, warned):
    if environment is None:
        monkeypatch.delenv("ZELMORA_LANGUAGE", raising=False)
    else:
        monkeypatch.setenv("ZELMORA_LANGUAGE", environment)
    seen = {}

    def look_listen_and_cancel(dialog):
        seen["shown"] = (dialog.windowTitle(),
                         dialog.findChild(QWidget, "FormulaPaintBox").accessibleName())
        dialog.findChild(QPushButton, "CancelBtn").click()

    capfd.readouterr()
    when_dialog_shows(look_listen_and_cancel)
    assert zelmora.edit_formula("sqrt(x)/2", parent=window, language=language) is None
    assert seen["shown"] == expected
    said = capfd.readouterr().err
    assert said.count("\n") == (1 if warned else 0), said


def test_bad_arguments_raise(window):
    with pytest.raises(ValueError, match="capacity"):
        zelmora.edit_formula("x", capacity=256)
    with pytest.raises(TypeError, match="PyQt6 QWidget"):
        zelmora.edit_formula("x", parent=object())
    with pytest.raises(TypeError):
        zelmora.edit_formula("x", "en")  # the language is a keyword argument
    with pytest.raises(ValueError, match="SIN is a built-in name"):
        zelmora.edit_formula("x", names="X SIN", computable=True)
