/*
 * Adds the submodule plot, whose functions are Python source held in a string. curve and weights
 * take either an object or its bare data, as getattr falls back to the argument itself. A new
 * figure is made only when the caller passes no axes, and the main axes are returned for further
 * drawing. curve and noise put two scales on one x axis with twinx and join the lines of both for
 * a single legend, since each axes lists only its own. weights centres its colours on zero: cells
 * from -3 to 7 get the scale -7 to 7, and all zeros get -1 to 1.
 */
#include "python/plot.h"

#include <pybind11/eval.h>

namespace hampa {
namespace {

namespace py = pybind11;

// The submodule's functions, in Python: they only hand arrays to matplotlib.
constexpr const char* kPlotSource = R"py(
def _axes(ax, title):
    """ax, or the axes of a new figure; matplotlib is imported here."""
    if ax is None:
        import matplotlib.pyplot as plt
        ax = plt.subplots(figsize=(6, 3.6))[1]
    ax.set_title(title)
    return ax


def curve(result, ax=None):
    """Draws a training's curve (a TrainResult, or its curve dict): R2 and the
    bit errors after each presentation. Returns the axes."""
    points = getattr(result, "curve", result)
    ax = _axes(ax, f"{len(points['presentation'])} presentations")
    ax.plot(points["presentation"], points["r2"], color="tab:blue", label="R2")
    ax.set_xlabel("presentation")
    ax.set_ylabel("R2")
    ax.set_ylim(0, 1.05)
    errors = ax.twinx()
    errors.plot(points["presentation"], points["bit_errors"], color="tab:red", label="bit errors")
    errors.set_ylabel("bit errors")
    lines = ax.get_lines() + errors.get_lines()
    ax.legend(lines, [line.get_label() for line in lines], loc="center right")
    return ax


def weights(memory, ax=None):
    """Draws a memory's weight matrix (a Memory, or an a_len x b_len array)
    as an image, A elements down and B elements across, with its scale.
    Returns the axes."""
    cells = getattr(memory, "weights", memory)
    ax = _axes(ax, f"weights, {cells.shape[0]} x {cells.shape[1]}")
    bound = max(1, abs(cells).max())
    image = ax.imshow(cells, cmap="RdBu_r", vmin=-bound, vmax=bound, aspect="auto", interpolation="nearest")
    ax.set_xlabel("B element")
    ax.set_ylabel("A element")
    ax.figure.colorbar(image, ax=ax)
    return ax


def noise(table, ax=None):
    """Draws a noise table: the share recalled exactly and the mean bit
    errors for each number of flipped elements k. Returns the axes."""
    ax = _axes(ax, "noise tolerance")
    ax.plot(table["k"], table["exact_share"], marker="o", color="tab:blue", label="share recalled exactly")
    ax.set_xlabel("elements flipped (k)")
    ax.set_ylabel("share recalled exactly")
    ax.set_ylim(0, 1.05)
    ax.set_xticks(table["k"])
    errors = ax.twinx()
    errors.plot(table["k"], table["mean_bit_errors"], marker="s", color="tab:red", label="mean bit errors")
    errors.set_ylabel("mean bit errors")
    lines = ax.get_lines() + errors.get_lines()
    ax.legend(lines, [line.get_label() for line in lines], loc="lower center")
    return ax
)py";

}  // namespace

void addPlotModule(py::module_& module) {
  py::module_ plot = module.def_submodule(
      "plot", "Charts of hampa's results with matplotlib, imported only when a chart is drawn: curve, weights, noise.");
  // The submodule's dict serves as the globals, so each def becomes an attribute of plot and the
  // functions find _axes there when called. The source imports nothing at its top level, so hampa
  // can be imported without matplotlib.
  py::exec(kPlotSource, plot.attr("__dict__"));
}

}  // namespace hampa
