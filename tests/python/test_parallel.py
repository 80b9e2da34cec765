"""The examples that spread studies over processes: a process pool on one
machine (fork and spawn), and a Dask cluster of a scheduler and two workers
on this host."""

import json
import os
import pathlib
import signal
import subprocess
import sys
import time

import pytest

from conftest import outside_sanitizers

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python"
sys.path.insert(0, str(EXAMPLES))

import dask_capacity  # noqa: E402
import parallel  # noqa: E402



@pytest.mark.parametrize("start_method", ["fork", "spawn"])
def test_a_process_pool_gives_the_serial_loops_rows(start_method):
    seeds = [1, 2, 3]
    rows = parallel.study(seeds, workers=2, start_method=start_method)
    assert rows == [row for seed in seeds for row in parallel.capacity_rows(seed)]
    assert {row[0] for row in rows} == set(seeds) and len(rows) == 3 * parallel.MAX_PAIRS // parallel.STEP


def started(arguments, log):
    """A process of the cluster in a session of its own, its output to log."""
    return subprocess.Popen([sys.executable, "-m", *arguments], stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)


def ended(processes):
    """Ends each process's session: SIGTERM, then SIGKILL after 10 s."""
    for process in processes:
        os.killpg(process.pid, signal.SIGTERM)
    deadline = time.monotonic() + 10
    for process in processes:
        try:
            process.wait(max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(10)


@outside_sanitizers
def test_a_dask_cluster_gives_the_serial_loops_rows(tmp_path):
    pytest.importorskip("distributed")
    cluster = tmp_path / "cluster.json"
    common = ["--scheduler-file", str(cluster), "--no-dashboard"]
    log = open(tmp_path / "cluster.log", "w")
    processes = [started(["distributed.cli.dask_scheduler", "--host", "127.0.0.1", "--port", "0", *common], log)]
    try:
        deadline = time.monotonic() + 60
        while not cluster.exists() and time.monotonic() < deadline:
            time.sleep(0.1)
        assert cluster.exists(), (tmp_path / "cluster.log").read_text()
        assert json.loads(cluster.read_text())["address"].startswith("tcp://127.0.0.1:")
        for _ in range(2):
            processes.append(started(["distributed.cli.dask_worker", "--nworkers", "1", "--nthreads", "1",
                                      "--host", "127.0.0.1", *common], log))
        waited = subprocess.run([sys.executable, "-c", "import sys; from distributed import Client; "
                                 "Client(scheduler_file=sys.argv[1]).wait_for_workers(2, timeout=60)", str(cluster)],
                                capture_output=True, text=True, timeout=90)
        assert waited.returncode == 0, waited.stderr
        done = subprocess.run([sys.executable, str(EXAMPLES / "dask_capacity.py"), "--scheduler-file", str(cluster),
                               "--seeds", "4"], capture_output=True, text=True, timeout=120)
        assert done.returncode == 0, done.stderr
    finally:
        ended(processes)
        log.close()
    lines = done.stdout.splitlines()
    assert lines[0] == "study,seed,x,count,share"
    serial = [f"{study},{seed},{x},{count},{share:.6f}" for study, seed, x, count, share in
              dask_capacity.serial_rows(range(1, 5))]
    assert lines[1:] == serial and {line.split(",")[0] for line in serial} == {"capacity", "noise"}
