// The Assistant values snapping, stroke fitting and clicks read. They
// belong to the application's settings, which sit above the tools, so the
// application installs a source at start-up; without one snapping is
// switched off and the grid never acts.
#pragma once

#include <cstdint>

namespace penmoor {

struct SnapAssistantValues {
  int32_t connectFactor = 0;  // snap reach of strokes, in 1/100 inch of screen
  int32_t gridFactor = 0;     // grid reach in 1/100 inch of screen; 0 = no grid snapping
  int32_t snapEnabled = 0;    // the Snap switch, 0 or 1
  int32_t connectReach = 0;   // snap reach of dragged shapes, in 1/100 inch of screen
  // Packed tolerances of stroke fitting and recognition.
  int32_t curveTolerance = 0;
  int32_t lineTolerance = 0;
  int32_t shapeTolerance = 0;
  // Click tolerances, in 1/100 inch of screen: near, far and handle reach.
  int32_t tapSmall = 1;
  int32_t tapMedium = 2;
  int32_t tapLarge = 4;
};

class SnapAssistant {
 public:
  // Read at every snap, so a changed level or switch acts at once.
  virtual SnapAssistantValues Values() const = 0;

 protected:
  ~SnapAssistant() = default;
};

SnapAssistantValues CurrentSnapAssistant();

// Installs source (not owned); null removes it.
void SetSnapAssistant(const SnapAssistant* source);

}  // namespace penmoor
