"""train, recall and solve against the program: the runner's Solve and
Predict on the same pairs and setup, over random sets."""

from decimal import ROUND_HALF_UP, Decimal

import numpy as np
import pytest

import hampa
from conftest import bits_word, random_set, run_script, save_bitmap_pairs, setup_text

CURVE_HEADER = "presentation,correct,bit_errors,r2"

# a_len, b_len, pairs, max, beta, limit, option, unity, density, seed
CASES = [
    (9, 9, 12, 60, 0.5, 0.5, 1, 10, 0.5, 1),
    (9, 9, 40, 30, 0.25, 0.5, 2, 10, 0.5, 2),
    (35, 5, 26, 80, 0.5, 0.5, 1, 10, 0.4, 3),
    (5, 35, 10, 40, 0.75, 0.3, 1, 7, 0.5, 4),
    (27, 100, 20, 15, 0.5, 0.5, 2, 10, 0.3, 5),
    (128, 21, 8, 25, 1.0, 0.6, 1, 1000, 0.5, 6),
    (3, 2, 6, 20, 0.5, 0.5, 2, 3, 0.5, 7),
]


def shown(value):
    """A real as the program writes it with three decimals: halves away from zero."""
    return str(Decimal(value).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))


def runner_curve(stdout):
    lines = stdout.splitlines()
    start = lines.index(CURVE_HEADER) + 1
    rows = []
    for line in lines[start:]:
        fields = line.split(",")
        if len(fields) != 4:
            break
        rows.append((int(fields[0]), int(fields[1]), int(fields[2]), fields[3]))
    return rows


def final_matrix(results_text, a_len):
    lines = results_text.split("\r\n")
    start = lines.index("======= FINAL MATRIX =========") + 2
    rows = [line for line in lines[start:] if line.strip()][:a_len]
    return np.array([[int(v) for v in row.split()] for row in rows], dtype=np.int64)


def saved_weights(text):
    """The weight lines of a memory file, one row an A index."""
    lines = text.split("\r\n")
    start = next(n for n, line in enumerate(lines) if line.startswith("Weights: "))
    a_len = int(lines[start].split()[1])
    return np.array([[int(v) for v in line.split()] for line in lines[start + 1:start + 1 + a_len]])


@pytest.mark.parametrize("case", CASES, ids=[f"{c[0]}x{c[1]}-P{c[2]}-option{c[6]}" for c in CASES])
def test_train_and_recall_give_the_runners_solve_and_predict(runner, tmp_path, monkeypatch, case):
    monkeypatch.setenv("SOURCE_DATE_EPOCH", "1700000000")  # the memory files' time saved
    a_len, b_len, pairs, max_p, beta, limit, option, unity, density, seed = case
    rng = np.random.default_rng(seed)
    A, B = random_set(rng, pairs, a_len, b_len, density)
    probes = (rng.random((4, a_len)) < 0.5).astype(np.uint8)
    save_bitmap_pairs(tmp_path / "set.pairs", A, B)
    (tmp_path / "morv100gSetup.dat").write_text(
        setup_text(a_len, b_len, max_presentations=max_p, beta=beta, limit=limit, option=option, unity=unity),
        newline="")
    stdout = run_script(runner, tmp_path, ["loadpairs set.pairs", "solve", "curve", "save m.hamm"]
                        + [f"predictbits {bits_word(p)}" for p in probes])

    m = hampa.Memory(a_len, b_len, beta=beta, limit=limit, option=option, unity=unity, max_presentations=max_p)
    result = m.train(A, B)
    m.save(tmp_path / "mine.hamm")

    curve = runner_curve(stdout)
    assert result.presentations == len(curve)
    mine = result.curve
    assert list(mine["presentation"]) == [row[0] for row in curve]
    assert list(mine["correct"]) == [row[1] for row in curve]
    assert list(mine["bit_errors"]) == [row[2] for row in curve]
    assert [f"{r2:.3f}" for r2 in mine["r2"]] == [row[3] for row in curve]  # printf, as curve prints
    assert result.r2 == mine["r2"][-1]
    assert result.converged == (curve[-1][1] == pairs)

    results_text = (tmp_path / "vxr21res.txt").read_bytes().decode("ascii")
    assert f"Number of Presenatations: {result.presentations}\r\n" in results_text
    weights = m.weights
    assert np.array_equal(weights, final_matrix(results_text, a_len))
    assert np.array_equal(saved_weights((tmp_path / "m.hamm").read_bytes().decode("ascii")), weights)

    recalled = [line.split()[1] for line in stdout.splitlines() if line.startswith("recalled ")]
    # Each recall leaves the transfer option at 1, as each Predict does.
    assert [bits_word(m.recall(p)) for p in probes] == recalled
    fresh = hampa.Memory(a_len, b_len, beta=beta, limit=limit, option=option, unity=unity, max_presentations=max_p)
    fresh.train(A, B)
    assert [bits_word(row) for row in fresh.recall(probes)] == recalled

    # The runner's memory file brings back all the memory held: its recalls
    # (the first one with the option trained), its pairs and its training.
    loaded = hampa.Memory.load(tmp_path / "m.hamm", max_presentations=max_p)
    assert repr(loaded) == repr(m)
    assert np.array_equal(loaded.weights, weights)
    assert all(np.array_equal(mine, theirs) for mine, theirs in zip(loaded.pairs, (A, B)))
    assert loaded.last_training == {"converged": result.converged, "presentations": result.presentations,
                                    "r2": result.r2}
    assert [bits_word(loaded.recall(p)) for p in probes] == recalled
    # Saved as the runner saved, it is the runner's file to the byte, but for
    # the grids the runner's 9 x 9 bitmap sets are drawn in.
    if (a_len, b_len) != (9, 9):
        assert (tmp_path / "mine.hamm").read_bytes() == (tmp_path / "m.hamm").read_bytes()


