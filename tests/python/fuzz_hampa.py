"""Fuzzes hampa's entry points through Python for a while: random shapes,
dtypes and values for every call. Only ValueError, TypeError and the
engine's own FloatingPointError, RuntimeError and OSError may come out; a
crash ends the process and fails the run.

    python3 tests/python/fuzz_hampa.py [SECONDS] [SEED]
"""

import os
import pickle
import sys
import tempfile
import time

import numpy as np

import hampa

ALLOWED = (ValueError, TypeError, FloatingPointError, RuntimeError, OSError, OverflowError)


def random_length(rng):
    return int(rng.choice([0, 1, 2, 3, 8, 9, 16, 17, 35, 100, 128, 129, -1, 2 ** 31]))


def random_value(rng, shape=None):
    """An array (or something else) of random shape, dtype and values."""
    kind = rng.integers(0, 12)
    if shape is None:
        ndim = int(rng.integers(0, 4))
        shape = tuple(int(rng.choice([0, 1, 2, 3, 5, 9, 35, 128, 300])) for _ in range(ndim))
    if kind == 0:
        return rng.integers(0, 2, shape)
    if kind == 1:
        return rng.integers(0, 2, shape).astype(bool)
    if kind == 2:
        return rng.integers(0, 2, shape).astype(np.float32)
    if kind == 3:
        return rng.integers(-3, 4, shape).astype(np.int8)
    if kind == 4:
        return rng.random(shape)
    if kind == 5:
        return np.full(shape, np.nan)
    if kind == 6:
        return rng.integers(0, 2, shape).astype(np.uint64) * np.uint64(2 ** 63)
    if kind == 7:
        return rng.integers(0, 2, shape).tolist()
    if kind == 8:
        return "0101"
    if kind == 9:
        return None
    if kind == 10:
        return np.array([[object()]])
    return rng.integers(0, 2, shape).astype(np.complex64)


def random_memory(rng):
    kwargs = {}
    for name, choices in (("beta", [0.5, 0.0, -1.0, 1e300, float("nan"), 2.0]),
                          ("limit", [0.5, 0.0, 1.0, -0.5, float("inf")]),
                          ("option", [1, 2, 0, 3]),
                          ("unity", [10, 0, 1, 1000, 1001, -5]),
                          ("max_presentations", [1, 5, 20, 0, -1, 2 ** 40])):
        if rng.random() < 0.7:
            kwargs[name] = choices[int(rng.integers(0, len(choices)))] if rng.random() < 0.8 else choices[0]
    a_len, b_len = random_length(rng), random_length(rng)
    if rng.random() < 0.6:
        a_len, b_len = int(rng.integers(1, 40)), int(rng.integers(1, 40))
    return hampa.Memory(a_len, b_len, **kwargs)


def well_shaped(rng, rows, length):
    return rng.integers(0, 2, (rows, length)) if rng.random() < 0.7 else random_value(rng)


def solve(rng, folder, m, A, B):
    """The window's Solve in folder, with a setup file of m's lengths most times."""
    setup = os.path.join(folder, "morv100gSetup.dat")
    if rng.random() < 0.8:
        with open(setup, "w", newline="") as f:
            f.write("".join(f"{v}\r\n" for v in (2, int(rng.integers(0, 6)), m.a_len, m.b_len, 0, m.beta, m.limit,
                                                   m.option, m.unity)))
    elif os.path.exists(setup):
        os.remove(setup)
    return hampa.solve(folder, A, B) if rng.random() < 0.8 else hampa.solve(folder)


def load(rng, folder):
    """Memory.load of a file of the folder, as written or with a byte changed,
    with random lengths for a classic matrix file."""
    name = os.path.join(folder, str(rng.choice(["m.hamm", "f.pairs", "none.wmat1"])))
    if os.path.exists(name) and rng.random() < 0.5:
        with open(name, "rb") as f:
            data = bytearray(f.read())
        if data:
            data[int(rng.integers(0, len(data)))] = int(rng.choice([ord("0"), ord("9"), ord("-"), ord("\n"), 0, 255]))
        name = os.path.join(folder, "changed")
        with open(name, "wb") as f:
            f.write(bytes(data))
    lengths = (random_length(rng), random_length(rng)) if rng.random() < 0.5 else ()
    return hampa.Memory.load(name, *lengths).recall(np.zeros(1))


def one_call(rng, folder):
    m = random_memory(rng)
    rows = int(rng.integers(0, 20))
    A, B = well_shaped(rng, rows, m.a_len), well_shaped(rng, rows, m.b_len)
    calls = [
        lambda: m.train(A, B),
        lambda: m.recall(A if rng.random() < 0.5 else random_value(rng)),
        lambda: m.recall_b(B),
        lambda: m.settle(A),
        lambda: m.noise(int(rng.integers(-1, 4)), int(rng.integers(0, 200)), int(rng.integers(0, 9)),
                        "a_to_b" if rng.random() < 0.5 else "b_to_a"),
        lambda: m.capacity(int(rng.integers(-1, 12)), int(rng.integers(0, 5)), float(rng.random() * 1.2), 3),
        lambda: m.trace(rng.integers(0, 2, m.a_len) if rng.random() < 0.7 else random_value(rng),
                        int(rng.integers(0, 60))),
        lambda: m.energy(A, B if rng.random() < 0.8 else random_value(rng)),
        lambda: m.basins(int(rng.integers(-1, 4)), int(rng.integers(0, 50)), int(rng.integers(0, 9)),
                         int(rng.integers(0, 60))),
        lambda: setattr(m, "weights", rng.integers(-2 ** 33, 2 ** 33, (m.a_len, m.b_len))
                        if rng.random() < 0.5 else random_value(rng)),
        lambda: m.weights,
        lambda: hampa.save_pairs(os.path.join(folder, "f.pairs"), A, B),
        lambda: hampa.load_pairs(os.path.join(folder, "f.pairs")),
        lambda: solve(rng, folder, m, A, B),
        lambda: m.save(os.path.join(folder, "m.hamm")),
        lambda: load(rng, folder),
        lambda: pickle.loads(pickle.dumps(m)).recall(A),
        lambda: hampa.Memory.from_weights(m.weights if rng.random() < 0.5 else random_value(rng),
                                          option=int(rng.integers(0, 4)), A=A, B=B).noise(1),
    ]
    for _ in range(int(rng.integers(1, 6))):
        try:
            calls[int(rng.integers(0, len(calls)))]()
        except ALLOWED:
            pass


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    rng = np.random.default_rng(seed)
    deadline = time.monotonic() + seconds
    count = 0
    with tempfile.TemporaryDirectory() as folder:
        while time.monotonic() < deadline:
            try:
                one_call(rng, folder)
            except ALLOWED:
                pass
            count += 1
    print(f"fuzz_hampa: {count} rounds in {seconds:.0f} s, seed {seed}: no crash, no unexpected error")


if __name__ == "__main__":
    main()
