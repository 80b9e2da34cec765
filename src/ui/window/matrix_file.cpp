/*
 * Saves and loads the weight matrix in two formats, the classic text block of nine rows by eight
 * and the memory file. Saving picks the format by the path's extension, loading by the text found
 * in the file. Both loaders parse into local storage and make their checks before they change the
 * engine, so a refused file leaves the matrix and lengths as they were. The weights, lengths and
 * the file object used for classic saves all live in the shared engine record, and matrixOrigin is
 * kept in step with the matrix held.
 */
#include "ui/window/matrix_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "engine/files/number_reader.h"
#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "engine/training/reports.h"
#include "output/errors.h"
#include "output/formats.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"
#include "ui/memory/current_memory.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/matrix_fit.h"
#include "ui/pairs/pattern_set.h"
#include "ui/setup/form.h"

namespace ham {

namespace {

// With the blank written after it a value takes 8 characters, so a line of eight values is 64
// characters before its line end.
constexpr int kValueWidth = 7;
constexpr char kEndOfFile = 26;  // Ctrl-Z ends a file the engine reads

// The tokens of a line as the engine's number reader sees them: runs of
// characters above code 32.
std::vector<std::string_view> engineTokens(std::string_view line) {
  // The tokens are views into line, so the text behind it must outlive them. Tabs and other
  // control characters separate tokens as blanks do; a comma does not, so "5,6" is one token.
  std::vector<std::string_view> tokens;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && static_cast<unsigned char>(line[pos]) <= 32) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && static_cast<unsigned char>(line[pos]) > 32) ++pos;
    // Blanks at the end of the line leave start at line.size(), and this test keeps them from
    // adding an empty token.
    if (pos > start) tokens.push_back(line.substr(start, pos - start));
  }
  return tokens;
}

std::string shapeText(std::int32_t aLen, std::int32_t bLen) {
  return "A Len " + std::to_string(aLen) + " x B Len " + std::to_string(bLen);
}

// The weights of a bitmap set's matrix of aLen x bLen that the classic
// file's nine rows of eight cannot hold, whether saved or loaded (the
// classic set's file is its own format and drops none by design).
std::int32_t classicFileDrops(std::int32_t aLen, std::int32_t bLen) {
  // Stays 0 unless the active set is a bitmap set, because the callback runs for no other.
  std::int32_t drops = 0;
  activeSet().onGridSet([&](const PatternSet&) {
    // For A Len 10 and B Len 12 the file holds 9 x 8 = 72 of 120 weights, so 48 are dropped.
    // Lengths within 9 x 8 give 0, and so does A Len 0 before any run or load.
    drops = aLen * bLen - std::min(aLen, kMatrixFileRows) * std::min(bLen, kMatrixFileColumns);
  });
  return drops;
}

std::string saveMemoryFile(const std::string& path) {
  MemoryRecord record = currentMemory();
  record.program = memoryProgramText();
  record.saved = memorySavedTime();
  if (Status written = writeFileAtomically(path, memoryFileText(record)); !written.ok()) {
    throw CommandError(std::move(written));
  }
  // Changed only after the write has succeeded, so a failed save leaves the origin of the matrix
  // as it was.
  matrixOrigin.program = record.program;
  matrixOrigin.saved = record.saved;
  return "Saved the memory to " + path + ": " + memorySummary(record);
}

// The record is parsed and compared with the active set before installMemory, the first step that
// touches the engine.
std::string loadMemoryFile(std::string_view text, const std::string& path) {
  MemoryRecord record;
  if (Status read = parseMemoryFile(text, path, record); !read.ok()) throw CommandError(std::move(read));
  const PatternShape a = activeSet().a();
  const PatternShape b = activeSet().b();
  if (!lengthsFitShapes(record.aLen, record.bLen, a, b)) {
    throw CommandError(path + ": the memory is for " + shapeText(record.aLen, record.bLen) +
                       ", but the pairs in use have A " + std::to_string(a.length) + " and B " +
                       std::to_string(b.length) + " elements. Make a set of its lengths (New Set or Load Pairs) first");
  }
  installMemory(record);
  // Must follow installMemory, so that the log shows the new weights under the new lengths.
  logMatrix(engine.matW, engine.aLen, engine.bLen);
  return "Loaded the memory " + path + ": " + memorySummary(record);
}

