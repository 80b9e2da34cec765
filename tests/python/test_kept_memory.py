"""A memory kept beyond its process: pickle and copies, save and load
through memory files and classic matrix files, and memories made of weights."""

import copy
import errno
import pickle
import subprocess
import sys

import numpy as np
import pytest

import hampa
from conftest import bits_word, random_set, run_script, setup_text

LENGTHS = [1, 2, 3, 8, 9, 16, 35, 64, 128]


def random_memory(rng, option):
    """A memory of random lengths (B Len above A Len now and then, where cells
    share storage) and parameters, trained on random pairs."""
    while True:
        a_len, b_len = (int(rng.choice(LENGTHS)) for _ in range(2))
        if a_len * b_len <= 2700:
            break
    m = hampa.Memory(a_len, b_len, beta=float(rng.choice([0.25, 0.5, 1.0])), limit=float(rng.choice([0.3, 0.5])),
                     option=option, unity=int(rng.choice([1, 7, 10, 1000])),
                     max_presentations=int(rng.integers(1, 40)))
    A, B = random_set(rng, int(rng.integers(1, 25)), a_len, b_len)
    m.train(A, B)
    return m, (A, B)


def held(m):
    """What a memory shows of all it holds, but its next recalls."""
    return repr(m), m.weights.tolist(), m.last_training, [side.tolist() for side in m.pairs or ()]


def test_pickle_keeps_weights_parameters_pairs_and_recall_over_random_sets():
    rng = np.random.default_rng(31)
    for case in range(100):
        m, (A, B) = random_memory(rng, option=1 + case % 2)
        probes = (rng.random((3, m.a_len)) < 0.5).astype(np.uint8)
        if case % 4 == 1:
            m.recall(probes[0])  # the next recall's option is 1 from here on
        kept = pickle.loads(pickle.dumps(m, protocol=case % (pickle.HIGHEST_PROTOCOL + 1)))
        assert held(kept) == held(m), case
        assert np.array_equal(kept.pairs[0], A) and np.array_equal(kept.pairs[1], B)
        # One at a time: an option 2 memory recalls its first pattern with option 2.
        assert [bits_word(kept.recall(p)) for p in probes] == [bits_word(m.recall(p)) for p in probes], case


def test_copies_are_whole_and_independent():
    rng = np.random.default_rng(32)
    A, B = random_set(rng, 6, 12, 5)
    for make in (copy.copy, copy.deepcopy):
        m = hampa.Memory(12, 5, option=2, max_presentations=30)
        m.train(A, B)
        before = held(m)
        twin = make(m)
        assert twin is not m and held(twin) == before
        twin.train(A[:2], B[:2])
        twin.weights = np.ones((12, 5))
        assert held(m) == before
        m.train(A[2:], B[2:])
        assert held(twin)[1] == np.ones((12, 5)).tolist() and len(twin.pairs[0]) == 2


