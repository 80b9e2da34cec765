"""A capacity study over seeds on all cores: each seed's capacity table
(random pairs of a 16 x 16 memory, 4 to 32 pairs) computed in a process of
its own with concurrent.futures, then printed as one CSV table.

    python3 examples/python/parallel.py --seeds 16 [--start-method spawn]

Each worker process holds its own engine, so the seeds run side by side;
results come back in the seeds' order and equal the serial loop's."""

import argparse
import concurrent.futures
import multiprocessing
import os

import hampa

# The study's memory and table: lengths, then capacity's arguments.
LENGTHS = (16, 16)
MAX_PAIRS, STEP = 32, 4


def capacity_rows(seed):
    """One seed's capacity table as rows (seed, pairs, converged,
    presentations, exact_share) of plain Python values."""
    table = hampa.Memory(*LENGTHS, max_presentations=100).capacity(MAX_PAIRS, STEP, seed=seed)
    return [(seed, int(p), bool(c), int(n), float(s)) for p, c, n, s in
            zip(table["pairs"], table["converged"], table["presentations"], table["exact_share"])]


def study(seeds, *, workers=None, start_method=None):
    """The rows of every seed, in the seeds' order, computed by a pool of
    `workers` processes (all cores when None) started with start_method
    ("fork", "spawn", "forkserver"; None: the platform's default)."""
    context = multiprocessing.get_context(start_method)
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers or os.cpu_count(), mp_context=context) as pool:
        return [row for rows in pool.map(capacity_rows, seeds) for row in rows]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=os.cpu_count(), help="seeds 1..N (default: one a core)")
    parser.add_argument("--workers", type=int, default=None, help="worker processes (default: one a core)")
    parser.add_argument("--start-method", choices=multiprocessing.get_all_start_methods(), default=None)
    arguments = parser.parse_args()
    print("seed,pairs,converged,presentations,exact_share")
    for seed, pairs, converged, presentations, share in study(range(1, arguments.seeds + 1),
                                                              workers=arguments.workers,
                                                              start_method=arguments.start_method):
        print(f"{seed},{pairs},{int(converged)},{presentations},{share:.6f}")


if __name__ == "__main__":
    main()
