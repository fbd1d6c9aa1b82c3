// CRenderer: construction, the transform and its saved state, flushing
// the scan converter, and the base behaviours that are one line each.
#include "render/renderer/renderer.h"

#include <algorithm>

#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Writes the bit either way, so restoring a state also clears flags that were set since it was
// saved.
void SetBit(uint8_t& byte, uint8_t bit, bool on) {
  byte = static_cast<uint8_t>(on ? byte | bit : byte & ~bit);
}

}  // namespace

CRenderer::CRenderer(RenderDevice* device, const RECT* clip) : dc(device) {
  Matrix::SetIdentity(currentMatrix);
  Matrix::SetIdentity(inverseMatrix);
  Matrix::SetIdentity(lineWidthMatrix);
  Matrix::SetIdentity(objectMatrix);
  if (clip) {
    Rect::FromRECT(*clip, deviceClip);
  } else {
    Rect::SetHuge(deviceClip);
  }
  // The matrices are still the identity here, so both clips are the same rectangle.
  drawingClip = deviceClip;
  Rect::SetEmpty(drawnBounds);
}

CRenderer::~CRenderer() = default;

void CRenderer::DrawPath(const Path&, const LineStyle*, const FillStyle*) {}

bool CRenderer::DrawText(int, const Point&, const char*, const int32_t*, const TextStyle&) {
  return false;
}

void CRenderer::DrawBitmap(const DibImage&) {}

void CRenderer::MarkGroup(bool) {}

// Here the device clip is derived from the drawing clip, the reverse of UpdateTransform. Later
// matrix changes keep this device clip and recompute drawingClip from it.
void CRenderer::SetClipRect(const Rect& drawing) {
  drawingClip = drawing;
  Matrix::TransformRect(currentMatrix, drawing, deviceClip);
}

// lineWidthMatrix takes the whole product, including object matrices concatenated earlier, so the
// view's matrix has to come before them if line widths are not to scale with them.
void CRenderer::ConcatMatrix(const Matrix& m) {
  Matrix::Concat(m, currentMatrix, currentMatrix);
  lineWidthMatrix = currentMatrix;
  UpdateTransform();
}

// Leaves lineWidthMatrix alone, which keeps line widths free of the object's scale. An identity
// matrix returns early and does not set objectMatrixApplied.
void CRenderer::ConcatObjectMatrix(const Matrix& m) {
  if (Matrix::IsIdentity(m)) return;
  Matrix::Concat(m, currentMatrix, currentMatrix);
  Matrix::Concat(m, objectMatrix, objectMatrix);
  objectMatrixApplied = true;
  UpdateTransform();
}

// Must run after every change to currentMatrix or lineWidthMatrix. The inverse comes first because
// the drawing clip is computed through it.
void CRenderer::UpdateTransform() {
  Matrix::Invert(currentMatrix, inverseMatrix);
  Matrix::TransformRect(inverseMatrix, deviceClip, drawingClip);
  if (scanConverter) scanConverter->SetMatrix(currentMatrix, &lineWidthMatrix);
}

void CRenderer::SaveState(RenderState& state) const {
  state.currentMatrix = currentMatrix;
  state.lineWidthMatrix = lineWidthMatrix;
  state.objectMatrix = objectMatrix;
  // SetBit keeps the other bits of the byte, so a caller's uninitialised state has to be zeroed
  // first.
  state.packed = 0;
  SetBit(state.packed, RenderStateBits::OnlyChanged, flagsA & RenderFlagsA::OnlyChanged);
  SetBit(state.packed, RenderStateBits::ShowSelection, flagsB & RenderFlagsB::ShowSelection);
  SetBit(state.packed, RenderStateBits::AllSelected, flagsB & RenderFlagsB::AllSelected);
  SetBit(state.packed, RenderStateBits::EditedText, flagsA & RenderFlagsA::EditedText);
  SetBit(state.packed, RenderStateBits::ObjectMatrixApplied, objectMatrixApplied);
}

// The clip is not part of the state: a deviceClip changed since SaveState stays in force, and
// UpdateTransform derives inverseMatrix and drawingClip anew from the restored matrix.
void CRenderer::RestoreState(const RenderState& state) {
  currentMatrix = state.currentMatrix;
  lineWidthMatrix = state.lineWidthMatrix;
  objectMatrix = state.objectMatrix;
  SetBit(flagsA, RenderFlagsA::OnlyChanged, state.packed & RenderStateBits::OnlyChanged);
  SetBit(flagsB, RenderFlagsB::ShowSelection, state.packed & RenderStateBits::ShowSelection);
  SetBit(flagsB, RenderFlagsB::AllSelected, state.packed & RenderStateBits::AllSelected);
  SetBit(flagsA, RenderFlagsA::EditedText, state.packed & RenderStateBits::EditedText);
  objectMatrixApplied = (state.packed & RenderStateBits::ObjectMatrixApplied) != 0;
  UpdateTransform();
}

void CRenderer::FlushRaster() {
  if (!scanConverter) return;
  if (scanConverter->HasPendingEdges()) {
    scanConverter->Render();
    // Without the reset, the edges just painted would still be pending and be painted again by the
    // next flush.
    scanConverter->Reset();
  }
  // Set even when nothing was pending, because the caller is about to draw past the converter.
  scanConverter->drawnOver = true;
}

int32_t CRenderer::GetPixelSize() const {
  // When a device pixel is smaller than one drawing unit the scaled length can come out as 0; the
  // floor of 1 keeps the result usable as a step or divisor.
  return std::max(Matrix::ScaleLength(inverseMatrix, 1), 1);
}

bool CRenderer::PrintJobAborted() const {
  // The abort flag is global, so renderers without the Printing bit ignore it and go on drawing.
  return (flagsB & RenderFlagsB::Printing) && g_printAborted;
}

}  // namespace penmoor
