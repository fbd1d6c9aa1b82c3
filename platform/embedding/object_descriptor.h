// The object descriptor that travels beside a copied object: what it is,
// its size and where it came from, laid out as the compound-document
// descriptor every desktop reader knows (little-endian):
//
//   u32 size of the whole   16 bytes class id   u32 draw aspect
//   i32 cx  i32 cy (0.01 mm)   i32 x  i32 y (the grab point)   u32 status
//   u32 offset of the type name   u32 offset of the source name (0: none)
//   the names, UTF-16 with a final NUL each
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/metafile/little_endian.h"
#include "platform/storage/storage.h"

namespace penmoor {

struct ObjectDescriptor {
  ClassId classId{};
  uint32_t drawAspect = 1;
  int32_t cx = 0;
  int32_t cy = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t status = 0;
  std::u16string typeName;
  std::u16string sourceName;
};

std::vector<uint8_t> DescriptorBytes(const ObjectDescriptor& descriptor);

// Nothing when the size or an offset points outside the bytes or into
// the fixed part, or a name has no final NUL within the descriptor.
std::optional<ObjectDescriptor> ReadDescriptor(MetaBytes bytes);

}  // namespace penmoor
