// The Assistant at its middle ("Normal") levels for the tests and the
// benchmarks of tools in a view: snapping on, no grid.
#pragma once

#include "editing/tools/snap_assistant.h"

namespace penmoor {

class NormalAssistant final : public SnapAssistant {
 public:
  NormalAssistant() { SetSnapAssistant(this); }
  ~NormalAssistant() { SetSnapAssistant(nullptr); }
  NormalAssistant(const NormalAssistant&) = delete;
  NormalAssistant& operator=(const NormalAssistant&) = delete;

  SnapAssistantValues Values() const override {
    SnapAssistantValues v;
    v.connectFactor = 6;
    v.connectReach = 10;
    v.snapEnabled = 1;
    v.curveTolerance = 0x300FF00;
    v.lineTolerance = 0xA002010;
    v.shapeTolerance = 0x14004010;
    v.tapSmall = 2;
    v.tapMedium = 4;
    v.tapLarge = 7;
    return v;
  }
};

}  // namespace penmoor