// Before any run the setup file gives the lengths the cells go to, read
// once through the setup form, whose checks hold the engine's: every problem
// names the file, the line and the value.
SetupValues setupForFirstLoad() {
  SetupForm form = defaultSetupForm();
  const std::vector<Status> problems = readSetupForm(kSetupFileName, form);
  // Only the first problem is reported, though the form may have found several.
  if (!problems.empty()) throw CommandError(problems.front());
  return setupFormValues(form);
}

// A bitmap set's matrix goes beyond the classic file when the lengths the
// file would go to do (its memory file holds it whole).
void requireClassicFileFits(const std::string& path, std::int32_t aLen, std::int32_t bLen) {
  if (classicFileDrops(aLen, bLen) == 0) return;
  throw CommandError(path + ": a .wmat1 file holds " + std::to_string(kMatrixFileRows) + " x " +
                     std::to_string(kMatrixFileColumns) + " weights, but the lengths in use are " +
                     shapeText(aLen, bLen) + ". Load the memory file (.hamm) saved for these pairs instead");
}

// Everything that can refuse the file, the parse, the setup file and the size check, comes before
// the first assignment to engine. Keep new checks above that point, or a failed load could leave
// new lengths with old weights.
std::string loadClassicFile(std::string_view text, const std::string& path) {
  MatrixFileCells cells{};
  if (Status read = parseMatrixFile(text, path, cells); !read.ok()) throw CommandError(std::move(read));
  std::optional<SetupValues> firstLoad;
  // A Len 0 means that neither a run nor a load has set the lengths yet. Otherwise the setup file
  // is not read and the current lengths stay.
  if (engine.aLen == 0) firstLoad = setupForFirstLoad();
  requireClassicFileFits(path, firstLoad ? firstLoad->aLen : engine.aLen, firstLoad ? firstLoad->bLen : engine.bLen);
  std::string source;
  if (firstLoad) {
    // Replaces only the SetupValues part of the engine record. It has to come before the cells are
    // stored, because cellIndex places them by the current A Len.
    static_cast<SetupValues&>(engine) = *firstLoad;
    engine.trainedOption = firstLoad->transferOption;
    source = " (the lengths and option of " + std::string(kSetupFileName) + ")";
  }
  for (int i = 1; i <= kMatrixFileRows; ++i) {
    for (int j = 1; j <= kMatrixFileColumns; ++j) {
      // The file's cells lie row by row from 0, while i and j count from 1: row 2, value 3 is
      // cells[10]. Cells of the matrix outside the nine by eight block are not written.
      engine.matW[cellIndex(i, j)] = cells[static_cast<std::size_t>((i - 1) * kMatrixFileColumns + j - 1)];
    }
  }
  engine.matrixLoaded = true;
  // A classic file carries only weights, so the origin noted for an earlier memory is cleared.
  matrixOrigin = MatrixOrigin{};
  // Logs the block read from the file, nine by eight, whatever the engine's lengths are.
  logMatrix(engine.matW, kMatrixFileRows, kMatrixFileColumns);
  return "Loaded the matrix " + path + " into " + shapeText(engine.aLen, engine.bLen) + source + ", option " +
         std::to_string(engine.trainedOption);
}

}  // namespace

// Takes the weights through cellIndex, so their places in the matrix follow the current A Len. The
// size is not checked here; saveMatrix does that first.
void saveMatrixFile(const std::string& path) {
  TextFile& file = engine.uiFile;
  file.assign(path);
  file.rewrite();
  for (int i = 1; i <= kMatrixFileRows; ++i) {
    for (int j = 1; j <= kMatrixFileColumns; ++j) {
      writeInt(file, engine.matW[cellIndex(i, j)], kValueWidth);
      file.writeChar(' ');
    }
    file.writeLine();
  }
  file.close();
}

