"""Trains the letters set (examples/letters: 26 capital letters in 5 x 7 and
their 5-bit codes) with the parameters of its setup file, prints the noise
table (letters with k pixels flipped, k = 0..4) and, when matplotlib is
installed, draws it into a PNG.

    PYTHONPATH=build/release/python python3 examples/python/letters.py [PNG]

PNG defaults to letters-noise.png in the current folder.
"""

import pathlib
import sys

import hampa

LETTERS = pathlib.Path(__file__).resolve().parent.parent / "letters"


def setup_values(path):
    """The nine values of a setup file: run mode, MAX, A Len, B Len,
    simulation, BETA, LIMIT, OPTION, UNITY."""
    lines = path.read_text().split()
    return int(lines[1]), int(lines[2]), int(lines[3]), float(lines[5]), float(lines[6]), int(lines[7]), int(lines[8])


def main():
    max_p, a_len, b_len, beta, limit, option, unity = setup_values(LETTERS / "morv100gSetup.dat")
    A, B = hampa.load_pairs(str(LETTERS / "letters.pairs"))
    m = hampa.Memory(a_len, b_len, beta=beta, limit=limit, option=option, unity=unity, max_presentations=max_p)
    result = m.train(A, B)
    print(f"{len(A)} letters, converged: {result.converged} after {result.presentations} presentations, "
          f"R2 {result.r2:.3f}")
    print(f"R recalls {''.join(map(str, m.recall(A[17])))}")

    table = m.noise(4)
    print("k  recalls  exact  exact_share  mean_bit_errors")
    for k, n, e, s, b in zip(table["k"], table["recalls"], table["exact"], table["exact_share"],
                             table["mean_bit_errors"]):
        print(f"{k}  {n:7d}  {e:5d}  {s:11.3f}  {b:15.3f}")

    try:
        import matplotlib
        matplotlib.use("Agg")
    except ImportError:
        print("matplotlib is not installed: no chart drawn")
        return
    png = sys.argv[1] if len(sys.argv) > 1 else "letters-noise.png"
    share = hampa.plot.noise(table)
    share.set_title(f"Letters 5x7 -> 5-bit codes, trained in {result.presentations} presentations")
    share.figure.tight_layout()
    share.figure.savefig(png)
    print(f"chart written to {png}")

if __name__ == "__main__":
    main()
