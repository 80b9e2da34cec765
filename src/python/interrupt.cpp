/*
 * Lets engine work that runs without the GIL notice Ctrl+C: proceed takes the GIL now and then and
 * keeps a raised error in three owned references, which restoreError or raiseWith later hands back
 * to Python.
 */
#include "python/interrupt.h"

namespace hampa {

bool interpreterEnding() {
#if PY_VERSION_HEX >= 0x030D0000
  return Py_IsFinalizing() != 0;
#else
  return _Py_IsFinalizing() != 0;
#endif
}

InterruptCheck::~InterruptCheck() {
  // Without a kept error there is nothing to release, so the GIL is not taken.
  if (type_ == nullptr) return;
  const PyGILState_STATE gil = PyGILState_Ensure();
  Py_XDECREF(type_);
  Py_XDECREF(value_);
  Py_XDECREF(traceback_);
  PyGILState_Release(gil);
}

bool InterruptCheck::proceed(std::int64_t done, std::int64_t total) {
  if (interpreterEnding()) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastCheck_ < std::chrono::milliseconds(20)) return true;
  lastCheck_ = now;
  const PyGILState_STATE gil = PyGILState_Ensure();
  bool goOn = PyErr_CheckSignals() == 0;
  if (goOn) {
    try {
      goOn = report(done, total);
    } catch (pybind11::error_already_set& error) {
      error.restore();
      goOn = false;
    }
  }
  // Fetching clears Python's error indicator, so the error does not stay pending on this thread
  // while the work winds down.
  if (PyErr_Occurred() != nullptr) PyErr_Fetch(&type_, &value_, &traceback_);
  PyGILState_Release(gil);
  return goOn;
}

void InterruptCheck::restoreError() {
  PyErr_Restore(type_, value_, traceback_);
  // PyErr_Restore took over the references; clearing them keeps the destructor from releasing them
  // twice.
  type_ = value_ = traceback_ = nullptr;
}

void InterruptCheck::raiseWith(const char* name, const pybind11::object& value) {
  // Until normalized, value_ may be null or no exception object, and could not carry the
  // attribute.
  PyErr_NormalizeException(&type_, &value_, &traceback_);
  if (value_ != nullptr) PyObject_SetAttrString(value_, name, value.ptr());
  restoreError();
  throw pybind11::error_already_set();
}

}  // namespace hampa
