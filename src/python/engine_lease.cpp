#include "python/engine_lease.h"

#include <pthread.h>

#include "output/errors.h"

namespace hampa {
namespace {

// Held by every lease. A thread that holds the lock may take Python's GIL
// (to check for Ctrl+C), so a thread that holds the GIL never waits for this
// lock: the bindings release the GIL first. A child forked while another
// thread held it gets a lock of its own (that thread does not go on in the
// child); the parent's stays allocated there, as it may be held.
std::mutex* engineLock = new std::mutex;
// Whether this thread holds a lease: a second one would wait for itself.
thread_local bool leaseHeld = false;

void giveChildItsLock() { engineLock = new std::mutex; }
[[maybe_unused]] const int forkHandlers = pthread_atfork(nullptr, nullptr, giveChildItsLock);
// The slot whose values are in `engine` now; null when none is.
EngineSlot* resident = nullptr;

ham::EngineValues& engineValues() { return ham::engine; }

// Takes the process's engine and origin into values.
void keep(SlotValues& values) {
  values.engine = engineValues();
  values.origin = ham::matrixOrigin;
}

// Makes values the process's engine and origin.
void restore(const SlotValues& values) {
  engineValues() = values.engine;
  ham::matrixOrigin = values.origin;
}

}  // namespace

EngineSlot::EngineSlot(const ham::EngineValues& values)
    : values_(std::make_unique<SlotValues>(SlotValues{values, {}})) {}

EngineSlot::~EngineSlot() {
  // A slot dropped inside a call (by a progress callable) goes under that
  // call's lease.
  std::unique_lock<std::mutex> lock(*engineLock, std::defer_lock);
  if (!leaseHeld) lock.lock();
  if (resident == this) resident = nullptr;
}

EngineLease::EngineLease(EngineSlot* slot) {
  if (leaseHeld) {
    throw ham::CommandError("hampa was called from inside one of its own calls (a progress callable, say); "
                            "call it once that call has returned");
  }
  lock_ = std::unique_lock<std::mutex>(*engineLock);
  leaseHeld = true;
  if (resident == slot) return;
  if (resident != nullptr) keep(*resident->values_);
  if (slot != nullptr) restore(*slot->values_);
  resident = slot;
}

EngineLease::~EngineLease() { leaseHeld = false; }

}  // namespace hampa
