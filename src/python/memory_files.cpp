/*
 * Makes memories from files, weight arrays and pickle states, and writes them back out. Each route
 * that makes a memory checks its Python arguments and reads its input first, then builds the
 * memory in builtWithoutGil from C++ values alone. load picks its route by the text it has read;
 * its memory file route and unpickling share parsedRecord and installed, so both accept the same
 * text. Saving and pickling take the opposite way, with the memory's own work done inside
 * withoutGil.
 */
#include "python/memory_files.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/setup.h"
#include "python/arrays.h"
#include "python/interrupt.h"
#include "python/path_files.h"
#include "ui/memory/memory_file.h"
#include "ui/window/matrix_file.h"

namespace hampa {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// text, the memory file called name, as its record; ValueError with the
// parser's "FILE:LINE: WHAT" for a fault.
ham::MemoryRecord parsedRecord(std::string_view text, const std::string& name) {
  ham::MemoryRecord record;
  if (const ham::Status read = ham::parseMemoryFile(text, name, record); !read.ok()) valueError(read.message());
  return record;
}

// The count is checked before the build, so 0 or 2147483648 is refused with no memory made. The
// range ends at int32's maximum because the result is held in an int32_t.
MemoryHolder installed(const ham::MemoryRecord& record, std::int64_t maxPresentations) {
  const std::int32_t checked = checkedInt(maxPresentations, "max_presentations", 1, kInt32Max);
  return builtWithoutGil([&] { return std::make_unique<Memory>(record, checked); });
}

MemoryHolder loadClassicFile(std::string_view text, const std::string& name, const LoadArguments& arguments) {
  // This asks only whether each length was given; a length of 0 passes here and is judged by
  // checkedSetup.
  if (!arguments.aLen || !arguments.bLen) {
    valueError(name + " is a classic matrix file, which does not hold the memory's lengths: give a_len and b_len.");
  }
  // The setup comes before the parse, so a length out of range is reported ahead of a fault in the
  // file. A value left out takes the constructor's default, so a missing beta becomes 0.5, while
  // an explicit 0.0 is kept and goes to checkedSetup.
  const ham::RunSetup setup =
      checkedSetup(*arguments.aLen, *arguments.bLen, arguments.beta.value_or(kDefaultBeta),
                   arguments.limit.value_or(kDefaultLimit), arguments.option.value_or(kDefaultOption),
                   arguments.unity.value_or(kDefaultUnity), arguments.maxPresentations);
  ham::MatrixFileCells cells{};
  if (const ham::Status read = ham::parseMatrixFile(text, name, cells); !read.ok()) valueError(read.message());
  return builtWithoutGil([&] {
    auto memory = std::make_unique<Memory>(setup);
    memory->loadMatrixCells(cells);
    return memory;
  });
}

}  // namespace

void save(Memory& memory, const FilePath& path) {
  const std::string name = pathName(path);
  InterruptCheck interrupt;
  const ham::Status saved = withoutGil(interrupt, [&] { return memory.save(name); });
  // Raised here and not in the lambda, as setting a Python error needs the GIL, which is held
  // again once withoutGil has returned.
  if (!saved.ok()) raiseOsError(saved);
}

MemoryHolder load(const FilePath& path, const LoadArguments& arguments) {
  const std::string text = readFileText(path);
  const std::string name = pathName(path);
  // The content decides, not the extension: a memory file renamed to .wmat1 still takes the memory
  // file route.
  if (!ham::isMemoryFileText(text)) return loadClassicFile(text, name, arguments);
  // Presence alone is tested, so even a value equal to the file's own is refused.
  // max_presentations is exempt, having a default and no empty state.
  if (arguments.aLen || arguments.bLen || arguments.beta || arguments.limit || arguments.option || arguments.unity) {
    valueError(name + " is a memory file, which holds the memory's lengths and parameters: give none of a_len, "
                      "b_len, beta, limit, option and unity with it.");
  }
  return installed(parsedRecord(text, name), arguments.maxPresentations);
}

MemoryHolder fromWeights(const py::object& weights, double beta, double limit, std::int64_t option,
                         std::int64_t unity, std::int64_t maxPresentations, const py::object& a,
                         const py::object& b) {
  const py::array array = numbersArray(weights, "W");
  // Tested before the lengths are taken from the shape, since a one-dimensional array has no
  // shape(1). A 0 x 5 array is refused here too; the upper end of the range is left to
  // checkedSetup.
  if (array.ndim() != 2 || array.shape(0) < 1 || array.shape(1) < 1) {
    valueError("W has shape " + shapeText(array) + "; expected (a_len, b_len), each from 1 to " +
               std::to_string(ham::kMaxSetupLength) + ".");
  }
  const ham::RunSetup setup =
      checkedSetup(array.shape(0), array.shape(1), beta, limit, option, unity, maxPresentations);
  const std::vector<std::int32_t> cells = readMatrix(array, "W", setup.aLen, setup.bLen);
  // One None beside one array raises here. With both None, set stays empty and the memory gets
  // weights but no pairs.
  if (a.is_none() != b.is_none()) valueError("A and B must be given together.");
  std::optional<ham::PatternSet> set;
  if (!a.is_none()) set = readPairs(setup, a, b);
  return builtWithoutGil([&] {
    auto memory = std::make_unique<Memory>(setup);
    memory->setWeights(cells);
    if (set) memory->setPairs(*set);
    return memory;
  });
}

py::tuple memoryState(Memory& memory) {
  InterruptCheck interrupt;
  const std::string text = withoutGil(interrupt, [&] { return ham::memoryFileText(memory.record()); });
  // Kept as bytes because pybind11 would turn a std::string into a str by decoding it as UTF-8,
  // which fails on other bytes. The order of the two items is the one memoryFromState checks.
  return py::make_tuple(py::bytes(text), memory.setup().maxPresentations);
}

MemoryHolder memoryFromState(const py::tuple& state) {
  // The size is tested first, so that state[0] and state[1] are reached only when both exist.
  if (state.size() != 2 || !py::isinstance<py::bytes>(state[0]) || !py::isinstance<py::int_>(state[1])) {
    valueError("the state of a hampa.Memory is its memory file's text (bytes) and max_presentations (int).");
  }
  return installed(parsedRecord(state[0].cast<std::string>(), "the pickled memory"), state[1].cast<std::int64_t>());
}

// copyreg.__newobj__ calls the class's __new__ without __init__, so pickle first makes an empty
// instance and then hands the third item to its __setstate__, which py::pickle binds to
// memoryFromState. Taking the type from self keeps a Python subclass as it is.
py::tuple memoryReduce(const py::object& self) {
  const py::object newObject = py::module_::import("copyreg").attr("__newobj__");
  return py::make_tuple(newObject, py::make_tuple(py::type::of(self)), self.attr("__getstate__")());
}

}  // namespace hampa
