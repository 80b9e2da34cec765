// The Windows system's own words for its error codes.
#pragma once

#include <string>

namespace ham {

// The text the system has for error code (FormatMessage), as it gives it,
// its line end included; "" when it has none. Windows only.
std::string systemMessage(unsigned long code);

}  // namespace ham
