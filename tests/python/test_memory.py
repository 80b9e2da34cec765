"""Memory objects side by side, the analyses against the runner's, the
weights, bad input, Ctrl+C and the GIL."""

import errno
import os
import subprocess
import signal
import threading
import time

import numpy as np
import pytest

import hampa
from conftest import random_set, run_script, save_bitmap_pairs, setup_text


def test_interleaved_memories_do_not_disturb_each_other(tmp_path):
    rng = np.random.default_rng(11)
    A1, B1 = random_set(rng, 30, 9, 9)
    A2, B2 = random_set(rng, 12, 35, 5)
    alone1, alone2 = hampa.Memory(9, 9, option=2), hampa.Memory(35, 5, beta=0.25)
    r1, r2 = alone1.train(A1, B1), alone2.train(A2, B2)
    w1, w2 = alone1.weights, alone2.weights
    recall1, recall2 = alone1.recall(A1), alone2.recall(A2)
    noise2 = alone2.noise(1)

    m1, m2 = hampa.Memory(9, 9, option=2), hampa.Memory(35, 5, beta=0.25)
    m2.train(A2[:3], B2[:3])  # a training of m2 between m1's calls changes nothing of m1
    assert m1.train(A1, B1).presentations == r1.presentations
    assert m2.train(A2, B2).presentations == r2.presentations
    # Nor does the window's Solve, which works on the engine afresh.
    (tmp_path / "morv100gSetup.dat").write_text(setup_text(35, 5, max_presentations=3), newline="")
    assert hampa.solve(str(tmp_path), A2[:4], B2[:4]).presentations <= 3
    assert np.array_equal(m1.recall(A1), recall1)
    assert np.array_equal(m2.weights, w2)
    assert np.array_equal(m1.weights, w1)
    assert np.array_equal(m2.recall(A2), recall2)
    assert all(np.array_equal(m2.noise(1)[key], noise2[key]) for key in noise2)

    # Threads: two memories trained at once give what they gave alone.
    results = {}
    threads = [threading.Thread(target=lambda k=k, m=m, a=a, b=b: results.__setitem__(k, (m.train(a, b), m.weights)))
               for k, m, a, b in ((1, m1, A1, B1), (2, m2, A2, B2))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert np.array_equal(results[1][1], w1) and np.array_equal(results[2][1], w2)


def test_analyses_give_the_runners_tables(runner, tmp_path):
    A, B = random_set(np.random.default_rng(5), 10, 12, 4)
    save_bitmap_pairs(tmp_path / "set.pairs", A, B)
    (tmp_path / "morv100gSetup.dat").write_text(setup_text(12, 4, max_presentations=50, option=2), newline="")
    stdout = run_script(runner, tmp_path, ["loadpairs set.pairs", "solve", "noise 3", "noiseb 2 500 9",
                                           "capacity 12 4 0.3 7"]).splitlines()
    m = hampa.Memory(12, 4, max_presentations=50, option=2)
    m.train(A, B)

    def tables(header):
        """Each table printed under header: its rows, up to the first line that is no row."""
        found = []
        for start in (i + 1 for i, line in enumerate(stdout) if line == header):
            end = start
            while end < len(stdout) and stdout[end][:1].isdigit():
                end += 1
            found.append(stdout[start:end])
        return found

    def noise_rows(t):
        return [f"{k},{n},{e},{s:.6f},{b:.6f}" for k, n, e, s, b in
                zip(t["k"], t["recalls"], t["exact"], t["exact_share"], t["mean_bit_errors"])]

    assert [noise_rows(m.noise(3)), noise_rows(m.noise(2, samples=500, seed=9, direction="b_to_a"))] == \
        tables("k,recalls,exact,exact_share,mean_bit_errors")
    capacity = m.capacity(12, 4, 0.3, 7)
    assert [[f"{p},{int(c)},{n},{s:.6f}" for p, c, n, s in
             zip(capacity["pairs"], capacity["converged"], capacity["presentations"], capacity["exact_share"])]] == \
        tables("pairs,converged,presentations,exact_share")


def test_weights_load_a_matrix_for_recall():
    m = hampa.Memory(3, 2, unity=1)
    assert m.weights.dtype == np.int32 and not m.weights.any()
    m.weights = [[1, -1], [-1, 1], [0, 0]]
    assert m.weights.tolist() == [[1, -1], [-1, 1], [0, 0]]
    assert m.recall([1, 0, 0]).tolist() == [1, 0]
    assert m.recall([[0, 1, 0], [1, 1, 1]]).tolist() == [[0, 1], [0, 0]]
    assert m.recall(np.zeros((0, 3))).shape == (0, 2)
    assert m.recall_b([1, 0]).tolist() == [1, 0, 0]
    settled = m.settle([[1, 0, 0], [0, 1, 0]])
    assert settled["a"].tolist() == [[1, 0, 0], [0, 1, 0]] and settled["settled"].all()
    # With b_len above a_len cells share storage, as in the program: (1, 3) is (2, 1).
    wide = hampa.Memory(2, 3)
    wide.weights = [[1, 2, 3], [4, 5, 6]]
    assert wide.weights.tolist() == [[1, 2, 4], [4, 5, 6]]


def test_faults_of_the_engine_raise_python_errors(tmp_path):
    # The program's memory file may hold UNITY 0, which Memory refuses: its trainings fault.
    path = tmp_path / "m.hamm"
    hampa.Memory(4, 4, option=2).save(path)
    path.write_bytes(path.read_bytes().replace(b"UNITY: 10", b"UNITY: 0"))
    with pytest.raises(FloatingPointError, match="Division by zero|Invalid floating point operation"):
        hampa.Memory.load(path).train(np.eye(4), np.eye(4))
    with pytest.raises(RuntimeError, match="train"):
        hampa.Memory(4, 4).noise(1)


@pytest.mark.parametrize("call, error, words", [
    (lambda: hampa.Memory(0, 9), ValueError, "a_len must be from 1 to 128, not 0"),
    (lambda: hampa.Memory(9, 129), ValueError, "b_len must be from 1 to 128"),
    (lambda: hampa.Memory(60, 60), ValueError, "more than the matrix's 2700"),
    (lambda: hampa.Memory(9, 9, option=0), ValueError, "option must be 1 or 2"),
    (lambda: hampa.Memory(9, 9, unity=1001), ValueError, "unity must be from 1 to 1000"),
    (lambda: hampa.Memory(9, 9, unity=0), ValueError, "not 0: with unity 0 no element of a pattern is set"),
    (lambda: hampa.Memory(9, 9).noise(1, seed=-1), ValueError, r"seed must be a whole number from 0 to 2\*\*64 - 1"),
    (lambda: hampa.Memory(9, 9).capacity(4, seed=2 ** 64), ValueError, "seed must be"),
    (lambda: hampa.Memory(9, 9, beta=float("nan")), ValueError, "beta must be a finite number"),
    (lambda: hampa.Memory(9, 9, max_presentations=0), ValueError, "max_presentations must be from 1"),
    (lambda: hampa.Memory(9, 9).train(np.ones((3, 8)), np.ones((3, 9))), ValueError, r"A has shape \(3, 8\)"),
    (lambda: hampa.Memory(9, 9).train(np.ones((3, 9)), np.ones((2, 9))), ValueError, "one per pair"),
    (lambda: hampa.Memory(9, 9).train(np.ones((257, 9)), np.ones((257, 9))), ValueError, "257 patterns"),
    (lambda: hampa.Memory(9, 9).train(np.ones((0, 9)), np.ones((0, 9))), ValueError, "0 patterns"),
    (lambda: hampa.Memory(9, 9).train(np.full((2, 9), 2), np.ones((2, 9))), ValueError,
     r"only the values 0 and 1, and A\[0, 0\] is 2\.$"),
    (lambda: hampa.Memory(9, 9).train(np.ones((2, 9)), np.eye(9)[:2] + 0.5), ValueError, r"B\[0, 0\] is 1\.5\.$"),
    (lambda: hampa.Memory(9, 9).recall(np.eye(9, dtype=int)[4] * 2 - 1), ValueError,
     r"A\[0\] is -1; patterns of -1 and 1 become patterns of 0 and 1 as \(A \+ 1\) // 2\."),
    (lambda: hampa.Memory(9, 9).settle(np.vstack([np.ones((3, 9)), -np.ones((1, 9))])), ValueError,
     r"A\[3, 0\] is -1\.0;"),
    (lambda: hampa.Memory(9, 9).train(np.ones((2, 9)), [["a"] * 9] * 2), TypeError, "B must hold numbers"),
    (lambda: hampa.Memory(9, 9).train({"x": 1}, np.ones((2, 9))), TypeError, "A must hold numbers"),
    (lambda: hampa.Memory(9, 9).recall(np.ones((2, 2, 9))), ValueError, r"A has shape \(2, 2, 9\)"),
    (lambda: hampa.Memory(9, 9).recall_b(np.ones(8)), ValueError, r"B has shape \(8,\)"),
    (lambda: hampa.Memory(9, 9).noise(-1), ValueError, "k must be from 0"),
    (lambda: hampa.Memory(9, 9).noise(1, samples=0), ValueError, "samples must be 1 or more"),
    (lambda: hampa.Memory(9, 9).noise(1, direction="up"), ValueError, "direction must be"),
    (lambda: hampa.Memory(9, 9).capacity(0), ValueError, "max_pairs must be from 1 to 256"),
    (lambda: hampa.Memory(9, 9).capacity(8, 9), ValueError, "step"),
    (lambda: hampa.Memory(9, 9).capacity(8, 1, 1.5), ValueError, "share of ones"),
    (lambda: setattr(hampa.Memory(2, 2), "weights", [[1, 2]]), ValueError, r"weights has shape \(1, 2\)"),
    (lambda: setattr(hampa.Memory(2, 2), "weights", [[1, 2], [3, 2 ** 31]]), ValueError, "whole numbers"),
    (lambda: hampa.save_pairs("x.pairs", np.ones((2, 9)), np.ones((2, 9))), ValueError, "parity"),
    (lambda: hampa.save_pairs("x.pairs", np.ones((2, 4)), np.ones((2, 9)), a_grid=(3, 3)), ValueError, "grid"),
    (lambda: hampa.save_pairs("x.pairs", np.ones((2, 200)), np.ones((2, 9))), ValueError, "from 1 to 128"),
    (lambda: hampa.load_pairs("/nonexistent/x.pairs"), FileNotFoundError, "No such file"),
    (lambda: hampa.save_pairs("/nonexistent/x.pairs", np.eye(4), np.eye(4)), FileNotFoundError, "No such file"),
    (lambda: hampa.save_pairs("x\0.pairs", np.eye(4), np.eye(4)), ValueError, "embedded null byte"),
    (lambda: hampa.load_pairs("x\0.pairs"), ValueError, "embedded null byte"),
    (lambda: hampa.solve("x\0", np.eye(4), np.eye(4)), ValueError, "embedded null byte"),
    (lambda: hampa.solve("/nonexistent", np.eye(4), np.eye(4)), FileNotFoundError, "No such file"),
    (lambda: hampa.solve("/tmp", np.ones((2, 9)), np.ones((2, 9))), ValueError,
     r"9 x 9 without grids.*pair 0 \(counted from 0\) does not keep it\. Give a_grid and b_grid"),
    (lambda: hampa.solve("/tmp", np.ones((2, 9))), ValueError, "given together"),
])
def test_bad_input_raises_a_sentence_naming_the_argument(call, error, words, tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(error, match=words):
        call()
    assert not (tmp_path / "x.pairs").exists()


def test_load_pairs_names_the_file_and_line(tmp_path):
    path = tmp_path / "bad.pairs"
    path.write_text("A 3\nB 2\n101 11\n10 11\n")
    with pytest.raises(ValueError, match="bad.pairs:4: the A pattern has 2 elements, not 3"):
        hampa.load_pairs(str(path))


def clashing_pairs():
    """Two pairs with the same A and different Bs: no training converges."""
    return np.array([[1, 0, 1], [1, 0, 1]]), np.array([[1, 0], [0, 1]])


def test_ctrl_c_stops_training_at_the_end_of_a_presentation():
    m = hampa.Memory(3, 2, max_presentations=2 ** 31 - 1)
    A, B = clashing_pairs()
    timer = threading.Timer(0.3, lambda: os.kill(os.getpid(), signal.SIGINT))
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        m.train(A, B)
    assert time.monotonic() - started < 10
    # The memory holds the matrix of a finished presentation and goes on working.
    assert m.recall(A).shape == (2, 2)
    assert m.train(A[:1], B[:1]).converged


def test_training_releases_the_gil():
    m = hampa.Memory(3, 2, max_presentations=500_000)
    A, B = clashing_pairs()
    ticks = []
    done = threading.Event()

    def count():
        while not done.is_set():
            ticks.append(1)
            time.sleep(0.001)

    counter = threading.Thread(target=count)
    counter.start()
    started = time.monotonic()
    m.train(A, B)
    seconds = time.monotonic() - started
    done.set()
    counter.join()
    # A thread that needs the GIL ran during the training, not only after it.
    assert seconds < 0.05 or len(ticks) >= 5


@pytest.mark.parametrize("call, error, name", [
    (lambda d: hampa.save_pairs(d / "none" / "x.pairs", np.eye(4), np.eye(4)), FileNotFoundError, "none/x.pairs"),
    (lambda d: hampa.save_pairs(d, np.eye(4), np.eye(4)), IsADirectoryError, ""),
    (lambda d: hampa.load_pairs(d), IsADirectoryError, ""),
    (lambda d: hampa.Memory(2, 2).save(d / "none" / "m.hamm"), FileNotFoundError, "none/m.hamm"),
    (lambda d: hampa.solve(d / "none"), FileNotFoundError, "none"),
    (lambda d: hampa.solve(d / "file"), NotADirectoryError, "file"),
])
def test_file_errors_are_pythons_with_errno_and_filename(call, error, name, tmp_path):
    (tmp_path / "file").write_text("")
    with pytest.raises(error) as raised:
        call(tmp_path)
    assert raised.value.errno in (2, 20, 21)
    assert raised.value.filename == str(tmp_path / name).rstrip("/")


def test_a_file_refused_without_an_errno_raises_a_plain_oserror_and_an_unreadable_one_permission_error(tmp_path):
    path = tmp_path / "kept.pairs"
    hampa.save_pairs(path, np.eye(4), np.eye(4))
    path.chmod(0o444)  # nobody may write it: the program refuses it itself, whoever runs it
    with pytest.raises(OSError) as refused:
        hampa.save_pairs(path, np.eye(3), np.eye(3))
    assert type(refused.value) is OSError and refused.value.errno is None
    assert str(refused.value) == f"{path}: cannot write (the file is read-only)"
    assert hampa.load_pairs(path)[0].shape == (4, 4)
    if os.geteuid() == 0:
        return  # root reads every file
    path.chmod(0)
    with pytest.raises(PermissionError) as denied:
        hampa.load_pairs(path)
    assert (denied.value.errno, denied.value.filename) == (errno.EACCES, str(path))


def test_results_show_what_they_hold_in_one_integer_type():
    m = hampa.Memory(9, 9, max_presentations=3)
    A, B = random_set(np.random.default_rng(1), 20, 9, 9)
    result = m.train(A, B)
    assert repr(result) == (f"TrainResult(converged=False, presentations=3, r2={result.r2!r}, "
                            f"bit_errors={result.bit_errors})")
    tables = [result.curve, m.noise(1), m.capacity(4, 2), m.basins(1), m.settle(A),
              {k: v for k, v in m.trace(A[0]).items() if isinstance(v, np.ndarray)}]
    kinds = {str(v.dtype) for table in tables for k, v in table.items() if k not in ("a", "b")}
    assert kinds == {"int64", "float64", "bool"}


def test_the_version_is_the_programs(runner):
    shown = subprocess.run([str(runner), "--version"], capture_output=True, text=True, check=True).stdout
    assert shown == f"morv100gRun {hampa.__version__}\n" and hampa.__version__[0].isdigit()
