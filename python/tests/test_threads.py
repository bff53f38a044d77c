"""Eight threads translating, compiling and evaluating at once, each with its own names."""
import threading

import numpy as np

import zelmora

FORMULAS = [(f"sqrt(a{i}*a{i} + b{i}) / {i + 1} + sin(a{i})", [f"A{i}", f"B{i}"])
            for i in range(8)]


def work(formula, names):
    xs = np.linspace(0.5, 4.0, 20_000)
    translation = zelmora.translate(formula, names=" ".join(names))
    program = zelmora.compile(formula, names)
    return translation.postfix, program(xs, xs[::-1].copy()), program(1.5, 2.5)


def test_eight_threads_get_what_one_thread_gets():
    alone = [work(formula, names) for formula, names in FORMULAS]
    results = [[] for _ in FORMULAS]
    start = threading.Barrier(len(FORMULAS))

    def run(index):
        start.wait()
        for _ in range(25):
            results[index].append(work(*FORMULAS[index]))

    threads = [threading.Thread(target=run, args=(i,)) for i in range(len(FORMULAS))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for index, runs in enumerate(results):
        assert len(runs) == 25
        for postfix, many, one in runs:
            assert postfix == alone[index][0]
            np.testing.assert_array_equal(many, alone[index][1])
            assert one == alone[index][2]
