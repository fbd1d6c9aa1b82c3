// New objects of an import, each selected and frontmost in the target.
// A conversion that fails part way takes its object out again, so a
// failing record leaves nothing behind.
#pragma once

#include "model/objects/pic_obj.h"

namespace penmoor {

template <class Object>
class PendingObject {
 public:
  explicit PendingObject(CPicObj& target) : object_(new Object()) {
    target.InsertChild(object_, InsertWhere::kFrontmost);
    object_->SetSelected(true);
  }
  ~PendingObject() {
    if (object_ != nullptr) object_->Delete();
  }
  PendingObject(const PendingObject&) = delete;
  PendingObject& operator=(const PendingObject&) = delete;

  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }
  // Keeps the object in the target.
  void Keep() { object_ = nullptr; }

 private:
  Object* object_;
};

}  // namespace penmoor
