// CPicObj's life and the base behaviour of its virtual operations.
#include "model/objects/pic_obj.h"

#include "model/objects/view_link.h"
#include "platform/framework/class_registry.h"
#include "render/renderer/renderer.h"

namespace penmoor {

const RuntimeClass CPicObj::kClass{"CPicObj", 1, CreateObject<CPicObj>, nullptr};
namespace {
const ClassRegistration kRegistration{CPicObj::kClass};
}

ChangedAreas ChangedAreas::Empty() {
  ChangedAreas areas;
  Rect::SetEmpty(areas.newArea);
  Rect::SetEmpty(areas.oldArea);
  return areas;
}

// The union gives one enclosing rectangle, while repaint is handed each area separately. newArea
// only grows, so a set of changes starts from Empty().
void ChangedAreas::AddNew(const Rect& area) {
  Rect::Union(newArea, area, newArea);
  repaint.Add(area);
}

void ChangedAreas::AddOld(const Rect& area) {
  Rect::Union(oldArea, area, oldArea);
  repaint.Add(area);
}

CPicObj::CPicObj() {
  Rect::SetEmpty(oldArea);
  RecordUndo(UndoMode::kCreated);
}

// Links and the parent are let go before the children are deleted, so the object is already out of
// the tree while its subtree goes. Both loops end only because each pass takes the head off its
// list.
CPicObj::~CPicObj() {
  while (firstLink != nullptr) firstLink->Detach();
  UnlinkWithoutUndo();
  while (frontmost != nullptr) delete frontmost;  // each child leaves the list itself
  LeaveReadChain();
}

// Adds the children's bounds to what the caller passes in and never resets it. An object without
// children leaves bounds as it was.
void CPicObj::GetBounds(Rect& bounds, bool geometryOnly) const {
  for (const CPicObj* child = backmost; child != nullptr; child = child->front) {
    child->GetBounds(bounds, geometryOnly);
  }
}

void CPicObj::Draw(CRenderer& renderer) const {
  // Goes from back to front, so children nearer the front paint over those behind them.
  for (const CPicObj* child = backmost; child != nullptr; child = child->front) {
    if (renderer.PrintJobAborted()) return;
    // The owning shape draws its background children with its own drawing.
    if ((child->flags & kObjBackground) == 0) child->Draw(renderer);
  }
  // Comparing both bits at once accepts an object that is selected but not floating; with both set
  // the masked value differs from kObjSelected and no frame is drawn.
  if ((flags & (kObjSelected | kObjFloating)) == kObjSelected && parent != nullptr &&
      parent == renderer.selectionGroup) {
    Rect bounds;
    Rect::SetEmpty(bounds);
    GetBounds(bounds, true);
    renderer.DrawSelectionFrame(bounds);
  }
}

void CPicObj::Transform(const Matrix& m) {
  for (CPicObj* child = backmost; child != nullptr; child = child->front) child->Transform(m);
}

bool CPicObj::HitTest(ObjectHitQuery& query) const {
  // Goes from front to back, the reverse of Draw, so the child seen on top takes the hit and those
  // behind it are not asked.
  for (const CPicObj* child = frontmost; child != nullptr; child = child->back) {
    if (child->HitTest(query)) return true;
  }
  return false;
}

void CPicObj::FinishChange(ChangedAreas&) {}

// Reduces the children's answers to one. Children that return kNotClassified have no say, equal
// answers are passed on, and two different ones give kCrossing: one child outside and another not
// outside means the region cuts through the group. With no children, or none classified, the
// result is kNotClassified.
int16_t CPicObj::ClassifyAgainst(const Path& region) const {
  int16_t common = kNotClassified;
  for (const CPicObj* child = backmost; child != nullptr; child = child->front) {
    const int16_t result = child->ClassifyAgainst(region);
    if (result == kNotClassified) continue;
    if (result == kCrossing || (common != kNotClassified && common != result)) return kCrossing;
    common = result;
  }
  return common;
}

bool CPicObj::GetMatrix(Matrix& out) const {
  // The base has no matrix of its own: out is still set to the identity, and false tells the
  // caller so.
  Matrix::SetIdentity(out);
  return false;
}

}  // namespace penmoor
