"""Memory.trace, Memory.energy and Memory.basins against the runner's trace,
energy and basins on the memory file the module saved, over random sets."""

import os
import signal
import threading
import time

import numpy as np
import pytest

import hampa
from conftest import (bits_word, classic_pairs, random_set, run_script, save_bitmap_pairs, save_classic_pairs,
                      traces)

BASINS_HEADER = "pair,r,probes,stored,share"

CASES = [  # A Len, B Len, pairs, option, seed
    (9, 9, 6, 1, 11),
    (9, 9, 10, 2, 12),
    (16, 20, 8, 2, 13),
    (35, 5, 12, 1, 14),
    (30, 3, 7, 2, 15),
]


def table_after(stdout, header):
    """The rows of the runner's table under header, split at the commas, up
    to the first line of another width (the end of the output included)."""
    lines = stdout.splitlines()
    rows = []
    for line in lines[lines.index(header) + 1:]:
        fields = line.split(",")
        if len(fields) != header.count(",") + 1:
            break
        rows.append(fields)
    return rows


def as_runner_trace(t):
    """A trace of the module in the form `traces` reads the runner's."""
    rows = [(r, a.tolist(), b.tolist(), int(e), int(fa), int(fb))
            for r, (a, b, e, fa, fb) in enumerate(zip(t["a"], t["b"], t["energy"], t["a_flips"], t["b_flips"]))]
    return rows, [t["kind"], str(t["pair"]), str(t["distance"]), t["end"], str(t["cycle"])]


def assert_verdict_fits_rounds(t, rounds, A, B):
    """The verdict's end and cycle name the round the last one repeats, and
    its pair is the last round's when stored."""
    states = [(tuple(a), tuple(b)) for a, b in zip(t["a"], t["b"])]
    if t["end"] == "limit":
        assert t["cycle"] == 0 and len(states) == rounds + 1
    else:
        assert (t["end"] == "fixed") == (t["cycle"] == 1) and t["cycle"] >= 1
        assert states[-1] == states[-1 - t["cycle"]]
    assert len(set(states[:-1])) == len(states) - 1
    if t["kind"] == "stored":
        assert t["distance"] == 0
        assert states[-1] == (tuple(A[t["pair"] - 1]), tuple(B[t["pair"] - 1]))


def numpy_energy(W, A, B):
    x = 2 * np.asarray(A, dtype=np.int64) - 1
    y = 2 * np.asarray(B, dtype=np.int64) - 1
    return -np.einsum("ki,ij,kj->k", x, W.astype(np.int64), y)


@pytest.mark.parametrize("case", CASES, ids=[f"{c[0]}x{c[1]}-option{c[3]}" for c in CASES])
def test_trace_energy_and_basins_give_the_runners(runner, tmp_path, case):
    a_len, b_len, count, option, seed = case
    rng = np.random.default_rng(seed)
    if (a_len, b_len) == (9, 9):
        A, B = classic_pairs(rng, count)
        save_classic_pairs(tmp_path / "set.pairs", A, B)
    else:
        A, B = random_set(rng, count, a_len, b_len)
        save_bitmap_pairs(tmp_path / "set.pairs", A, B)
    m = hampa.Memory(a_len, b_len, option=option, max_presentations=20)
    m.train(A, B)
    m.recall(A[0])  # the next recall's option is 1 now; the analyses keep the trained one
    m.save(tmp_path / "m.hamm")
    probes = [A[k].copy() for k in range(3)]
    for _ in range(5):
        probe = A[rng.integers(count)].copy()
        probe[rng.choice(a_len, size=rng.integers(1, 4), replace=False)] ^= 1
        probes.append(probe)
    script = ["loadpairs set.pairs", "load m.hamm"] + [f"trace {bits_word(p)}" for p in probes]
    script += [f"trace {bits_word(probes[-1])} 1", "energy", "basins 3 40 5"]
    stdout = run_script(runner, tmp_path, script)

    mine = [m.trace(p) for p in probes] + [m.trace(probes[-1], rounds=1)]
    assert [as_runner_trace(t) for t in mine] == traces(stdout)
    for t, rounds in zip(mine, [50] * len(probes) + [1]):
        assert_verdict_fits_rounds(t, rounds, A, B)
        assert np.array_equal(m.energy(t["a"], t["b"]), t["energy"])

    energies = m.energy(A, B)
    assert energies.dtype == np.int64
    assert [[str(k + 1), str(e)] for k, e in enumerate(energies)] == table_after(stdout, "pair,energy")
    assert m.energy(A[1], B[1]) == energies[1]
    C, D = random_set(rng, 20, a_len, b_len)
    assert np.array_equal(m.energy(C, D), numpy_energy(m.weights, C, D))
    assert np.array_equal(energies, numpy_energy(m.weights, A, B))

    basins = m.basins(3, samples=40, seed=5)
    rows = table_after(stdout, BASINS_HEADER)
    assert [[int(v) for v in row[:4]] for row in rows] == [
        [int(v) for v in row] for row in zip(basins["pair"], basins["r"], basins["probes"], basins["stored"])]
    assert [row[4] for row in rows] == [f"{s:.6f}" for s in basins["share"]]
    assert [f"radius,{k + 1},{r}" for k, r in enumerate(basins["radius"])] == [
        line for line in stdout.splitlines() if line.startswith("radius,")]


