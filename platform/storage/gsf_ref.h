// GsfRef: owns one GObject reference of a libgsf object and drops it with
// g_object_unref. Copying takes another reference, so a node copied into
// another storage keeps its source stream alive.
#pragma once

#include <glib-object.h>

#include <utility>

namespace penmoor {

template <typename T>
class GsfRef {
 public:
  GsfRef() = default;
  // Adopts a reference the caller already owns (what libgsf's *_new and
  // *_child_* functions return).
  explicit GsfRef(T* adopted) : object_(adopted) {}
  GsfRef(const GsfRef& other) : object_(other.object_) {
    if (object_ != nullptr) g_object_ref(object_);
  }
  GsfRef(GsfRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GsfRef& operator=(GsfRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~GsfRef() {
    if (object_ != nullptr) g_object_unref(object_);
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace penmoor
