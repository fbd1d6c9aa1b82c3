// The selection of the edited group: its children are selected as whole
// objects, its own drawing line by line and fill by fill. Every change
// runs as one change of the page, so it is one undo step and a failure
// puts the page back.
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/geometry/path.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

bool IsSelected(const CPicObj& object) { return (object.flags & kObjSelected) != 0; }
bool IsFloating(const CPicObj& object) { return (object.flags & kObjFloating) != 0; }

// Whether some child of the group passes the test.
template <class Test>
bool AnyChild(const CPicShape* group, Test test) {
  if (group == nullptr) return false;
  for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    if (test(*child)) return true;
  }
  return false;
}

// The path's search index lives as long as the lasso selection.
class PathIndexScope {
 public:
  // Only takes hold of the path, so it can be set up before the change starts; the index is then
  // freed on every way out, a throw from the change included.
  explicit PathIndexScope(Path& path) : path_(path) {}
  PathIndexScope(const PathIndexScope&) = delete;
  PathIndexScope& operator=(const PathIndexScope&) = delete;
  ~PathIndexScope() { Path::FreeIndex(path_); }

 private:
  Path& path_;
};

}  // namespace

// A bare caret, with both ends equal, does not count as a selection.
bool CTabloView::HasTextSelection() const {
  const auto* text = dynamic_cast<const CPicText*>(EditedText());
  return text != nullptr && text->selStart != text->selEnd;
}

void CTabloView::EditGroup(CPicShape& group) {
  // Any text edit closes while the old group is still linked: a blank text is deleted, a filled
  // one stays behind as a selected object.
  BeginTextEdit(nullptr);
  InvalidateAll();
  if (page_ == nullptr) return;
  // A group whose matrix could not be worked in is not edited: tools and
  // hit tests take the edited drawing to be in page twips.
  CPicObj* previous = groupLink_.object;
  // The link moves before the bake, and goes back to the previous group both when the change
  // throws and when it reports failure.
  groupLink_.Attach(&group);
  bool baked = false;
  try {
    baked = RunPageChange(*page_, kChangeEdit, [&group] { RequireSuccess(group.BakeTransform()); });
  } catch (...) {
    groupLink_.Attach(previous);
    throw;
  }
  if (!baked) groupLink_.Attach(previous);
}

// Goes straight to the root object, however deep the edited group lies. A root that is no shape
// leaves the edit as it is.
void CTabloView::LeaveGroup() {
  if (auto* root = dynamic_cast<CPicShape*>(RootObject())) EditGroup(*root);
}

// While a text is edited the answer is no, whatever the flags say; HasTextSelection covers that
// case.
bool CTabloView::HasSelection() const {
  if (EditedText() != nullptr) return false;
  CPicShape* group = EditedShape();
  return group != nullptr && (MapHasSelection(group->map) || AnyChild(group, IsSelected));
}

// Parts lifted out by FloatSelectedParts are children by then, so a selected floating child counts
// as drawing here and is left out by HasSelectedObjects.
bool CTabloView::HasSelectedDrawingParts() const {
  if (EditedText() != nullptr) return false;
  CPicShape* group = EditedShape();
  return group != nullptr && (MapHasSelection(group->map) ||
                              AnyChild(group, [](const CPicObj& c) { return IsSelected(c) && IsFloating(c); }));
}

bool CTabloView::HasSelectedObjects() const {
  if (EditedText() != nullptr) return false;
  return AnyChild(EditedShape(), [](const CPicObj& c) { return IsSelected(c) && !IsFloating(c); });
}

void CTabloView::GetSelectionBounds(Rect& out) const {
  Rect::SetEmpty(out);
  CPicShape* group = EditedShape();
  if (group == nullptr) return;
  for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    // Each call widens the same rectangle by one child, so it has to start empty.
    if (IsSelected(*child)) child->GetBounds(out, true);
  }
  Rect parts;
  GetMapBounds(group->map, true, &parts, nullptr);
  // Map coordinates carry kMapFracBits extra fraction bits; they are shifted away before the union
  // so that both rectangles are in the children's units.
  Rect::Shift(parts, -kMapFracBits, parts);
  Rect::Union(out, parts, out);
}

