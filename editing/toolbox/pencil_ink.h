// StrokeInk: the pen's path drawn on the view's window while the Pencil
// captures it, in the Pencil's colour and width. The window shows the
// view's off-screen image, so the ink goes into that image and is shown
// at once; the image stays stale under it until the change that follows
// invalidates the strokes and the repaint draws the drawing there again.
// Without an image the ink is shown through the view's drag feedback
// (inverted pixels) and goes when the capture ends.
#pragma once

#include <vector>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "editing/tools/stroke_list.h"
#include "model/planar/styles.h"
#include "platform/gdi/device_context.h"

namespace penmoor {

class CTabloView;

class StrokeInk {
 public:
  StrokeInk(CTabloView& view, const LineStyle& style);
  ~StrokeInk();
  StrokeInk(const StrokeInk&) = delete;
  StrokeInk& operator=(const StrokeInk&) = delete;

  // The pen reached doc (document twips); a point on the pixel of the
  // one before adds nothing.
  void Add(const Point& doc);
  // Draws the path added since the last Show; its last pixel starts the
  // next piece, so the ink stays joined.
  void Show();
  // The pen was lifted: draws what is pending and starts afresh.
  void Lift();

 private:
  void DrawOnImage(const std::vector<POINT>& piece);
  void KeepForFeedback(const std::vector<POINT>& piece);
  void DrawFeedbackFrame();

  CTabloView& view_;
  Matrix docToClient_;
  Pen pen_;
  bool onImage_;
  std::vector<POINT> pending_;  // client pixels not drawn yet, after the last drawn one
  // Feedback only: each frame shows everything drawn so far.
  std::vector<std::vector<POINT>> shown_;
};

// Marks the ink of the strokes, lineWidth twips wide, for repainting:
// the drawing, changed or not, is drawn over it. Done before the change
// that takes the strokes, so even a change that fails leaves no ink.
void EraseStrokeInk(CTabloView& view, const StrokeList& strokes, int32_t lineWidth);

}  // namespace penmoor
