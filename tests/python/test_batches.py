"""Batches of millions of patterns: Ctrl+C heard at once, and memory in
proportion to the output."""

import os
import signal
import subprocess
import sys
import textwrap
import threading
import time

import numpy as np
import pytest

import hampa
from conftest import outside_sanitizers


@pytest.mark.parametrize("call", [
    lambda m, X: m.recall(X),
    lambda m, X: m.recall_b(X),
    lambda m, X: m.settle(X),
], ids=["recall", "recall_b", "settle"])
def test_ctrl_c_stops_a_batch_at_once(call):
    m = hampa.Memory(40, 40, unity=1)
    m.weights = np.random.default_rng(1).integers(-3, 4, (40, 40))
    X = np.random.default_rng(2).integers(0, 2, (4_000_000, 40), dtype=np.uint8)
    sent = []

    def interrupt():
        sent.append(time.monotonic())
        os.kill(os.getpid(), signal.SIGINT)

    timer = threading.Timer(0.3, interrupt)
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        call(m, X)
    # Well before the batch's end (10 s and more): no timed target here, as a
    # busy machine or the sanitizers slow every step; the stop is checked
    # between blocks of rows.
    assert sent and time.monotonic() - sent[0] < 2.0


@outside_sanitizers
def test_a_batch_takes_memory_near_its_output():
    script = textwrap.dedent("""
        import resource
        import numpy as np
        import hampa
        m = hampa.Memory(16, 16)
        X = np.random.default_rng(1).integers(0, 2, (1_000_000, 16), dtype=np.uint8)
        before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
        out = m.recall(X)
        after = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
        print((after - before) * 1024 / out.nbytes)
    """)
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120, check=True)
    assert float(done.stdout) < 2.5


def test_blocks_give_the_rows_one_call_a_row_gives():
    m = hampa.Memory(30, 20, option=2)
    rng = np.random.default_rng(3)
    A, B = rng.integers(0, 2, (20, 30)), rng.integers(0, 2, (20, 20))
    m.train(A, B)
    X = rng.integers(0, 2, (20_000, 30), dtype=np.uint8)
    whole = m.recall(X, option=2)
    assert np.array_equal(whole[[0, 6_989, 6_990, 19_999]], np.array([m.recall(X[k], option=2)
                                                                       for k in (0, 6_989, 6_990, 19_999)]))
    settled = m.settle(X)
    assert [settled["rounds"][k] for k in (0, 19_999)] == [m.settle(X[k])["rounds"] for k in (0, 19_999)]
    assert settled["rounds"].dtype == np.int64 and settled["a"].dtype == np.uint8
