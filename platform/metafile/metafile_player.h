// Plays an enhanced metafile record by record, keeping the device
// context's state as the records change it, and hands every record with
// that state to a handler. The header's frame (0.01 mm) is mapped onto an
// output rectangle, as playing a metafile into a rectangle does.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/rect.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_dc_state.h"

namespace penmoor {

class MetafilePlayer;

class MetafileRecordHandler {
 public:
  virtual ~MetafileRecordHandler() = default;
  // Called after the player has applied the record to its state.
  virtual void OnRecord(const EmfRecord& record, const MetafilePlayer& player) = 0;
};

class MetafilePlayer {
 public:
  MetafilePlayer(const EnhMetaFile& metafile, const RECT& output);

  // Every record after the header, in order, up to EMR_EOF.
  void Play(MetafileRecordHandler& handler);
  // Applies one record to the state (exposed for the players' tests).
  void Apply(const EmfRecord& record);

  const DcState& State() const { return state_; }
  // Open path brackets of the metafile: BEGINPATH adds one, ENDPATH and
  // ABORTPATH take one away, never below 0.
  int32_t PathDepth() const { return pathDepth_; }
  // Record coordinates to the output rectangle's units: world transform,
  // then the window mapping, then the frame onto the output.
  Affine RecordToOutput() const;
  // Reference-device pixels to the output rectangle's units.
  const Affine& DeviceToOutput() const { return deviceToOutput_; }
  const EnhMetaFile& Metafile() const { return metafile_; }

 private:
  void ApplyObjectRecord(const EmfRecord& record);
  void ApplyMappingRecord(const EmfRecord& record);
  void ApplyWorldTransform(const EmfRecord& record);
  void SelectObject(uint32_t index);
  void RestoreDC(int32_t relative);
  MetaObject* Slot(uint32_t index);

  const EnhMetaFile& metafile_;
  ReferencePixelSize device_;
  Affine deviceToOutput_;
  DcState state_;
  std::vector<DcState> saved_;
  std::vector<MetaObject> objects_;
  int32_t pathDepth_ = 0;
};

// The stock object a SELECTOBJECT index names (kStockObjectFlag set).
MetaObject StockObject(uint32_t index);

}  // namespace penmoor
