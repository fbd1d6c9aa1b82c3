// The record handler of an import: every record first plays on the
// player's state; drawing records then become shapes, inside a path
// bracket they add to the recorded path, and text and bitmap records
// become their own objects.
#include "render/interchange/emf_import.h"

#include <exception>

#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

namespace {

// Records drawn with the pen alone: outside a bracket Outline converts them without a fill, so
// open figures stay open.
bool IsStrokeRecord(uint32_t type) {
  switch (type) {
    case EMR_POLYBEZIER:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
    case EMR_POLYPOLYLINE:
    case EMR_ANGLEARC:
    case EMR_LINETO:
    case EMR_ARCTO:
    case EMR_POLYDRAW:
    case EMR_POLYBEZIER16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
    case EMR_POLYPOLYLINE16:
    case EMR_POLYDRAW16: return true;
    default: return false;
  }
}

// Polygons take the brush as well as the pen, and asking for the fill also makes ConvertPath close
// their figures.
bool IsFillRecord(uint32_t type) {
  return type == EMR_POLYGON || type == EMR_POLYPOLYGON || type == EMR_POLYGON16 || type == EMR_POLYPOLYGON16;
}

bool IsFigureRecord(uint32_t type) {
  switch (type) {
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_ROUNDRECT:
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE: return true;
    default: return false;
  }
}

// Keeps one import state across the records, so points gathered in a bracket are still there when
// a later record fills or strokes the path.
class EmfImportHandler : public MetafileRecordHandler {
 public:
  explicit EmfImportHandler(EmfImportState& state) : state_(state) {}

  void OnRecord(const EmfRecord& record, const MetafilePlayer& player) override {
    // Must come before Handle, which reaches the device state through this pointer; it is null
    // until the first record.
    state_.SetPlayer(player);
    // A record that fails (memory, the map's limits) ends only itself.
    try {
      Handle(record, player.PathDepth() > 0);
    } catch (const std::exception&) {
    }
  }

 private:
  // Outside a bracket a record is a path of its own.
  void Outline(const EmfRecord& r, bool inBracket, bool fill) {
    if (inBracket) {
      ReplayOnPath(state_.path, r, state_.Player().State());
      return;
    }
    // A conversion that threw skipped the clear after it, so leftovers have to go before this
    // record's points are added.
    state_.path.Clear();
    if (ReplayOnPath(state_.path, r, state_.Player().State())) ConvertPath(state_, true, fill);
    state_.path.Clear();
  }

  void PathEnd(bool stroke, bool fill) {
    ConvertPath(state_, stroke, fill);
    state_.path.Clear();  // the path is used up
  }

  void Handle(const EmfRecord& r, bool inBracket) {
    const DcState& dc = state_.Player().State();
    if (IsStrokeRecord(r.type)) return Outline(r, inBracket, false);
    if (IsFillRecord(r.type)) return Outline(r, inBracket, true);
    if (IsFigureRecord(r.type)) {
      if (inBracket)
        ReplayOnPath(state_.path, r, dc);
      else
        AddFigureRecord(state_, r);
      return;
    }
    switch (r.type) {
      case EMR_MOVETOEX: ReplayOnPath(state_.path, r, dc); break;
      case EMR_CLOSEFIGURE:
        if (inBracket) ReplayOnPath(state_.path, r, dc);
        break;
      case EMR_BEGINPATH:
      case EMR_ABORTPATH: state_.path.Clear(); break;
      // EMR_ENDPATH falls to the default case and leaves the path alone, so the points are still
      // here for these three.
      case EMR_FILLPATH: PathEnd(false, true); break;
      case EMR_STROKEANDFILLPATH: PathEnd(true, true); break;
      case EMR_STROKEPATH: PathEnd(true, false); break;
      case EMR_EXTTEXTOUTA:
      case EMR_EXTTEXTOUTW:
        // Text inside a bracket adds neither an object nor points to the path.
        if (!inBracket) AddText(state_, r, kEmrExtTextOutTextOffset, r.type == EMR_EXTTEXTOUTW);
        break;
      case EMR_POLYTEXTOUTA:
      case EMR_POLYTEXTOUTW: {
        std::optional<uint32_t> strings = ReadU32Param(r, kEmrPolyTextOutCountOffset);
        // The product is taken in 64 bits, so a huge count cannot wrap to a small size and pass;
        // the check also bounds the loop below.
        if (inBracket || !strings || !r.Holds(kEmrPolyTextOutTextOffset, uint64_t{*strings} * kEmrTextSize)) break;
        for (uint32_t i = 0; i < *strings; ++i)
          AddText(state_, r, kEmrPolyTextOutTextOffset + kEmrTextSize * i, r.type == EMR_POLYTEXTOUTW);
        break;
      }
      // Bitmaps are converted inside a bracket too, as they add nothing to the path.
      case EMR_BITBLT:
      case EMR_STRETCHBLT:
      case EMR_SETDIBITSTODEVICE:
      case EMR_STRETCHDIBITS: AddBitmapRecord(state_, r); break;
      default: break;
    }
  }

  EmfImportState& state_;
};

}  // namespace

void ImportEnhMetaFile(const EnhMetaFile& metafile, CPicObj& target, const Rect& targetRect, const RECT& sourceRect) {
  Rect source;
  Rect::FromRECT(sourceRect, source);
  Matrix base;
  // The player gets the same source rectangle, and UpdateMatrix applies this matrix after the
  // player's own mapping.
  Matrix::RectToRect(source, targetRect, base);
  EmfImportState state(target, base);
  MetafilePlayer player(metafile, sourceRect);
  EmfImportHandler handler(state);
  player.Play(handler);
}

}  // namespace penmoor
