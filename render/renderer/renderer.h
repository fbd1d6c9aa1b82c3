// CRenderer: the output device every drawing goes through. Drawing
// objects call its operations; back ends (screen, printer, file formats)
// override the ones they draw natively. A renderer may carry a scan
// converter, to which it then hands fills and solid strokes, so that a
// whole page is resolved in one pass per scanline.
//
// Coordinates: the operations take drawing units (document twips);
// planar maps (map units) are shifted down to twips on the way out.
// currentMatrix maps drawing units to device pixels.
#pragma once

#include <cstdint>
#include <cstdio>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/styles.h"
#include "render/renderer/render_device.h"
#include "render/renderer/render_flags.h"

namespace penmoor {

class CPicObj;
class CScanConverter;
class Path;
struct DibImage;
struct Loop;
struct PlanarMap;
struct TextStyle;

// The print job's abort flag, set while printing when the user cancels;
// renderers with RenderFlagsB::Printing stop drawing between objects.
inline bool g_printAborted = false;

// What SaveState keeps: the three matrices and the state bits that
// objects change for their own drawing.
struct RenderState {
  Matrix currentMatrix;
  Matrix lineWidthMatrix;
  Matrix objectMatrix;
  uint8_t packed;  // RenderStateBits
};

struct RenderStateBits {
  static constexpr uint8_t OnlyChanged = 0x01;
  static constexpr uint8_t ShowSelection = 0x02;
  static constexpr uint8_t AllSelected = 0x04;
  static constexpr uint8_t EditedText = 0x08;
  static constexpr uint8_t ObjectMatrixApplied = 0x10;
};

// Gradient band limits a renderer starts with.
inline constexpr int32_t kDefaultMinBands = 8;
inline constexpr int32_t kDefaultMaxBands = 128;
inline constexpr int32_t kDefaultMinBandPixels = 4;
inline constexpr int32_t kDefaultColorStep = 8;

class CRenderer {
 public:
  // clip: the device rectangle drawn into, either corner order; none
  // gives the huge rectangle.
  CRenderer(RenderDevice* device, const RECT* clip);

  // ---- The operation table, in order; each has a base behaviour. ----
  // A styled line; a solid line goes to DrawPath.
  virtual void StrokeStyledPath(const Path& path, const LineStyle& line);
  // A path with a solid line, a solid fill or both (twips). Base: nothing.
  virtual void DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill);
  virtual ~CRenderer();
  // Non-zero when the run was drawn. Base: 0.
  virtual bool DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                        const TextStyle& style);
  virtual void DrawShape(PlanarMap& map);
  // A face with its holes.
  virtual void FillRegion(Loop* loop, const FillStyle& fill);
  virtual void DrawBitmap(const DibImage& image);
  virtual void DrawSelectionFrame(const Rect& drawing);
  virtual void ShadeRect(const Rect& drawing);
  // flags: HandleFlags.
  virtual void DrawHandle(const Point& drawing, uint32_t flags);
  virtual void SetClipRect(const Rect& drawing);
  // The view's matrix: line widths scale with it.
  virtual void ConcatMatrix(const Matrix& m);
  // An object's own matrix: line widths and patterns do not scale with it.
  virtual void ConcatObjectMatrix(const Matrix& m);
  // Brackets a group's output (begin true, then false).
  virtual void MarkGroup(bool begin);

  // ---- Shared operations. ----
  void UpdateTransform();
  void SaveState(RenderState& state) const;
  // Flags outside the packed bits keep their values.
  void RestoreState(const RenderState& state);
  // Paints what the scan converter holds, so that drawing that bypasses
  // it lands on top in the painter's order.
  void FlushRaster();
  // One device pixel in drawing units, at least 1.
  int32_t GetPixelSize() const;
  // The common entry for a path with styles: styled lines and special
  // fills go their own ways, the solid rest to DrawPath.
  void DrawStyledPath(const Path& path, const LineStyle* line, const FillStyle* fill);
  // A fill of a kind other than solid, over a path or a loop with holes.
  void DrawSpecialFill(const Path* path, Loop* loop, const FillStyle& fill);
  // Printing and the print job was cancelled: stop between objects.
  bool PrintJobAborted() const;

  Matrix currentMatrix;    // drawing to device
  Matrix inverseMatrix;    // device to drawing
  Matrix lineWidthMatrix;  // the view part of currentMatrix
  Matrix objectMatrix;     // object matrices since the last restore
  Rect deviceClip;         // device units
  Rect drawingClip;        // deviceClip in drawing units
  Rect drawnBounds;        // device area painted directly on the device
  uint16_t flatness = 1;   // device units
  bool objectMatrixApplied = false;
  std::FILE* outputStream = nullptr;  // file back ends write here
  RenderDevice* dc;
  CScanConverter* scanConverter = nullptr;  // not owned
  const CPicObj* skipObject = nullptr;      // drawn by nobody
  // Selected children of this group draw their selection frames.
  const CPicObj* selectionGroup = nullptr;
  int32_t minBands = kDefaultMinBands;
  int32_t maxBands = kDefaultMaxBands;
  int32_t minBandPixels = kDefaultMinBandPixels;
  int32_t colorStep = kDefaultColorStep;
  uint8_t flagsA = 0;  // RenderFlagsA
  uint8_t flagsB = RenderFlagsB::GdiPaths;  // RenderFlagsB
  uint8_t flagsC = 0;  // RenderFlagsC
  // Paths, regions, text and bitmaps go to this renderer instead.
  CRenderer* redirect = nullptr;
};

// Bits of DrawHandle's flags.
struct HandleFlags {
  static constexpr uint32_t ShapeMask = 0x0F;  // low bits 2: a circle
  static constexpr uint32_t Circle = 0x02;
  static constexpr uint32_t White = 0x10;
  static constexpr uint32_t Hollow = 0x20;
  static constexpr uint32_t Large = 0x40;  // 2-pixel pen, 11 pixels across
};

}  // namespace penmoor
