// Test doubles for the object tree: a leaf object with a box of its own
// that counts live instances, a view and a renderer that log what reaches
// them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/objects/object_view.h"
#include "model/objects/pic_obj.h"
#include "model/objects/view_link.h"
#include "render/renderer/renderer.h"

namespace penmoor {

class CountedObject : public CPicObj {
 public:
  explicit CountedObject(std::string label = "", Rect box = EmptyBox())
      : name(std::move(label)), own(box) {
    ++live;
  }
  ~CountedObject() override { --live; }

  static Rect EmptyBox() {
    Rect r;
    Rect::SetEmpty(r);
    return r;
  }

  void GetBounds(Rect& bounds, bool geometryOnly) const override {
    Rect::Union(bounds, own, bounds);
    CPicObj::GetBounds(bounds, geometryOnly);
  }
  void Draw(CRenderer& renderer) const override;
  int16_t ClassifyAgainst(const Path& region) const override {
    if (Rect::IsEmpty(own)) return CPicObj::ClassifyAgainst(region);
    return Path::ClassifyRect(region, own, nullptr);
  }
  bool HitTest(ObjectHitQuery& query) const override {
    if (CPicObj::HitTest(query)) return true;
    if (Rect::IsEmpty(own) || !Rect::ContainsPoint(own, query.point)) return false;
    query.hit = const_cast<CountedObject*>(this);
    return true;
  }
  void ReleaseResources() override { ++released; }

  inline static int live = 0;
  inline static int released = 0;
  std::string name;
  Rect own;
};

// Switches one bit of a flag byte (or the print abort flag) by
// assignment, so tests can write renderer.printing = true.
class FlagSwitch {
 public:
  FlagSwitch(bool& flag) : flag_(&flag) {}
  FlagSwitch(uint8_t& byte, uint8_t bit) : byte_(&byte), bit_(bit) {}
  FlagSwitch& operator=(bool on) {
    if (flag_) {
      *flag_ = on;
    } else {
      *byte_ = static_cast<uint8_t>(on ? *byte_ | bit_ : *byte_ & ~bit_);
    }
    return *this;
  }

 private:
  bool* flag_ = nullptr;
  uint8_t* byte_ = nullptr;
  uint8_t bit_ = 0;
};

class LoggingRenderer : public CRenderer {
 public:
  LoggingRenderer() : CRenderer(nullptr, nullptr) {}
  ~LoggingRenderer() override { g_printAborted = false; }

  void DrawSelectionFrame(const Rect& bounds) override { frames.push_back(bounds); }
  void MarkGroup(bool begin) override { drawn.push_back(begin ? "(" : ")"); }
  // Logs "map" with the selection flags it was drawn under.
  void DrawShape(PlanarMap&) override {
    drawn.push_back("map");
    shapeFlagsB.push_back(flagsB);
  }

  FlagSwitch printing{flagsB, RenderFlagsB::Printing};
  FlagSwitch aborted{g_printAborted};  // the program-wide flag, cleared again on destruction
  std::vector<std::string> drawn;
  std::vector<Rect> frames;
  std::vector<uint8_t> shapeFlagsB;
};

inline void CountedObject::Draw(CRenderer& renderer) const {
  static_cast<LoggingRenderer&>(renderer).drawn.push_back(name);
  CPicObj::Draw(renderer);
}

class LoggingView : public ObjectView {
 public:
  void ForgetObject(CPicObj* object) override { forgotten.push_back(object); }
  void InvalidateDocRect(const Rect& area) override { repainted.push_back(area); }

  std::vector<CPicObj*> forgotten;
  std::vector<Rect> repainted;
};

inline Rect Box(int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax) {
  return Rect{xmin, xmax, ymin, ymax};
}

// The children's names, back to front, checking every link on the way:
// each child names this parent and the front and back links mirror.
inline std::string ChildOrder(const CPicObj& parent) {
  std::string order;
  const CPicObj* behind = nullptr;
  for (const CPicObj* c = parent.backmost; c != nullptr; behind = c, c = c->front) {
    if (c->parent != &parent || c->back != behind) return "broken links at " + order;
    if (!order.empty()) order += " ";
    order += static_cast<const CountedObject*>(c)->name;
  }
  if (parent.frontmost != behind) return "broken frontmost after " + order;
  return order;
}

}  // namespace penmoor
