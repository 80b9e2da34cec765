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

}  // namespace

EngineSlot::EngineSlot(const ham::EngineValues& values)
    : values_(std::make_unique<ham::EngineValues>(values)) {}

EngineSlot::~EngineSlot() {
  const std::lock_guard<std::mutex> lock(engineLock);
  if (resident == this) resident = nullptr;
}

EngineLease::EngineLease(EngineSlot* slot) : lock_(engineLock) {
  if (resident == slot) return;
  if (resident != nullptr) *resident->values_ = engineValues();
  if (slot != nullptr) engineValues() = *slot->values_;
  resident = slot;
}

}  // namespace hampa