Status parseMatrixFile(std::string_view text, const std::string& fileName, MatrixFileCells& cells) {
  // Without a Ctrl-Z find gives npos, and substr then keeps the whole text.
  text = text.substr(0, text.find(kEndOfFile));
  const std::vector<std::string_view> lines = textLines(text);
  if (std::ssize(lines) < kMatrixFileRows) {
    return Status::failure(fileName + ": the file ends after " + std::to_string(lines.size()) + " of " +
                           std::to_string(kMatrixFileRows) + " lines");
  }
  // Values gather here and reach cells only once all nine lines have passed, which keeps cells
  // unchanged on failure.
  MatrixFileCells parsed{};
  for (int i = 0; i < kMatrixFileRows; ++i) {
    const std::vector<std::string_view> tokens = engineTokens(lines[static_cast<std::size_t>(i)]);
    const std::string where = fileName + ":" + std::to_string(i + 1) + ": ";
    // Words are checked before they are counted, so a line "1 2 x" is reported for "x" and not for
    // holding 3 of 8 values.
    for (int j = 0; j < kMatrixFileColumns && j < std::ssize(tokens); ++j) {
      const std::string_view token = tokens[static_cast<std::size_t>(j)];
      if (!parseInteger(token, parsed[static_cast<std::size_t>(i * kMatrixFileColumns + j)])) {
        return Status::failure(where + "\"" + std::string(token) + "\" is not a whole number");
      }
    }
    if (std::ssize(tokens) < kMatrixFileColumns) {
      return Status::failure(where + "the line holds " + std::to_string(tokens.size()) + " of " +
                             std::to_string(kMatrixFileColumns) + " values");
    }
  }
  cells = parsed;
  return {};
}

bool isMemoryFilePath(std::string_view path) {
  const std::string_view extension = kMemoryFileExtension;
  // Without this test a path shorter than the extension would put the start of the comparison
  // before the path's first character.
  if (path.size() < extension.size()) return false;
  // Only the path's characters are lowered, so "NET.HAMM" matches as long as kMemoryFileExtension
  // itself is in lower case.
  return std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                    [](char x, char y) { return x == static_cast<char>(std::tolower(static_cast<unsigned char>(y))); });
}

std::string saveMatrixFilter() {
  const std::string classic = kMatrixFileFilter;
  const std::string memory = kMemoryFileFilter;
  // Before any run or load the lengths are 0 and nothing would be dropped, so the classic filter
  // comes first then.
  return classicFileDrops(engine.aLen, engine.bLen) > 0 ? memory + "|" + classic : classic + "|" + memory;
}

std::string saveMatrix(const std::string& path) {
  if (isMemoryFilePath(path)) return saveMemoryFile(path);
  // Checked before saveMatrixFile opens the path, since opening it for writing would already
  // replace an existing file.
  if (const std::int32_t drops = classicFileDrops(engine.aLen, engine.bLen); drops > 0) {
    throw CommandError("A .wmat1 file would drop " + std::to_string(drops) + " of the " +
                       std::to_string(engine.aLen * engine.bLen) + " weights of this matrix (" +
                       shapeText(engine.aLen, engine.bLen) + "). Save it as a memory file (.hamm)");
  }
  saveMatrixFile(path);
  return "Saved the matrix to " + path;
}

std::string loadMatrix(const std::string& path) {
  // The file is opened as every file command opens one, so that a name that
  // cannot be opened gives the same report ("File not found.").
  TextFile& file = engine.uiFile;
  file.assign(path);
  file.reset();
  file.close();
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) throw CommandError(std::move(read));
  // The content decides here, not the name: a memory file renamed to .wmat1 still loads as a
  // memory.
  return isMemoryFileText(text) ? loadMemoryFile(text, path) : loadClassicFile(text, path);
}

}  // namespace ham
