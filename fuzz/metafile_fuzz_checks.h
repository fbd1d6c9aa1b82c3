// What the metafile fuzzers require of every accepted metafile: its
// records tile its bytes as the reader promises, and playing it (the
// player's state, the path recorder, the import) neither crashes nor adds
// anything but shapes, texts and bitmaps.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_player.h"
#include "platform/metafile/path_recorder.h"
#include "render/interchange/emf_import.h"

namespace penmoor {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "metafile fuzz: %s\n", what);
  std::abort();
}

// Replays every record on a path of its own, as the import does inside
// a bracket, so each drawing record's geometry is read.
class PathReplay : public MetafileRecordHandler {
 public:
  void OnRecord(const EmfRecord& record, const MetafilePlayer& player) override {
    ReplayOnPath(path_, record, player.State());
    Require(path_.Points().size() == path_.Types().size(), "points and types apart");
    if (path_.Points().size() > 100000) path_.Clear();
  }

 private:
  PathRecorder path_;
};

inline void CheckMetafile(const EnhMetaFile& file) {
  size_t at = 0;
  for (const EmfRecord& r : file.Records()) {
    Require(r.bytes.data() == file.Bytes().data() + at, "records do not follow each other");
    Require(r.Size() >= 8 && r.Size() % 4 == 0, "a record of a bad size");
    at += r.Size();
  }
  Require(at == file.Bytes().size(), "records do not cover the bytes");
  const RECTL32& frame = file.Header().rclFrame;
  Require(frame.right > frame.left && frame.bottom > frame.top, "an empty frame");

  const RECT source{frame.left, frame.top, frame.right, frame.bottom};
  PathReplay replay;
  MetafilePlayer(file, source).Play(replay);

  CPicShape* root = new CPicShape();
  ImportEnhMetaFile(file, *root, {0, 14400, 0, 14400}, source);
  for (CPicObj* o = root->frontmost; o != nullptr; o = o->back)
    Require(dynamic_cast<CPicShape*>(o) || dynamic_cast<CPicText*>(o) || dynamic_cast<CPicBitmap*>(o),
            "an import made an unknown object");
  root->Delete();
}

}  // namespace penmoor
