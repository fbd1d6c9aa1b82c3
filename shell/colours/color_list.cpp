/*
 * Implements the owning list of colour definitions, its archive form and the global instance. The
 * archive form is a count, that many CColorDef objects and one closing byte. GetListColor and
 * AddRgb work on g_colorList and need it to be set first.
 */
#include "shell/colours/color_list.h"

#include <cassert>

#include "platform/framework/archive.h"
#include "platform/framework/archive_count.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

const ClassRegistration kRegistration{CColorList::kClass};

}  // namespace

const RuntimeClass CColorList::kClass{"CColorList", 0, &CreateObject<CColorList>, nullptr};

CColorList* g_colorList = nullptr;

CColorList::CColorList(const CColorList& other) : PersistentObject(other) {
  defs_.reserve(other.defs_.size());
  for (const auto& def : other.defs_) defs_.push_back(std::make_unique<CColorDef>(*def));
}

CColorDef* CColorList::GetDef(std::size_t index) const {
  if (defs_.empty()) return nullptr;
  return defs_[index < defs_.size() ? index : 0].get();
}

void CColorList::RemoveAt(std::size_t index) {
  assert(index < defs_.size() && "no such colour");
  // Later entries move down by one, so indexes and palette cells noted earlier for them no longer
  // fit.
  defs_.erase(defs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CColorList::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    StoreCount(ar, static_cast<uint32_t>(defs_.size()));
    for (const auto& def : defs_) ar.WriteObject(def.get());
    ar.WriteU8(0);
    return;
  }
  const uint32_t count = LoadCount(ar);
  // Entries are appended as they are read, so after an exception Count tells how many the list
  // owns; DeleteUnowned in color_file.cpp depends on that.
  for (uint32_t i = 0; i < count; ++i) {
    PersistentObject* object = ar.ReadObject(&CColorDef::kClass, true);
    if (object == nullptr) ar.FailBadFormat("a colour list entry is missing");
    defs_.emplace_back(static_cast<CColorDef*>(object));
  }
  // The closing byte's value is ignored, but it must be consumed so that the next read starts in
  // the right place.
  ar.ReadU8();
}

uint32_t GetListColor(std::size_t index) {
  assert(g_colorList != nullptr && index < g_colorList->Count() && "no such colour");
  return g_colorList->GetDef(index)->Colour() & 0x00FFFFFF;
}

void AddRgb(uint8_t r, uint8_t g, uint8_t b) {
  // Red is the lowest byte: 0x10, 0x20, 0x30 pack to 0x00302010.
  const uint32_t colour = r | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
  g_colorList->AddDef(std::make_unique<CColorDef>(CColorDef::Solid(colour)));
}

void FreeColorList() {
  delete g_colorList;
  // Nulling the pointer makes a second call harmless.
  g_colorList = nullptr;
}

}  // namespace penmoor
