// The engine keeps its state in one process-wide record (`engine`), and the
// window keeps how its matrix came to be beside it (`matrixOrigin`), but a
// Python process may hold many memories at once. Each memory owns a slot with
// its own copy of both, and every call on it holds a lease: the process-wide
// lock, with the slot's values in `engine` and `matrixOrigin` for as long as
// the lease lives. The values stay there after the lease (the slot is
// resident) until a lease on another slot, or on the window's engine, moves
// them back into their slot.
#pragma once

#include <memory>
#include <mutex>

#include "engine/state/engine_record.h"
#include "ui/memory/current_memory.h"

namespace hampa {

// What a slot keeps while it is not resident.
struct SlotValues {
  ham::EngineValues engine;
  ham::MatrixOrigin origin;
};

class EngineSlot {
 public:
  // A slot holding values and a matrix with no origin, which become the
  // engine's at the first lease.
  explicit EngineSlot(const ham::EngineValues& values);
  // Forgets the slot if it is resident; takes the lock unless this thread
  // holds a lease, so the caller must not hold the GIL (see
  // engine_lease.cpp).
  ~EngineSlot();
  EngineSlot(const EngineSlot&) = delete;
  EngineSlot& operator=(const EngineSlot&) = delete;

 private:
  friend class EngineLease;
  std::unique_ptr<SlotValues> values_;
};

class EngineLease {
 public:
  // Takes the process-wide lock (waiting for any other lease to end) and
  // makes slot's values the engine's and its origin the matrix's; with no
  // slot, moves the resident slot's values home and leaves `engine` and
  // `matrixOrigin` to the caller (the window's Solve), resident to no slot.
  // Raises CommandError when this thread holds a lease already.
  explicit EngineLease(EngineSlot* slot);
  // Releases the lock.
  ~EngineLease();
  EngineLease(const EngineLease&) = delete;
  EngineLease& operator=(const EngineLease&) = delete;

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace hampa
