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


def test_bad_arguments_raise(window):
    with pytest.raises(ValueError, match="capacity"):
        zelmora.edit_formula("x", capacity=256)
    with pytest.raises(TypeError, match="PyQt6 QWidget"):
        zelmora.edit_formula("x", parent=object())