def test_the_pairs_of_a_memory_file_or_of_from_weights_trace_as_the_trained_ones(tmp_path):
    A, B = random_set(np.random.default_rng(21), 9, 12, 10)
    trained = hampa.Memory(12, 10, option=2, unity=7, max_presentations=30)
    trained.train(A, B)
    trained.save(tmp_path / "m.hamm")
    probe = A[2].copy()
    probe[[0, 5]] ^= 1
    expected = (trained.trace(probe), trained.basins(2, samples=20))
    for other in (hampa.Memory.load(tmp_path / "m.hamm"),
                  hampa.Memory.from_weights(trained.weights, option=2, unity=7, A=A, B=B)):
        for mine, theirs in zip((other.trace(probe), other.basins(2, samples=20)), expected):
            assert mine.keys() == theirs.keys()
            assert all(np.array_equal(mine[key], theirs[key]) for key in mine)


@pytest.mark.parametrize("call, error, words", [
    (lambda m: m.trace(np.ones((2, 9))), ValueError, r"A has shape \(2, 9\); expected \(9,\)"),
    (lambda m: m.trace(np.ones(9), rounds=0), ValueError, "rounds must be from 1"),
    (lambda m: m.trace(np.ones(9), rounds=1001), ValueError, "ROUNDS must lie in 1 to 1000"),
    (lambda m: m.energy(np.ones((3, 9)), np.ones((2, 9))), ValueError, "as many rows"),
    (lambda m: m.energy(np.ones(9), np.ones((1, 9))), ValueError, "one pattern each"),
    (lambda m: m.energy(np.ones(9), np.ones(8)), ValueError, r"B has shape \(8,\)"),
    (lambda m: m.basins(-1), ValueError, "R must be from 0"),
    (lambda m: m.basins(2, samples=0), ValueError, "1 probe or more"),
    (lambda m: hampa.Memory.from_weights(m.weights).trace(np.ones(9)), RuntimeError, "trace needs the pairs"),
    (lambda m: hampa.Memory(9, 9).basins(1), RuntimeError, "basins needs the pairs"),
])
def test_bad_input_to_the_trace_calls_raises_a_sentence(call, error, words):
    m = hampa.Memory(9, 9)
    m.train(*classic_pairs(np.random.default_rng(3), 4))
    with pytest.raises(error, match=words):
        call(m)


def test_ctrl_c_stops_the_basins():
    A, B = random_set(np.random.default_rng(5), 12, 35, 5)
    m = hampa.Memory(35, 5, max_presentations=20)
    m.train(A, B)
    timer = threading.Timer(0.3, lambda: os.kill(os.getpid(), signal.SIGINT))
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        m.basins(35, samples=10 ** 6)
    assert time.monotonic() - started < 10
    assert m.basins(0)["probes"].tolist() == [1] * 12
