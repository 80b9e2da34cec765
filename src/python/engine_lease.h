// The engine keeps its state in one process-wide record (`engine`), but a
// Python process may hold many memories at once. Each memory owns a slot with
// its own copy of the engine's values, and every call on it holds a lease:
// the process-wide lock, with the slot's values in `engine` for as long as
// the lease lives. The values stay in `engine` after the lease (the slot is
// resident) until a lease on another slot, or on the window's engine, moves
// them back into their slot.
#pragma once

#include <memory>
#include <mutex>

#include "engine/state/engine_record.h"

namespace hampa {

class EngineSlot {
 public:
  // A slot holding values, which become the engine's at the first lease.
  explicit EngineSlot(const ham::EngineValues& values);
  // Forgets the slot if it is resident; takes the lock, so the caller must
  // not hold a lease (nor, in Python, the GIL: see engine_lease.cpp).
  ~EngineSlot();
  EngineSlot(const EngineSlot&) = delete;
  EngineSlot& operator=(const EngineSlot&) = delete;

 private:
  friend class EngineLease;
  std::unique_ptr<ham::EngineValues> values_;
};

class EngineLease {
 public:
  // Takes the process-wide lock (waiting for any other lease to end) and
  // makes slot's values the engine's; with no slot, moves the resident
  // slot's values home and leaves `engine` to the caller (the window's
  // Solve), resident to no slot.
  explicit EngineLease(EngineSlot* slot);
  // Releases the lock.
  ~EngineLease() = default;
  EngineLease(const EngineLease&) = delete;
  EngineLease& operator=(const EngineLease&) = delete;

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace hampa
