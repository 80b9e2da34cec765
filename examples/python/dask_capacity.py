"""Capacity and noise studies mapped over a Dask cluster (Debian's
python3-distributed): one task a seed, each a capacity table of a
24 x 24 memory or the noise table of a 16 x 16 memory trained on that
seed's random pairs (each task some 50 to 100 ms, so that the cluster's
overhead stays small), gathered into one CSV table.

    dask-scheduler --scheduler-file cluster.json --no-dashboard &
    dask-worker --scheduler-file cluster.json --nworkers 1 --nthreads 1 --no-dashboard &
    python3 examples/python/dask_capacity.py --scheduler-file cluster.json --seeds 8

Every worker imports hampa (the package installed on each host); the tasks
are plain functions of explicit seeds, submitted with pure=False, so the
rows equal those of the same loop run serially (serial_rows)."""

import argparse

import numpy as np

import hampa

CAPACITY_LENGTHS, MAX_PAIRS, STEP = (24, 24), 96, 12
NOISE_LENGTHS, NOISE_PAIRS, NOISE_FLIPS = (16, 16), 12, 7


def capacity_rows(seed):
    """One seed's capacity table: rows ("capacity", seed, pairs,
    presentations, exact_share)."""
    table = hampa.Memory(*CAPACITY_LENGTHS, max_presentations=300).capacity(MAX_PAIRS, STEP, seed=seed)
    return [("capacity", seed, int(p), int(n), float(s)) for p, n, s in
            zip(table["pairs"], table["presentations"], table["exact_share"])]


def noise_rows(seed):
    """The noise table of a memory trained on seed's random pairs: rows
    ("noise", seed, k, exact, exact_share)."""
    rng = np.random.default_rng(seed)
    A = rng.integers(0, 2, (NOISE_PAIRS, NOISE_LENGTHS[0]))
    B = rng.integers(0, 2, (NOISE_PAIRS, NOISE_LENGTHS[1]))
    m = hampa.Memory(*NOISE_LENGTHS, max_presentations=200)
    m.train(A, B)
    table = m.noise(NOISE_FLIPS, samples=20_000, seed=seed)
    return [("noise", seed, int(k), int(e), float(s)) for k, e, s in
            zip(table["k"], table["exact"], table["exact_share"])]


STUDIES = (capacity_rows, noise_rows)


def cluster_rows(client, seeds):
    """Every study's rows over seeds, one task a study and seed on the
    cluster of client, in the order of serial_rows."""
    futures = [client.map(study, list(seeds), pure=False) for study in STUDIES]
    return [row for batch in futures for rows in client.gather(batch) for row in rows]


def serial_rows(seeds):
    """The same rows computed here, one task after another."""
    return [row for study in STUDIES for seed in seeds for row in study(seed)]


def main():
    from distributed import Client

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--scheduler-file", help="the file dask-scheduler wrote")
    where.add_argument("--scheduler", help="the scheduler's address, tcp://HOST:PORT")
    parser.add_argument("--seeds", type=int, default=8, help="seeds 1..N")
    arguments = parser.parse_args()
    with Client(arguments.scheduler, scheduler_file=arguments.scheduler_file) as client:
        rows = cluster_rows(client, range(1, arguments.seeds + 1))
    print("study,seed,x,count,share")
    for study, seed, x, count, share in rows:
        print(f"{study},{seed},{x},{count},{share:.6f}")


if __name__ == "__main__":
    main()
