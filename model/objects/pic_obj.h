// CPicObj: the base of every drawing object. It links the object into its
// parent's children in stacking order, carries the selection and lock
// state, records its undo actions before its first change in a step,
// gathers the area to repaint and tells linked views of its changes.
//
// Children are drawn from backmost through the front neighbours to
// frontmost; hit testing and deletion run the other way:
//
//   backmost -front-> ... -front-> frontmost
//   backmost <-back-  ... <-back-  frontmost
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/objects/object_hit_query.h"
#include "model/objects/object_undo_recorder.h"
#include "model/planar/rect_pieces.h"
#include "platform/framework/persistent_object.h"

namespace penmoor {

class CRenderer;
class ViewLink;

// Flag bits of CPicObj::flags.
enum PicObjFlags : uint8_t {
  kObjSelected = 0x01,
  kObjLocked = 0x02,
  kObjBackground = 0x04,  // drawn behind everything of the parent's drawing
  kObjFloating = 0x08,    // lifted out of the parent's map into a shape of its own
  kObjBoundsChanged = 0x10,
  kObjDescendantChanged = 0x20,
  kObjMovedMark = 0x40,  // for the restacking commands
  kObjRecorded = 0x80,   // has an action in the open step
};
// The flags an undo action saves and restores.
inline constexpr uint8_t kObjSavedFlags = kObjSelected | kObjLocked | kObjBackground | kObjFloating;

enum class MarkKind {
  kAboutToChange = 0,
  kDescendantChanged = 1,
  kNewObject = 2,
};

enum class InsertWhere {
  kFrontmost = 0,
  kBackmost = 1,
  kInFrontOf = 2,  // of the reference child
  kBehind = 3,
};

// What a commit reports: the area the changed objects cover now and the
// area they covered before. Either may be empty. The views repaint the
// pieces, which cover both areas, more closely where a drawing's edit
// knew where its edges went.
struct ChangedAreas {
  Rect newArea;
  Rect oldArea;
  RectPieces repaint;

  static ChangedAreas Empty();
  // Grows the area and repaints it whole.
  void AddNew(const Rect& area);
  void AddOld(const Rect& area);
};

// A child's record is read inside its parent's, so every level of a file
// is a level of the reader's stack. Real drawings nest a few groups deep;
// deeper files are refused with ArchiveException long before the stack
// runs out.
inline constexpr int kMaxReadNesting = 256;

// ClassifyAgainst gives Path's Classification, or this when no child had
// anything to classify.
inline constexpr int16_t kNotClassified = 0;

class CPicObj : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  // Records its creation in the open step.
  CPicObj();
  CPicObj(const CPicObj&) = delete;
  CPicObj& operator=(const CPicObj&) = delete;
  // Detaches the view links, leaves the parent's list without undo,
  // destroys the children and leaves the read-objects chain.
  ~CPicObj() override;

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // The object part of every record: version, flags, the children back
  // to front and a null object. Reading joins the read-objects chain
  // first, so a failure anywhere below can destroy what was read.
  void Serialize(Archive& archive) override;

  // Called on a deleted object just before it is freed for good.
  virtual void ReleaseResources() {}
  // Unions the bounds into the rect; geometryOnly leaves out line widths.
  virtual void GetBounds(Rect& bounds, bool geometryOnly) const;
  virtual void Draw(CRenderer& renderer) const;
  virtual void Transform(const Matrix& m);
  // Deletes the children, then this: into the open step's keeping, or at
  // once when no step is open (this is freed then).
  virtual void Delete();
  virtual bool HitTest(ObjectHitQuery& query) const;
  // Lets a subclass finish its edits and add area when a step commits.
  virtual void FinishChange(ChangedAreas& areas);
  // kNotClassified, or Path's kOutside, kInside or kCrossing.
  virtual int16_t ClassifyAgainst(const Path& region) const;
  // Identity and false; objects with a matrix copy it and return true.
  virtual bool GetMatrix(Matrix& out) const;

  // Saves the object's state in the open step: for kBeforeChange only
  // once a step. Throws MemoryException.
  void RecordUndo(UndoMode mode);
  void SetSelected(bool on);
  void SetLocked(bool locked, bool background);
  void SetFloating(bool on);
  void MarkChanged(MarkKind kind);
  // Commits the subtree's changes, repaints the linked views and adds the
  // areas to out (when given).
  void CommitChanges(ChangedAreas* out);
  // Links a child (which has no parent) with undo; the reference is a
  // child of this, used by kInFrontOf and kBehind.
  void InsertChild(CPicObj* child, InsertWhere where, CPicObj* reference = nullptr);
  // Takes this subtree out of the tree with undo.
  void Unlink();
  // Commits this subtree before it leaves its parent, and grows the
  // parent's old area by what it covered, so the views repaint there.
  void CommitBeforeLeavingParent();
  // Tells the linked views to forget this object.
  void NotifyLinksRemoved();

  // The read-objects chain: the objects created from an archive since the
  // current page change or load began, so a failure can delete them.
  void JoinReadChain();
  bool OnReadChain() const { return readNext != nullptr; }
  // Destroys every object on the chain (destroyThem) or only empties it.
  static void ResetReadObjects(bool destroyThem);
  static bool ReadChainEmpty();

  CPicObj* parent = nullptr;
  CPicObj* front = nullptr;  // the next sibling in front
  CPicObj* back = nullptr;   // the next sibling behind
  CPicObj* frontmost = nullptr;
  CPicObj* backmost = nullptr;
  // Document twips: what the object and its removed children covered
  // before the open step's changes; empty when unchanged.
  Rect oldArea;
  uint8_t flags = 0;
  ViewLink* firstLink = nullptr;
  // The next object of the read-objects chain; null when not on it.
  CPicObj* readNext = nullptr;

 private:
  // Relinks the neighbours and the parent around this, clearing its links.
  void UnlinkWithoutUndo();
  void LeaveReadChain();
};

}  // namespace penmoor
