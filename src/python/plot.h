// hampa.plot: charts of a training's curve, a memory's weights and a noise
// table, drawn with matplotlib, which is imported only when one is drawn.
#pragma once

#include <pybind11/pybind11.h>

namespace hampa {

// Adds the submodule plot to module.
void addPlotModule(pybind11::module_& module);

}  // namespace hampa
