// The program's one list of colours, in the order the colour palette
// shows them. The list owns its entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/colours/color_def.h"

namespace penmoor {

class CColorList : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  CColorList() = default;
  // A new definition for every entry of the other list.
  CColorList(const CColorList& other);
  CColorList& operator=(const CColorList&) = delete;

  void AddDef(std::unique_ptr<CColorDef> def) { defs_.push_back(std::move(def)); }
  void AddColor(uint32_t colour, ColorHls hls) { AddDef(std::make_unique<CColorDef>(colour, hls)); }
  // The entry at index, or the first one when index is out of range;
  // null only for an empty list.
  CColorDef* GetDef(std::size_t index) const;
  // Deletes the entry; index must be in range.
  void RemoveAt(std::size_t index);
  std::size_t Count() const { return defs_.size(); }
  bool IsEmpty() const { return defs_.empty(); }

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  // Every element is read as a new definition: a reference back to one
  // read before fails, so no definition is owned twice.
  void Serialize(Archive& archive) override;

 private:
  std::vector<std::unique_ptr<CColorDef>> defs_;
};

// Null before start-up has loaded the list and after exit has freed it.
extern CColorList* g_colorList;

// The colour of that entry of g_colorList without its top byte
// (0x00BBGGRR); index must be valid.
uint32_t GetListColor(std::size_t index);
// Appends the opaque colour to g_colorList.
void AddRgb(uint8_t r, uint8_t g, uint8_t b);
// The 44 built-in colours, added only to an empty list.
void AddDefaultColors(CColorList& list);
void FreeColorList();

}  // namespace penmoor