def classic_set(rng, pairs):
    """Random pairs of the window's classic set: eight bits and their parity."""
    eight = (rng.random((2, pairs, 8)) < 0.5).astype(np.uint8)
    with_parity = np.concatenate([eight, eight.sum(axis=2, keepdims=True) % 2], axis=2)
    return with_parity[0], with_parity[1]


@pytest.mark.parametrize("case", [CASES[0], CASES[1], CASES[2], CASES[4]],
                         ids=["classic", "classic-option2", "35x5", "27x100"])
def test_solve_writes_the_runners_files(runner, tmp_path, case):
    a_len, b_len, pairs, max_p, beta, limit, option, unity, density, seed = case
    rng = np.random.default_rng(seed)
    A, B = classic_set(rng, pairs) if (a_len, b_len) == (9, 9) else random_set(rng, pairs, a_len, b_len, density)
    setup = setup_text(a_len, b_len, mode=4, max_presentations=max_p, beta=beta, limit=limit, option=option,
                       unity=unity)
    for name in ("program", "module"):
        (tmp_path / name).mkdir()
        (tmp_path / name / "morv100gSetup.dat").write_text(setup, newline="")
    hampa.save_pairs(str(tmp_path / "program" / "set.pairs"), A, B)
    stdout = run_script(runner, tmp_path / "program", ["loadpairs set.pairs", "solve", "curve", "show"])
    A_read, B_read = hampa.load_pairs(str(tmp_path / "program" / "set.pairs"))
    assert np.array_equal(A_read, A) and np.array_equal(B_read, B)

    result = hampa.solve(str(tmp_path / "module"), A, B)

    for name in ("adata100.dat", "bdata100.dat", "vxr21res.txt"):
        assert (tmp_path / "module" / name).read_bytes() == (tmp_path / "program" / name).read_bytes(), name
    curve = runner_curve(stdout)
    assert result.presentations == len(curve)
    assert list(result.curve["bit_errors"]) == [row[2] for row in curve]
    shown_r2 = next(line for line in stdout.splitlines() if line.startswith("boxes ")).split("r2=[")[1].split("]")[0]
    assert f"{shown(result.r2):>9}" == shown_r2
    assert np.array_equal(result.weights, final_matrix((tmp_path / "module" / "vxr21res.txt").read_bytes().decode("ascii"),
                                                       a_len))
    assert result.status.startswith("Converged after" if result.converged else "Stopped at the limit")


def test_solve_reports_the_engines_stop(tmp_path):
    with pytest.raises(FileNotFoundError, match="File morv100gSetup.dat not available") as raised:
        hampa.solve(tmp_path)
    assert raised.value.filename == str(tmp_path / "morv100gSetup.dat")
    assert "PROGRAM DONE" in (tmp_path / "vxr21res.txt").read_text()
    with pytest.raises(OSError):
        hampa.solve(str(tmp_path / "missing"))
