// MapMergeBatch: merges many small maps into a large one. Each merge
// into a large map costs by its size, so small pieces are gathered in a
// temporary map first and merged in together.
#pragma once

#include "model/planar/planar_map.h"

namespace penmoor {

class MapMergeBatch {
 public:
  explicit MapMergeBatch(PlanarMap& target) : target_(target) {}
  ~MapMergeBatch();
  MapMergeBatch(const MapMergeBatch&) = delete;
  MapMergeBatch& operator=(const MapMergeBatch&) = delete;

  // Merges the map into the target, directly or through the batch; 0 or -1.
  int Add(PlanarMap& piece);
  // Merges what the batch holds into the target; 0 or -1.
  int Flush();
  bool Active() const { return active_; }

 private:
  int Start();

  PlanarMap& target_;
  PlanarMap temporary_;
  bool active_ = false;
};

}  // namespace penmoor
