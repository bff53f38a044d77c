"""A user's formula over a chunked Dask array, evaluated by the workers of a cluster.

The formula's text goes to every worker once, in a worker plugin, and each worker compiles it
once when the plugin is set up; map_blocks then hands each chunk to the worker's program, which
evaluates it with EvaluateMany. Run it on a cluster of this machine:

    PYTHONPATH=build/python /usr/bin/python3 examples/dask/zelmora_dask.py
"""
import numpy as np
import dask.array as da
from distributed import Client, LocalCluster, WorkerPlugin, get_worker

import zelmora

PLUGIN = "zelmora-formula"


class FormulaPlugin(WorkerPlugin):
    """The formula's text and variables; on each worker, its program, compiled once."""

    name = PLUGIN

    def __init__(self, text, variables):
        self.text, self.variables = text, list(variables)
        self.program, self.compiled = None, 0

    def setup(self, worker):
        self.program = zelmora.compile(self.text, self.variables)
        self.compiled += 1


def evaluate_block(*blocks):
    """One chunk of every variable, evaluated by this worker's program."""
    return get_worker().plugins[PLUGIN].program(*blocks)


def evaluate(client, text, variables, *arrays):
    """The formula over Dask arrays (one per variable, chunked alike): a lazy Dask array."""
    client.register_worker_plugin(FormulaPlugin(text, variables), name=PLUGIN)
    return da.map_blocks(evaluate_block, *arrays, dtype=np.float64)


def local_cluster():
    """Two worker processes of one thread each, without the dashboard."""
    return LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                        dashboard_address=None)


def main():
    formula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"
    with local_cluster() as cluster, Client(cluster) as client:
        xs = da.linspace(0.5, 2.5, 10_000_000, chunks=1_000_000)
        values = evaluate(client, formula, ["X"], xs).compute()
    print(values[:3], values.mean())


if __name__ == "__main__":
    main()
