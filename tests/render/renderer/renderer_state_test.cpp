// The renderer's transform and its saved state: view and object matrices,
// clips in both unit systems, save and restore, and the scan converter
// kept in step and flushed.
#include <gtest/gtest.h>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "render/renderer/renderer.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// Checks how CRenderer derives its clip, inverse matrix and pixel size from the matrices
// concatenated onto it, and what a save and restore carries over. View matrices change both the
// current and the line width matrix, object matrices only the current one, and the drawing clip is
// the device clip taken back through the result. The last test attaches a scan converter and
// follows one square from the transform through pending edges to painted pixels.
Matrix Scale(int32_t numerator, int32_t denominator = 1) {
  Matrix m;
  Matrix::SetScale(kFixedOne * numerator / denominator, kFixedOne * numerator / denominator, m);
  return m;
}

TEST(RendererStateTest, ClipComesInEitherCornerOrderAndDefaultsToTheHugeRectangle) {
  // Left and top are the larger values here, and the clip still comes out as minimum before
  // maximum on each axis.
  const RECT flipped{100, 50, 0, 0};
  CRenderer clipped(nullptr, &flipped);
  EXPECT_EQ(clipped.deviceClip, (Rect{0, 100, 0, 50}));
  EXPECT_EQ(clipped.drawingClip, clipped.deviceClip);
  EXPECT_TRUE(Rect::IsEmpty(clipped.drawnBounds));

  CRenderer unclipped(nullptr, nullptr);
  EXPECT_EQ(unclipped.deviceClip, (Rect{Rect::kHugeMin, Rect::kHugeMax, Rect::kHugeMin, Rect::kHugeMax}));
  EXPECT_EQ(unclipped.flagsA, 0);
  EXPECT_EQ(unclipped.flagsB, RenderFlagsB::GdiPaths);
}

TEST(RendererStateTest, ObjectMatricesMoveTheDrawingButNotTheLineWidths) {
  const RECT device{0, 0, 200, 400};
  CRenderer r(nullptr, &device);
  r.ConcatMatrix(Scale(2));
  EXPECT_EQ(r.lineWidthMatrix, Scale(2));
  EXPECT_EQ(r.drawingClip, (Rect{0, 100, 0, 200}));

  r.ConcatObjectMatrix(Scale(1));  // the identity changes nothing
  EXPECT_FALSE(r.objectMatrixApplied);

  r.ConcatObjectMatrix(Scale(4));
  // View and object scales multiply, 2 * 4 = 8, so the 200 by 400 pixel clip shrinks to 25 by 50
  // drawing units. The line width matrix stays at the view's 2.
  EXPECT_EQ(r.currentMatrix, Scale(8));
  EXPECT_EQ(r.objectMatrix, Scale(4));
  EXPECT_EQ(r.lineWidthMatrix, Scale(2));
  EXPECT_TRUE(r.objectMatrixApplied);
  EXPECT_EQ(r.drawingClip, (Rect{0, 25, 0, 50}));
  EXPECT_EQ(r.inverseMatrix, Scale(1, 8));
}

TEST(RendererStateTest, RestoreBringsBackMatricesAndTheObjectBitsOnly) {
  const RECT device{0, 0, 100, 100};
  CRenderer r(nullptr, &device);
  r.flagsA = RenderFlagsA::OnlyChanged;
  r.flagsB = RenderFlagsB::ShowSelection;
  RenderState state;
  r.SaveState(state);

  r.ConcatMatrix(Scale(2));
  r.ConcatObjectMatrix(Scale(5));
  // Each flag word now lacks a bit that was saved and holds bits that were not, so the restore has
  // to both set and clear the object bits while it leaves the others alone.
  r.flagsA = RenderFlagsA::FullDrawing | RenderFlagsA::EditedText;
  r.flagsB = RenderFlagsB::AllSelected | RenderFlagsB::Printing;
  r.RestoreState(state);

  EXPECT_EQ(r.currentMatrix, Scale(1));
  EXPECT_EQ(r.lineWidthMatrix, Scale(1));
  EXPECT_EQ(r.objectMatrix, Scale(1));
  EXPECT_FALSE(r.objectMatrixApplied);
  EXPECT_EQ(r.drawingClip, r.deviceClip);
  // OnlyChanged, ShowSelection, AllSelected and EditedText are restored;
  // FullDrawing and Printing keep what they were set to.
  EXPECT_EQ(r.flagsA, RenderFlagsA::OnlyChanged | RenderFlagsA::FullDrawing);
  EXPECT_EQ(r.flagsB, RenderFlagsB::ShowSelection | RenderFlagsB::Printing);
}

TEST(RendererStateTest, PixelSizeIsOneDevicePixelInTwipsAndAtLeastOne) {
  CRenderer r(nullptr, nullptr);
  r.ConcatMatrix(Scale(1, 4));
  EXPECT_EQ(r.GetPixelSize(), 4);
  r.ConcatMatrix(Scale(16));
  // The scales combine to 1/4 * 16 = 4 pixels a twip. A pixel is then a quarter of a twip, and the
  // result is held at 1 instead of falling to 0.
  EXPECT_EQ(r.GetPixelSize(), 1);
}

TEST(RendererStateTest, TheScanConverterFollowsTheTransformAndFlushPaintsAndEmptiesIt) {
  DibCanvas canvas(40, 40);
  CRenderer r(nullptr, nullptr);
  r.scanConverter = canvas.converter.get();
  r.FlushRaster();  // nothing pending: only marks the target as drawn over
  EXPECT_TRUE(canvas.converter->drawnOver);
  // Cleared again so that the check after the second flush can't pass on the mark left by the
  // first.
  canvas.converter->drawnOver = false;

  r.ConcatMatrix(Scale(2));
  Path square;
  ParsePath("0,0 10,0 10,10 0,10 0,0", square);
  FillStyle fill{};
  fill.colour = 0xFF0000FF;
  // The path goes to the converter directly, in drawing units. Its 10 by 10 square covers 20 by 20
  // pixels only if ConcatMatrix has passed the scale of 2 on to the converter.
  canvas.converter->DrawPath(square, nullptr, &fill, EdgeKind::TwoSided);
  EXPECT_TRUE(canvas.converter->HasPendingEdges());
  r.FlushRaster();
  EXPECT_FALSE(canvas.converter->HasPendingEdges());
  EXPECT_TRUE(canvas.converter->drawnOver);
  EXPECT_EQ(canvas.Count(PixelOf(fill.colour)), 20 * 20);  // drawn at the view's scale
}

}  // namespace
}  // namespace penmoor