def test_a_saved_memory_loads_in_a_new_process(tmp_path):
    rng = np.random.default_rng(33)
    A, B = random_set(rng, 10, 35, 5)
    m = hampa.Memory(35, 5, option=2, unity=7, max_presentations=50)
    m.train(A, B)
    m.save(tmp_path / "m.hamm")
    probes = (rng.random((4, 35)) < 0.5).astype(np.uint8)
    np.save(tmp_path / "probes.npy", probes)
    code = ("import sys, numpy as np, hampa\n"
            "m = hampa.Memory.load(sys.argv[1] + '/m.hamm', max_presentations=50)\n"
            "print(repr(m)); print(m.last_training)\n"
            "for p in np.load(sys.argv[1] + '/probes.npy'): print(''.join(map(str, m.recall(p))))\n"
            "print(m.noise(1)['exact'].tolist())\n")
    done = subprocess.run([sys.executable, "-c", code, str(tmp_path)], capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    expected = [repr(m), str(m.last_training)] + [bits_word(m.recall(p)) for p in probes]
    assert done.stdout.splitlines() == expected + [str(m.noise(1)["exact"].tolist())]


@pytest.mark.parametrize("a_len, b_len, option", [(12, 5, 2), (3, 2, 1), (9, 9, 1), (2, 30, 1)])
def test_a_classic_matrix_file_loads_as_the_runners_load_matrix(runner, tmp_path, a_len, b_len, option):
    """The module places the file's nine lines of eight values as Load Matrix
    does, line i value j at cell (i - 1) x A Len + j; the runner's bitmap set
    recalls the same where the file fits its lengths, and refuses the file,
    naming the memory file, where its matrix goes beyond nine rows of eight
    (`newset 9 9` is the classic table, whose file it is)."""
    rng = np.random.default_rng(a_len * 100 + b_len)
    cells = rng.integers(-40, 40, (9, 8))
    (tmp_path / "m.wmat1").write_text("".join(" ".join(f"{v:7d}" for v in row) + " \r\n" for row in cells),
                                      newline="")
    (tmp_path / "morv100gSetup.dat").write_text(setup_text(a_len, b_len, option=option), newline="")
    probes = (rng.random((4, a_len)) < 0.5).astype(np.uint8)
    (tmp_path / "script.txt").write_text("\n".join([f"newset {a_len} {b_len}", "load m.wmat1"]
                                                  + [f"predictbits {bits_word(p)}" for p in probes]) + "\n")
    done = subprocess.run([str(runner), "script.txt"], cwd=tmp_path, capture_output=True, text=True, timeout=120)

    m = hampa.Memory.load(tmp_path / "m.wmat1", a_len, b_len, option=option)
    assert (m.option, m.pairs, m.last_training["presentations"]) == (option, None, 0)
    placed = np.zeros(16385, dtype=np.int64)
    for i in range(1, 10):
        for j in range(1, 9):
            placed[(i - 1) * a_len + j] = cells[i - 1][j - 1]
    expected = [[placed[(r - 1) * a_len + c] for c in range(1, b_len + 1)] for r in range(1, a_len + 1)]
    assert np.array_equal(m.weights, np.array(expected))
    if (a_len, b_len) == (9, 9) or (a_len <= 9 and b_len <= 8):
        assert done.returncode == 0, done.stderr
        recalled = [line.split()[1] for line in done.stdout.splitlines() if line.startswith("recalled ")]
        assert [bits_word(m.recall(p)) for p in probes] == recalled
    else:
        assert done.returncode == 4
        assert done.stderr.startswith(
            f"[error] Morv100grun | m.wmat1: a .wmat1 file holds 9 x 8 weights, but the lengths in use are "
            f"A Len {a_len} x B Len {b_len}. Load the memory file (.hamm) saved for these pairs instead.\n")


def test_a_memory_of_weights_and_pairs_analyses_as_the_trained_one():
    A, B = random_set(np.random.default_rng(34), 10, 12, 5)
    trained = hampa.Memory(12, 5, option=2, unity=7, max_presentations=50)
    trained.train(A, B)
    made = hampa.Memory.from_weights(trained.weights, option=2, unity=7, max_presentations=50, A=A, B=B)
    tables = {id(m): [m.noise(2), m.noise(2, direction="b_to_a"), m.settle(A), m.capacity(6, 3)]
              for m in (trained, made)}  # before any recall: with option 2
    for mine, theirs in zip(tables[id(made)], tables[id(trained)]):
        assert mine.keys() == theirs.keys()
        assert all(np.array_equal(mine[key], theirs[key]) for key in mine)
    assert np.array_equal(made.recall_b(B), trained.recall_b(B))
    assert np.array_equal(made.recall(A), trained.recall(A))

    bare = hampa.Memory.from_weights(trained.weights)
    assert bare.pairs is None and np.array_equal(bare.weights, trained.weights)
    with pytest.raises(RuntimeError, match="give them as A and B"):
        bare.noise(1)


def test_a_missing_file_raises_file_not_found(tmp_path):
    path = tmp_path / "none.hamm"
    for call in (lambda: hampa.Memory.load(path), lambda: hampa.load_pairs(path)):
        with pytest.raises(FileNotFoundError) as caught:
            call()
        assert (caught.value.errno, caught.value.filename) == (errno.ENOENT, str(path))
    with pytest.raises(IsADirectoryError):
        hampa.Memory.load(tmp_path)


@pytest.mark.parametrize("name, text, arguments, words", [
    ("bad.hamm", lambda good: good.replace("OPTION: 1", "OPTION: 3"), {},
     r"bad.hamm:9: OPTION: 3 is not allowed \(1 to 2\)"),
    ("bad.hamm", lambda good: good[:good.index("Weights")] + "Weights: 2 x 1\n5\n", {},
     "bad.hamm: the file ends after 1 of 2 lines of weights"),
    ("good.hamm", lambda good: good, {"a_len": 2}, "is a memory file, which holds .* give none of a_len"),
    ("good.hamm", lambda good: good, {"max_presentations": 0}, "max_presentations must be from 1"),
    ("bad.wmat1", "1 2 3 4 5 6 7 8\n1 2 x\n" + "1 2 3 4 5 6 7 8\n" * 7, {"a_len": 9, "b_len": 9},
     'bad.wmat1:2: "x" is not a whole number'),
    ("bad.wmat1", "1 2 3 4 5 6 7 8\n" * 2, {"a_len": 9, "b_len": 9}, "bad.wmat1: the file ends after 2 of 9 lines"),
    ("good.wmat1", "1 2 3 4 5 6 7 8\n" * 9, {}, "is a classic matrix file.*give a_len and b_len"),
    ("good.wmat1", "1 2 3 4 5 6 7 8\n" * 9, {"a_len": 9, "b_len": 9, "option": 3}, "option must be 1 or 2"),
], ids=["bad-field", "short-weights", "memory-with-lengths", "memory-max-0", "bad-cell", "short-classic",
        "classic-without-lengths", "classic-bad-option"])
def test_a_file_that_does_not_read_names_its_fault(tmp_path, name, text, arguments, words):
    hampa.Memory(2, 1).save(tmp_path / "saved.hamm")
    good = (tmp_path / "saved.hamm").read_text()
    (tmp_path / name).write_text(text(good) if callable(text) else text)
    with pytest.raises(ValueError, match=words):
        hampa.Memory.load(str(tmp_path / name), **arguments)


@pytest.mark.parametrize("call, error, words", [
    (lambda: hampa.Memory.from_weights(np.ones(4)), ValueError, r"W has shape \(4,\)"),
    (lambda: hampa.Memory.from_weights(np.ones((0, 4))), ValueError, r"W has shape \(0, 4\)"),
    (lambda: hampa.Memory.from_weights(np.ones((60, 60))), ValueError, "more than the matrix's 2700"),
    (lambda: hampa.Memory.from_weights(np.full((2, 2), 0.5)), ValueError, "whole numbers"),
    (lambda: hampa.Memory.from_weights(np.ones((2, 2)), A=np.ones((1, 2))), ValueError, "given together"),
    (lambda: hampa.Memory.from_weights(np.ones((2, 2)), A=np.ones((1, 3)), B=np.ones((1, 2))), ValueError,
     r"A has shape \(1, 3\)"),
    (lambda: hampa.Memory(2, 2).save("/nonexistent/m.hamm"), FileNotFoundError, "No such file"),
    (lambda: hampa.Memory.load(42), TypeError, "incompatible function arguments"),
    (lambda: hampa.Memory(2, 2).save("m\0.hamm"), ValueError, "embedded null byte"),
    (lambda: hampa.Memory.__new__(hampa.Memory).__setstate__((b"HAM", 10)), ValueError,
     "the pickled memory:1: not a memory file"),
    (lambda: hampa.Memory.__new__(hampa.Memory).__setstate__(("text", 10)), ValueError, "is its memory file's text"),
])
def test_bad_input_to_keeping_raises_a_sentence(call, error, words):
    with pytest.raises(error, match=words):
        call()
