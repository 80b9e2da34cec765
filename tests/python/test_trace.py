"""The runner's recall traces, energies and verdicts checked against a model
of the engine's recall written here from its rules, over the weights of the
memory file the same session saved and the pairs that `pairs` printed."""

from fractions import Fraction

import numpy as np
import pytest

from conftest import (bits_word, classic_pairs, digits, random_set, run_script, save_bitmap_pairs,
                      save_classic_pairs, setup_text, traces)

MAX_CELLS = 128 * 128


def memory_fields(text):
    """The named fields and the weights of a memory file."""
    lines = text.split("\r\n")
    fields = {}
    n = 1
    while not lines[n].startswith("Weights: "):
        name, value = lines[n].split(": ", 1)
        fields[name] = value
        n += 1
    a_len, b_len = int(fields["A Len"]), int(fields["B Len"])
    W = np.array([[int(v) for v in line.split()] for line in lines[n + 1:n + 1 + a_len]], dtype=np.int64)
    assert W.shape == (a_len, b_len)
    return fields, W


class Model:
    """Recall through the cells of a matrix as the engine addresses them:
    cell (r, c) is number (r - 1) x A Len + c of one flat block."""

    def __init__(self, fields, W):
        self.a_len, self.b_len = W.shape
        self.option = int(fields["Trained Option"])
        self.unity = int(fields["UNITY"])
        self.limit = Fraction(float(fields["LIMIT"]))
        self.W = W
        self.cells = np.zeros(MAX_CELLS + 1, dtype=np.int64)
        for i in range(1, self.a_len + 1):
            for j in range(1, self.b_len + 1):
                self.cells[self.cell(i, j)] = W[i - 1, j - 1]

    def cell(self, r, c):
        return (r - 1) * self.a_len + c

    def threshold(self, sums):
        return [1 if Fraction(int(s), self.unity) >= self.limit else 0 for s in sums]

    def a_to_b(self, a):
        # Option 1 reads cell (i, k) for each set A element i; option 2 reads
        # cell (k, i) weighted by the element (0 or 1 once unscaled).
        sums = []
        for k in range(1, self.b_len + 1):
            if self.option == 1:
                sums.append(sum(self.cells[self.cell(i, k)] for i in range(1, self.a_len + 1) if a[i - 1]))
            else:
                sums.append(sum(self.cells[self.cell(k, i)] * a[i - 1] for i in range(1, self.a_len + 1)))
        return self.threshold(sums)

    def b_to_a(self, b):
        # Each option reads, for a pair of indices, the cell its A-to-B recall reads.
        sums = []
        for k in range(1, self.a_len + 1):
            if self.option == 1:
                sums.append(sum(self.cells[self.cell(k, i)] for i in range(1, self.b_len + 1) if b[i - 1]))
            else:
                sums.append(sum(self.cells[self.cell(i, k)] * b[i - 1] for i in range(1, self.b_len + 1)))
        return self.threshold(sums)

    def energy(self, a, b):
        x = 2 * np.array(a, dtype=np.int64) - 1
        y = 2 * np.array(b, dtype=np.int64) - 1
        return int(-(x @ self.W @ y))


def expected_verdict(a, b, pairs, end, cycle):
    state = a + b
    distances = [sum(x != y for x, y in zip(state, pa + pb)) for pa, pb in pairs]
    length = len(state)
    if 0 in distances:
        return ["stored", str(distances.index(0) + 1), "0", end, str(cycle)]
    if length in distances:
        return ["complement", str(distances.index(length) + 1), str(length), end, str(cycle)]
    nearest = min(range(len(pairs)), key=lambda k: (distances[k], k))
    return ["spurious", str(nearest + 1), str(distances[nearest]), end, str(cycle)]


CASES = [  # A Len, B Len, pairs, option, seed
    (9, 9, 6, 1, 1),
    (9, 9, 10, 2, 2),
    (12, 6, 5, 1, 3),
    (16, 20, 8, 2, 4),
    (35, 5, 12, 1, 5),
    (30, 3, 7, 2, 6),
]


@pytest.mark.parametrize("case", CASES, ids=[f"{c[0]}x{c[1]}-option{c[3]}" for c in CASES])
def test_traces_follow_the_rules_of_recall_energy_and_verdict(runner, tmp_path, case):
    a_len, b_len, count, option, seed = case
    rng = np.random.default_rng(seed)
    classic = (a_len, b_len) == (9, 9)
    if classic:
        A, B = classic_pairs(rng, count)
        save_classic_pairs(tmp_path / "set.pairs", A, B)
    else:
        A, B = random_set(rng, count, a_len, b_len)
        save_bitmap_pairs(tmp_path / "set.pairs", A, B)
    (tmp_path / "morv100gSetup.dat").write_text(
        setup_text(a_len, b_len, max_presentations=20, option=option), newline="")
    probes = [A[k].copy() for k in range(min(count, 3))]
    for _ in range(5):
        probe = A[rng.integers(count)].copy()
        flips = rng.choice(a_len, size=rng.integers(1, 4), replace=False)
        probe[flips] ^= 1
        probes.append(probe)
    script = ["loadpairs set.pairs", "solve", "save m.hamm", "pairs"]
    script += [f"trace {bits_word(p)}" for p in probes]
    script += [f"trace {bits_word(probes[-1])} 1"]
    stdout = run_script(runner, tmp_path, script)

    fields, W = memory_fields((tmp_path / "m.hamm").read_bytes().decode("ascii"))
    assert fields["Trained Option"] == str(option)
    model = Model(fields, W)
    lines = stdout.splitlines()
    start = next(n for n, line in enumerate(lines) if line.startswith("pairs A "))
    pairs = [(digits(a), digits(b)) for _, a, b in (line.split() for line in lines[start + 1:start + 1 + count])]
    assert len(pairs) == count

    found = traces(stdout)
    assert len(found) == len(probes) + 1
    for (rows, verdict), probe, max_rounds in zip(found, probes + [probes[-1]], [50] * len(probes) + [1]):
        assert rows[0][1] == list(probe)
        for n, (r, a, b, e, fa, fb) in enumerate(rows):
            assert r == n
            assert e == model.energy(a, b)
            assert b == model.a_to_b(a)
            if n > 0:
                assert a == model.b_to_a(rows[n - 1][2])
                assert fa == sum(x != y for x, y in zip(a, rows[n - 1][1]))
                assert fb == sum(x != y for x, y in zip(b, rows[n - 1][2]))
            else:
                assert (fa, fb) == (0, 0)
        states = [(tuple(a), tuple(b)) for _, a, b, *_ in rows]
        last = states[-1]
        earlier = [s for s in range(len(states) - 1) if states[s] == last]
        assert len(earlier) <= 1 and len(set(states[:-1])) == len(states) - 1
        if earlier:
            cycle = len(states) - 1 - earlier[0]
            end = "fixed" if cycle == 1 else "cycle"
        else:
            assert len(rows) == max_rounds + 1
            cycle, end = 0, "limit"
        assert verdict == expected_verdict(rows[-1][1], rows[-1][2], pairs, end, cycle)
