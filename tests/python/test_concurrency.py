"""The module among threads and processes: a daemon thread inside a call when
the interpreter ends, children forked while another thread is inside the
module, and solve beside threads that use relative paths."""

import multiprocessing
import os
import subprocess
import sys
import textwrap
import threading

import numpy as np
import pytest

import hampa
from conftest import setup_text

CLASHING = "np.array([[1, 0, 1], [1, 0, 1]]), np.array([[1, 0], [0, 1]])"


def clashing_pairs():
    """Two pairs with the same A and different Bs: no training converges."""
    return np.array([[1, 0, 1], [1, 0, 1]]), np.array([[1, 0], [0, 1]])


# Under the sanitizers' preloaded runtimes, UndefinedBehaviorSanitizer flags
# pybind11's own catch of the thread's forced unwind at the interpreter's end.
@pytest.mark.skipif("LD_PRELOAD" in os.environ, reason="the sanitizers flag pybind11's forced unwind at exit")
def test_the_interpreter_ends_while_daemon_threads_are_inside_calls():
    script = textwrap.dedent(f"""
        import threading, time
        import numpy as np
        import hampa
        A, B = {CLASHING}
        busy = [
            lambda: hampa.Memory(3, 2, max_presentations=2 ** 31 - 1).train(A, B),
            lambda: hampa.Memory(40, 40, max_presentations=2 ** 31 - 1).capacity(256),
        ]
        for work in busy:
            threading.Thread(target=work, daemon=True).start()
        time.sleep(0.3)
        print("leaving")
    """)
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60)
    assert (done.returncode, done.stdout, done.stderr) == (0, "leaving\n", "")


def small_training(seed):
    """A training in a pool's worker: its presentations and weights."""
    rng = np.random.default_rng(seed)
    m = hampa.Memory(9, 9, max_presentations=50)
    A, B = rng.integers(0, 2, (6, 9)), rng.integers(0, 2, (6, 9))
    return m.train(A, B).presentations, m.weights.tolist()


def test_forked_children_work_while_another_thread_is_inside_the_module():
    A, B = clashing_pairs()
    inside, leave = threading.Event(), threading.Event()

    def progress(presentation, correct, r2):
        inside.set()
        return not leave.is_set()

    trainer = threading.Thread(target=hampa.Memory(3, 2, max_presentations=2 ** 31 - 1).train, args=(A, B),
                               kwargs={"progress": progress})
    trainer.start()
    try:
        assert inside.wait(30)
        with multiprocessing.get_context("fork").Pool(2) as pool:
            forked = pool.map_async(small_training, [1, 2, 3]).get(timeout=60)
    finally:
        leave.set()
        trainer.join()
    assert forked == [small_training(seed) for seed in (1, 2, 3)]


def thread_may_have_own_folder():
    """Whether the system lets a thread have a working folder of its own
    (a container's system-call filter may refuse it; solve then falls back
    to the process's folder)."""
    import ctypes
    answer = []
    clone_fs = 0x200
    probe = threading.Thread(target=lambda: answer.append(ctypes.CDLL(None, use_errno=True).unshare(clone_fs)))
    probe.start()
    probe.join()
    return answer == [0]


@pytest.mark.skipif(not thread_may_have_own_folder(), reason="the system refuses a thread its own folder")
def test_solve_leaves_the_working_folder_of_the_process_alone(tmp_path, monkeypatch):
    home, folder = tmp_path / "home", tmp_path / "solve"
    home.mkdir()
    folder.mkdir()
    monkeypatch.chdir(home)
    (folder / "morv100gSetup.dat").write_text(setup_text(3, 2, max_presentations=100_000), newline="")
    A, B = clashing_pairs()
    solver = threading.Thread(target=hampa.solve, args=(folder, A, B))
    solver.start()
    seen = set()
    while solver.is_alive():
        seen.add(os.getcwd())
        with open("note.txt", "a") as note:  # a relative path of another thread
            note.write(".")
    solver.join()
    assert seen == {str(home)}
    assert not (folder / "note.txt").exists()
    assert (folder / "vxr21res.txt").exists() and (folder / "adata100.dat").exists()
    assert not (home / "vxr21res.txt").exists()
