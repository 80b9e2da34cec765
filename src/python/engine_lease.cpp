#include "python/engine_lease.h"

namespace hampa {
namespace {

// Held by every lease. A thread that holds the lock may take Python's GIL
// (to check for Ctrl+C), so a thread that holds the GIL never waits for this
// lock: the bindings release the GIL first.
std::mutex engineLock;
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
  const std::lock_guard<std::mutex> lock(engineLock);
  if (resident == this) resident = nullptr;
}

EngineLease::EngineLease(EngineSlot* slot) : lock_(engineLock) {
  if (resident == slot) return;
  if (resident != nullptr) keep(*resident->values_);
  if (slot != nullptr) restore(*slot->values_);
  resident = slot;
}

}  // namespace hampa
