#include "output/results_file.h"

namespace ham {

TextFile resultsFile;

}  // namespace ham
