// The nine values of the setup file: their indices in the file's order, the
// record that holds them (the engine's state and a quiet run's setup are
// built on it) and the one list of its members that every reader, writer and
// copy of the nine goes through.
#pragma once

#include <cstdint>

namespace ham {

// The values in the order of the file, one a line.
enum SetupValueIndex : int {
  kRunModeField,
  kMaxPresentationsField,
  kALenField,
  kBLenField,
  kSimulationField,
  kBetaField,
  kLimitField,
  kOptionField,
  kUnityField,
};
inline constexpr int kSetupValueCount = 9;

// The values under the engine's names, all 0 until a setup gives them.
struct SetupValues {
  std::int32_t runMode = 0;
  std::int32_t maxPresentations = 0;
  std::int32_t aLen = 0;
  std::int32_t bLen = 0;
  std::int32_t simulationFlag = 0;
  double beta = 0.0;
  double limit = 0.0;
  std::int32_t transferOption = 0;
  std::int32_t unity = 0;
};

// Calls each(field, member) for the nine members of values (a SetupValues or
// a record built on it, const or not) in the file's order.
template <class Values, class Each>
void forEachSetupValue(Values& values, Each&& each) {
  each(kRunModeField, values.runMode);
  each(kMaxPresentationsField, values.maxPresentations);
  each(kALenField, values.aLen);
  each(kBLenField, values.bLen);
  each(kSimulationField, values.simulationFlag);
  each(kBetaField, values.beta);
  each(kLimitField, values.limit);
  each(kOptionField, values.transferOption);
  each(kUnityField, values.unity);
}

}  // namespace ham
