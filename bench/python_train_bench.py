"""Training from Python through hampa.Memory.train, against a plain NumPy
script of the same algorithm (outer-product learning, then presentations
with error correction) in the same run, for two sets of random pairs with
MAX 200 (BETA 0.5, LIMIT 0.5, option 1, UNITY 10): 256 pairs 9 x 9 and 128
pairs 64 x 42. Each time is the median of RUNS runs; the script checks that
both end with the same matrix and presentations. Then how soon Ctrl+C stops
a batch recall, recall_b and settle of 4,000,000 rows 40 x 40 (SIGINT sent
0.3 s into the batch; the median of RUNS stops, and the slowest).

    PYTHONPATH=build/release/python python3 bench/python_train_bench.py [RUNS]
"""

import os
import signal
import statistics
import sys
import threading
import time

import numpy as np

import hampa

# pairs, A length, B length
CASES = [(256, 9, 9), (128, 64, 42)]
MAX_PRESENTATIONS = 200
BETA, LIMIT, UNITY = 0.5, 0.5, 10


def numpy_train(A, B):
    """The program's training with option 1 for patterns of 0 and 1, in NumPy:
    returns the weights and the presentations made."""
    signed_a = np.where(A == 1, UNITY, -UNITY).astype(np.int64)
    signed_b = np.where(B == 1, UNITY, -UNITY).astype(np.int64)
    # Each cell of an outer product is A[a] * B[b] / UNITY, rounded: +-UNITY.
    W = (signed_a.T @ signed_b) // UNITY
    targets = B.astype(np.int64) * UNITY
    presentations = 0
    while presentations < MAX_PRESENTATIONS:
        presentations += 1
        all_correct = True
        for a, target in zip(A, targets):
            net = a @ W  # the cells of the rows whose A element is set
            recalled = np.where(net / UNITY >= LIMIT, UNITY, 0)
            if not np.array_equal(recalled, target):
                all_correct = False
                # The correction: round(BETA * error), halves to even, on the set rows.
                W += np.outer(a, np.round(BETA * (target - recalled)).astype(np.int64))
        if all_correct:
            break
    return W, presentations


def hampa_train(A, B):
    m = hampa.Memory(A.shape[1], B.shape[1], beta=BETA, limit=LIMIT, option=1, unity=UNITY,
                     max_presentations=MAX_PRESENTATIONS)
    result = m.train(A, B)
    return m.weights, result.presentations


def median_seconds(train, A, B, runs):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        outcome = train(A, B)
        times.append(time.perf_counter() - started)
    return statistics.median(times), outcome


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    rng = np.random.default_rng(1)
    same = True
    for pairs, a_len, b_len in CASES:
        A = rng.integers(0, 2, (pairs, a_len)).astype(np.int64)
        B = rng.integers(0, 2, (pairs, b_len)).astype(np.int64)
        fast, (w_fast, p_fast) = median_seconds(hampa_train, A, B, runs)
        slow, (w_slow, p_slow) = median_seconds(numpy_train, A, B, runs)
        agree = np.array_equal(w_fast, w_slow) and p_fast == p_slow
        same = same and agree
        print(f"training {pairs} random pairs {a_len}x{b_len}, MAX {MAX_PRESENTATIONS}, median of {runs}:")
        print(f"  hampa.Memory.train  {fast:8.4f} s  ({p_fast} presentations)")
        print(f"  plain NumPy script  {slow:8.4f} s  ({p_slow} presentations)")
        print(f"  lead {slow / fast:.1f}x; same matrix and presentations: {'yes' if agree else 'NO'}")
    print_ctrl_c_stops(runs)
    return 0 if same else 1


def seconds_to_stop(call):
    """Seconds from a SIGINT sent 0.3 s into call() to its KeyboardInterrupt."""
    sent = []

    def interrupt():
        sent.append(time.perf_counter())
        os.kill(os.getpid(), signal.SIGINT)

    timer = threading.Timer(0.3, interrupt)
    timer.start()
    try:
        call()
    except KeyboardInterrupt:
        return time.perf_counter() - sent[0]
    finally:
        timer.cancel()
    raise SystemExit("the batch ended before Ctrl+C reached it")


def print_ctrl_c_stops(runs):
    m = hampa.Memory(40, 40, unity=1)
    m.weights = np.random.default_rng(1).integers(-3, 4, (40, 40))
    X = np.random.default_rng(2).integers(0, 2, (4_000_000, 40), dtype=np.uint8)
    print(f"Ctrl+C during a batch of {len(X):,} rows 40 x 40 (target 0.2 s), median of {runs}:")
    for name in ("recall", "recall_b", "settle"):
        stops = [seconds_to_stop(lambda: getattr(m, name)(X)) for _ in range(runs)]
        print(f"  {name:9s} stopped {statistics.median(stops):.3f} s after the signal (slowest {max(stops):.3f} s)")


if __name__ == "__main__":
    sys.exit(main())
