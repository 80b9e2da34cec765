#include "ui/window/matrix_file.h"

#include "engine/files/number_reader.h"
#include "engine/state/engine_record.h"
#include "engine/training/reports.h"
#include "output/formats.h"

namespace ham {

namespace {

constexpr int kValueWidth = 7;

}  // namespace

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

void loadMatrixFile(const std::string& path) {
  TextFile& file = engine.uiFile;
  file.assign(path);
  file.reset();
  for (int i = 1; i <= kMatrixFileRows; ++i) {
    for (int j = 1; j <= kMatrixFileColumns; ++j) {
      std::int32_t& cell = engine.matW[cellIndex(i, j)];
      if (!readInteger(file, cell)) cell = 0;
      file.ioCheck();
    }
    skipLine(file);
    file.ioCheck();
  }
  file.close();
  engine.matrixLoaded = true;
  logMatrix(engine.matW, kMatrixFileRows, kMatrixFileColumns);
}

}  // namespace ham
