// ViewLink: connects a view to one object of the tree. A view owns its
// links; an object keeps the links attached to it in a list.
#pragma once

namespace penmoor {

class CPicObj;
class ObjectView;

class ViewLink {
 public:
  ViewLink() = default;
  ViewLink(const ViewLink&) = delete;
  ViewLink& operator=(const ViewLink&) = delete;
  ~ViewLink() { Detach(); }

  // Sets the view and the flag; the link is left detached.
  void Init(ObjectView* owner, bool repaintOnChange);
  // Detaches, then joins the head of the object's list (none for null).
  void Attach(CPicObj* target);
  void Detach();

  ObjectView* view = nullptr;
  ViewLink* next = nullptr;  // the next link of the same object
  CPicObj* object = nullptr;  // null when detached
  // The object's committed changes repaint this view.
  bool invalidate = false;
};

}  // namespace penmoor
