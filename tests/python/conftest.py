"""Fixtures of the hampa suites: the runner of the same build, random sets,
and a run of a runner script in a folder of its own."""

import os
import pathlib
import subprocess

import numpy as np
import pytest

import hampa


# A sanitizer build preloads its runtimes into every process the suites
# start: whole applications of interpreters under them (a Dask cluster, a
# notebook's kernel) prove nothing more about the module and take minutes,
# and their allocator keeps freed memory, so a process's peak says nothing.
outside_sanitizers = pytest.mark.skipif("LD_PRELOAD" in os.environ,
                                        reason="interpreters under the sanitizers' runtimes")


def runner_path():
    """The headless runner of the build the module comes from (HAM_RUNNER
    names it; else the build folder's src/app/morv100gRun)."""
    named = os.environ.get("HAM_RUNNER")
    if named:
        return pathlib.Path(named)
    return pathlib.Path(hampa.__file__).resolve().parent.parent / "src" / "app" / "morv100gRun"


@pytest.fixture(scope="session")
def runner():
    path = runner_path()
    if not path.exists():
        pytest.skip(f"no runner at {path}")
    return path


def setup_text(a_len, b_len, *, mode=2, max_presentations=100, beta=0.5, limit=0.5, option=1, unity=10):
    """The setup file for these values, one a line, CR LF."""
    values = [mode, max_presentations, a_len, b_len, 0, beta, limit, option, unity]
    return "".join(f"{v}\r\n" for v in values)


def run_script(runner, folder, script):
    """Runs the script's lines through the runner in folder; returns stdout."""
    (folder / "script.txt").write_text("\n".join(script) + "\n")
    done = subprocess.run([str(runner), "script.txt"], cwd=folder, capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    return done.stdout


def random_set(rng, pairs, a_len, b_len, density=0.5):
    A = (rng.random((pairs, a_len)) < density).astype(np.uint8)
    B = (rng.random((pairs, b_len)) < density).astype(np.uint8)
    return A, B


def save_bitmap_pairs(path, A, B):
    """Saves the pairs as a bitmap set: a 9 x 9 set gets grids, as the classic
    set wants parity."""
    grids = {}
    if A.shape[1] == 9 and B.shape[1] == 9:
        grids = {"a_grid": (3, 3), "b_grid": (3, 3)}
    hampa.save_pairs(str(path), A, B, **grids)


def bits_word(pattern):
    return "".join(str(int(v)) for v in pattern)


def digits(word):
    """A pattern the runner printed (with "/" between grid rows) as 0s and 1s."""
    return [int(ch) for ch in word if ch != "/"]


def traces(stdout):
    """Each trace the runner printed: its rows and its verdict line."""
    found, rows = [], None
    for line in stdout.splitlines():
        if line == "round,a,b,energy,a_flips,b_flips":
            rows = []
        elif rows is not None and line.startswith("verdict,"):
            found.append((rows, line.split(",")[1:]))
            rows = None
        elif rows is not None:
            r, a, b, e, fa, fb = line.split(",")
            rows.append((int(r), digits(a), digits(b), int(e), int(fa), int(fb)))
    return found


def classic_pairs(rng, count):
    """Random pairs of the classic set: eight bits and their parity."""
    rows = (rng.random((2 * count, 8)) < 0.5).astype(np.uint8)
    rows = np.hstack([rows, rows.sum(axis=1, keepdims=True) % 2])
    return rows[:count], rows[count:]


def save_classic_pairs(path, A, B):
    """Saves classic pairs as the window's classic set, without grids."""
    text = "A 9\r\nB 9\r\n" + "".join(f"{bits_word(a)} {bits_word(b)}\r\n" for a, b in zip(A, B))
    path.write_bytes(text.encode("ascii"))
