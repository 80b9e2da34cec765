#include "python/interrupt.h"

namespace hampa {

InterruptCheck::~InterruptCheck() {
  if (type_ == nullptr) return;
  const PyGILState_STATE gil = PyGILState_Ensure();
  Py_XDECREF(type_);
  Py_XDECREF(value_);
  Py_XDECREF(traceback_);
  PyGILState_Release(gil);
}

bool InterruptCheck::proceed(std::int64_t, std::int64_t) {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastCheck_ < std::chrono::milliseconds(20)) return true;
  lastCheck_ = now;
  const PyGILState_STATE gil = PyGILState_Ensure();
  const bool raised = PyErr_CheckSignals() != 0;
  if (raised) PyErr_Fetch(&type_, &value_, &traceback_);
  PyGILState_Release(gil);
  return !raised;
}

void InterruptCheck::restoreError() {
  PyErr_Restore(type_, value_, traceback_);
  type_ = value_ = traceback_ = nullptr;
}

}  // namespace hampa
