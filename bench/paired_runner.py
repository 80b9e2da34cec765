#!/usr/bin/env python3
"""Two builds of the headless runner side by side, paired.

Usage: paired_runner.py RUNNER RUNNER_OTHER LABEL [PAIRS_OF_RUNS]

Runs run (a) of the benchmarks (256 random pairs 9 x 9, run mode 4, option 1,
MAX 200, stdout to a file in the working folder) with each runner in turn,
PAIRS_OF_RUNS times (11 by default), in one scratch folder each, and prints
the medians of the ratios RUNNER / RUNNER_OTHER of user CPU, whole CPU and
wall time as one table row. The two runs of a pair are taken one right after
the other so that the machine's load moves both alike.
"""
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

SETUP = "4\r\n200\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n"


def script_text():
    generator = random.Random(2026)
    def bits(n):  # a 3 x 3 grid, rows parted by "/"
        text = "".join(generator.choice("01") for _ in range(n))
        return "/".join(text[i:i + 3] for i in range(0, n, 3))

    lines = ["newset 3x3 3x3"] + [f"addpair {bits(9)} {bits(9)}" for _ in range(256)] + ["solve"]
    return "\n".join(lines) + "\n"


def timed_run(runner, folder):
    """User CPU, whole CPU and wall seconds of one run of the script."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.chdir(folder)
        out = os.open("stdout.txt", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.dup2(out, 1)
        os.execv(runner, [runner, "script.txt"])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{runner} ended with status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime, usage.ru_utime + usage.ru_stime, wall


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    runner, other = (os.path.abspath(path) for path in sys.argv[1:3])
    label = sys.argv[3]
    pairs = int(sys.argv[4]) if len(sys.argv) == 5 else 11
    folders = []
    for name in ("first", "second"):
        folder = tempfile.mkdtemp(prefix=f"ham-paired-{name}-")
        with open(os.path.join(folder, "morv100gSetup.dat"), "w", newline="") as setup:
            setup.write(SETUP)
        with open(os.path.join(folder, "script.txt"), "w") as script:
            script.write(script_text())
        folders.append(folder)
    try:
        ratios = [[], [], []]
        for _ in range(pairs):
            mine = timed_run(runner, folders[0])
            theirs = timed_run(other, folders[1])
            for k in range(3):
                ratios[k].append(mine[k] / theirs[k])
        user, cpu, wall = (statistics.median(r) for r in ratios)
        print(f"| runner | {label}, run (a) with MAX 200, {pairs} pairs of runs | user CPU {user:.2f} | "
              f"whole CPU {cpu:.2f} | wall {wall:.2f} | | | |")
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