// Lifts the selected lines and fills out of the group's map into a new selected, floating child at
// the back, where they can be handled like any other object.
void CTabloView::FloatSelectedParts() {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr || !MapHasSelection(group->map)) return;
  RunPageChange(*page_, kChangeEdit, [group] {
    auto* part = new CPicShape();
    group->InsertChild(part, InsertWhere::kBackmost);
    part->SetSelected(true);
    part->SetFloating(true);
    // Copying must precede deleting, which removes the very parts to be copied. Selection left in
    // the group's map is then cleared, since the new child now carries it.
    RequireSuccess(CopySelectionToMap(group->map, part->map));
    RequireSuccess(DeleteSelectionInMap(group->map));
    RequireSuccess(SelectAllInMap(group->map, false));
    RequireSuccess(NormalizePlanarMap(group->map));
    RequireSuccess(NormalizePlanarMap(part->map));
    // A copy that yields no edges would leave an empty selected child in the group.
    if (part->map.edgeCount == 0) part->Delete();
  });
}

void CTabloView::SelectAll(bool select) {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr) return;
  RunPageChange(*page_, kChangeEdit, [this, group, select] {
    // The merge comes before the walk, so the walk sees the list as the merge leaves it. Selecting
    // everything leaves floating parts floating.
    if (!select) MergeFloatingShapes();
    for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) child->SetSelected(select);
    RequireSuccess(SelectAllInMap(group->map, select));
  });
}

void CTabloView::SelectInsidePath(Path& path) {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr) return;
  const PathIndexScope index(path);
  RunPageChange(*page_, kChangeEdit, [this, group, &path] {
    MergeFloatingShapes();
    // Built inside the change, so a failure here takes back the merge as well.
    RequireSuccess(Path::BuildIndex(path));
    for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
      // A child that merely crosses the path is not picked. Nothing is deselected in this loop, so
      // children selected earlier stay selected.
      if (child->ClassifyAgainst(path) == kInside) child->SetSelected(true);
    }
    RequireSuccess(LassoSelect(group->map, path));
  });
}

void CTabloView::DeleteSelection() {
  CPicShape* group = EditedShape();
  // Nothing to delete opens no change, which would end what could be
  // redone.
  if (page_ == nullptr || group == nullptr || (!HasSelection() && !HasTextSelection())) return;
  RunPageChange(*page_, kChangeEdit, [this, group] {
    // With a text being edited, just its selected characters go; objects and drawing are left
    // alone.
    if (auto* text = dynamic_cast<CPicText*>(EditedText())) {
      text->DeleteSelection();
      return;
    }
    for (CPicObj* child = group->frontmost; child != nullptr;) {
      CPicObj* behind = child->back;  // a deleted child leaves the list
      if (IsSelected(*child)) child->Delete();
      child = behind;
    }
    RequireSuccess(DeleteSelectionInMap(group->map));
  });
}

void CTabloView::TransformSelection(const Matrix& m, bool aboutCentre) {
  CPicShape* group = EditedShape();
  Rect bounds;
  GetSelectionBounds(bounds);
  if (page_ == nullptr || group == nullptr || Rect::IsEmpty(bounds)) return;
  Matrix applied = m;
  if (aboutCentre) {
    Point centre;
    Rect::HandlePoint(bounds, kCentreHandle, centre);
    // The matrix's own offset is dropped and replaced by one that holds the centre still. Doubling
    // about a centre of (100, 50) first moves it to (200, 100), so the offset becomes (-100, -50)
    // and the centre lands on itself.
    applied.tx = 0;
    applied.ty = 0;
    Point moved;
    Matrix::TransformPoint(applied, centre, moved);
    applied.tx = centre.x - moved.x;
    applied.ty = centre.y - moved.y;
  }
  RunPageChange(*page_, kChangeEdit, [this, group, &applied] {
    // Nested in this change, so lifting and transforming are one undo step. The map selection
    // becomes a selected child, and the loop below then treats drawing parts and objects alike.
    FloatSelectedParts();
    for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
      if (IsSelected(*child)) child->Transform(applied);
    }
  });
}

void CTabloView::ClearMovedMarks() {
  CPicShape* group = EditedShape();
  if (group == nullptr) return;
  for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) child->flags &= ~kObjMovedMark;
}

}  // namespace penmoor
