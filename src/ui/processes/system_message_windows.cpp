/*
 * Fetches the system's text for an error code into a fixed buffer; a failed FormatMessageA returns
 * length 0, which gives the empty string.
 */
#ifdef _WIN32

#include <windows.h>

#include "ui/processes/system_message.h"

namespace ham {

std::string systemMessage(unsigned long code) {
  char text[1024] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      code, 0, text, sizeof text, nullptr);
  return std::string(text, length);
}

}  // namespace ham

#endif  // _WIN32
