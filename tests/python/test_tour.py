"""The notebook tour of the letters, executed as a reader would, and the
plotting helpers it draws with."""

import os
import pathlib
import subprocess
import sys

import numpy as np
import pytest

import hampa
from conftest import outside_sanitizers

TOUR = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python" / "tour.ipynb"


def test_the_module_imports_no_matplotlib_until_a_chart_is_drawn():
    script = "import sys, hampa; print('matplotlib' in sys.modules, callable(hampa.plot.curve))"
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=True)
    assert done.stdout == "False True\n"


def test_the_charts_show_the_results_arrays(monkeypatch):
    monkeypatch.setenv("MPLBACKEND", "Agg")
    pytest.importorskip("matplotlib")
    import matplotlib.pyplot as plt

    A, B = np.random.default_rng(1).integers(0, 2, (2, 8, 9))
    m = hampa.Memory(9, 9)
    result = m.train(A, B)
    r2, errors = hampa.plot.curve(result).figure.axes[:2]
    assert np.array_equal(r2.get_lines()[0].get_ydata(), result.curve["r2"])
    assert np.array_equal(errors.get_lines()[0].get_ydata(), result.curve["bit_errors"])
    assert np.array_equal(hampa.plot.weights(m).get_images()[0].get_array(), m.weights)
    table = m.noise(2)
    share = hampa.plot.noise(table)
    assert np.array_equal(share.get_lines()[0].get_ydata(), table["exact_share"])
    _, ax = plt.subplots()
    assert hampa.plot.noise(table, ax=ax) is ax
    plt.close("all")


@outside_sanitizers
def test_the_tour_runs_from_top_to_bottom(tmp_path):
    nbformat = pytest.importorskip("nbformat")
    pytest.importorskip("nbconvert")
    pytest.importorskip("ipykernel")
    pytest.importorskip("matplotlib")
    assert all(not cell.get("outputs") for cell in nbformat.read(TOUR, 4).cells)  # kept without outputs
    # The kernel runs in the notebook's folder, with this interpreter and this build's module.
    env = dict(os.environ, MPLBACKEND="Agg", PATH=os.path.dirname(sys.executable) + os.pathsep + os.environ["PATH"],
               PYTHONPATH=os.path.dirname(os.path.abspath(hampa.__file__)))
    done = subprocess.run([sys.executable, "-m", "nbconvert", "--to", "notebook", "--execute", "--output",
                           str(tmp_path / "tour.ipynb"), str(TOUR)], env=env, capture_output=True, text=True,
                          timeout=300)
    assert done.returncode == 0, done.stderr
    ran = nbformat.read(tmp_path / "tour.ipynb", 4)
    outputs = [output for cell in ran.cells if cell.cell_type == "code" for output in cell.outputs]
    assert not [output for output in outputs if output.output_type == "error"]
    text = "".join(output.get("text", "") for output in outputs)
    assert "TrainResult(converged=True" in text and "radius per letter" in text
