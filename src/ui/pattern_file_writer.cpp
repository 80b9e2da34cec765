/*
 * Writes one side of the pattern table as text through the engine's shared uiFile, which is
 * assigned to the new name each time.
 */
#include "ui/pattern_file_writer.h"

#include "engine/engine_state.h"
#include "output/formats.h"

namespace ham {

void writePatternFile(const std::string& name, const std::array<PatternRow, kTableRows + 1>& rows,
                      std::int32_t count) {
  TextFile& file = engine.uiFile;
  file.assign(name);
  file.rewrite();
  // A count of 0 skips the loop, and the file holds the 9999 line alone.
  for (std::int32_t k = 1; k <= count; ++k) {
    for (int i = 1; i <= 9; ++i) writeInt(file, rows[k][i], 8);
    file.writeLine();
  }
  file.writeText("9999");
  file.writeLine();
  file.close();
}

}  // namespace ham
