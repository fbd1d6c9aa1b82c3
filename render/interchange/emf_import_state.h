// The state of one enhanced-metafile import: where the objects go, the
// path the records build, the matrix from record coordinates to twips and
// the styles read from the player's current pen, brush and font.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/planar/styles.h"
#include "model/text/text_style.h"
#include "platform/metafile/metafile_player.h"
#include "platform/metafile/path_recorder.h"
#include "render/raster/affine.h"

namespace penmoor {

class CPicObj;
class Path;

class EmfImportState {
 public:
  EmfImportState(CPicObj& target, const Matrix& base);

  // The player of the record being handled.
  void SetPlayer(const MetafilePlayer& player) { player_ = &player; }
  const MetafilePlayer& Player() const { return *player_; }

  // Record coordinates to twips: the player's world transform and window
  // mapping, then the base matrix (the source onto the target rectangle).
  void UpdateMatrix();
  // A record point in twips under the current matrix; false when it falls
  // outside the drawing's working range (a picture that cannot be placed).
  bool ToTwips(const Point& record, Point& twips) const;
  // Every entry of a path in record coordinates to twips; false (the path
  // partly changed) when one falls outside the working range.
  bool PathToTwips(Path& path) const;
  void ReadPen();
  void ReadBrush();
  void ReadFont();

  CPicObj& target;
  PathRecorder path;
  Matrix base;
  Matrix current;
  Affine currentAffine;  // current, unrounded
  LineStyle line;
  FillStyle fill;
  TextStyle text;
  uint32_t textAlign = 0;
  int32_t escapement = 0;  // 16.16 degrees, y downward

 private:
  const MetafilePlayer* player_ = nullptr;
};

// The conversions of the record handler (emf_import_paths.cpp,
// emf_import_text.cpp, emf_import_bitmaps.cpp).

// The recorded path as one shape, its figures stroked with the pen and
// filled with the brush as asked; the path is left as it was.
void ConvertPath(EmfImportState& state, bool stroke, bool fill);

enum class PathShapeMode {
  kLine,        // the pen only
  kLineAndFill, // the pen and the current brush, closed
  kBackground,  // no line, the background colour, closed
};
// An outline in record coordinates as one shape.
void AddPathShape(EmfImportState& state, Path& path, PathShapeMode mode);
// EMR_RECTANGLE, EMR_ELLIPSE, EMR_ROUNDRECT, EMR_ARC, EMR_CHORD, EMR_PIE
// outside a path bracket.
void AddFigureRecord(EmfImportState& state, const EmfRecord& record);

// One EMRTEXT of a text record at textOffset.
void AddText(EmfImportState& state, const EmfRecord& record, size_t textOffset, bool wide);
// EMR_BITBLT, EMR_STRETCHBLT, EMR_SETDIBITSTODEVICE, EMR_STRETCHDIBITS.
void AddBitmapRecord(EmfImportState& state, const EmfRecord& record);

}  // namespace penmoor
