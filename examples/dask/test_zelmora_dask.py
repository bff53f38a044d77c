"""The formula over a chunked array on two worker processes, against one process's values."""
import dask.array as da
import numpy as np

import zelmora
import zelmora_dask

FORMULA = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1) + x*y"


def test_two_workers_give_one_process_bits():
    xs = np.linspace(0.0, 3.0, 300_000).reshape(600, 500)  # x = 0: inf where the formula is
    ys = np.linspace(-1.0, 1.0, 500)
    alone = zelmora.compile(FORMULA, ["X", "Y"])(xs, ys)
    with zelmora_dask.local_cluster() as cluster, zelmora_dask.Client(cluster) as client:
        chunked = da.from_array(xs, chunks=(100, 250))
        values = zelmora_dask.evaluate(client, FORMULA, ["X", "Y"], chunked,
                                       da.from_array(ys, chunks=250)).compute()
        compiled = client.run(lambda dask_worker: dask_worker.plugins["zelmora-formula"].compiled)
    assert len(compiled) == 2 and set(compiled.values()) == {1}  # once per worker
    np.testing.assert_array_equal(values, alone)
    assert values.tobytes() == alone.tobytes()  # bit for bit, NaN and inf included
