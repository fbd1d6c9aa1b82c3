// Draws an enhanced metafile on a DeviceContext: the player keeps the
// state, and each drawing record is drawn with its coordinates mapped onto
// the output rectangle (the device context's logical units) through the
// record's whole transform, so the device context itself needs no world
// transform. Texts are drawn left-aligned at their reference point (the
// device context measures no runs); bitmaps need their own colours.
#pragma once

#include "platform/gdi/device_context.h"
#include "platform/metafile/metafile_player.h"
#include "platform/metafile/path_recorder.h"

namespace penmoor {

class DeviceContextPlayback : public MetafileRecordHandler {
 public:
  explicit DeviceContextPlayback(DeviceContext& dc) : dc_(dc) {}
  void OnRecord(const EmfRecord& record, const MetafilePlayer& player) override;

 private:
  void DrawPath(const MetafilePlayer& player, bool stroke, bool fill);
  void TracePath(const Affine& toOutput);
  void DrawText(const EmfRecord& record, size_t textOffset, bool wide, const MetafilePlayer& player);
  void DrawBitmap(const EmfRecord& record, const MetafilePlayer& player);

  DeviceContext& dc_;
  PathRecorder path_;
};

// Plays the whole metafile onto dc, its frame filling output.
void PlayEnhMetaFile(const EnhMetaFile& metafile, DeviceContext& dc, const RECT& output);

}  // namespace penmoor
