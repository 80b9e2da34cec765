#include "output/discard.h"

namespace ham::detail {

bool discarding = false;

}  // namespace ham::detail
