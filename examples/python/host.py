"""A Python host: the test formula's value, the same formula over a NumPy array, and, with
--edit, the formula dialog over a PyQt6 window.

    PYTHONPATH=build/python /usr/bin/python3 examples/python/host.py [--edit]
"""
import sys

import numpy as np

import zelmora

TEST_FORMULA = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"


def edit_in_window(formula):
    """A PyQt6 window whose button opens the dialog on formula and shows what came back."""
    from PyQt6.QtWidgets import QApplication, QLabel, QPushButton, QVBoxLayout, QWidget

    application = QApplication(sys.argv)
    window = QWidget()
    label = QLabel(formula)
    button = QPushButton("Edit the formula...")
    layout = QVBoxLayout(window)
    layout.addWidget(label)
    layout.addWidget(button)

    def edit():
        edited = zelmora.edit_formula(label.text(), 255, "X", parent=window)
        if edited is not None:  # None: cancelled
            label.setText(edited)
            print(edited, zelmora.compile(edited, ["X"])(1.5))

    button.clicked.connect(edit)
    window.show()
    return application.exec()


def main():
    program = zelmora.compile(TEST_FORMULA, ["X"])
    print(f"{program(1.5):.15g}")                          # 1.42604349094301
    print(program(np.array([[0.5, 1.0], [1.5, 2.0]])))     # an array of the same shape
    if "--edit" in sys.argv:
        return edit_in_window(TEST_FORMULA)
    return 0


if __name__ == "__main__":
    sys.exit(main())
