/*
 * Turns an object descriptor into bytes and back. Writing lays down the 52-byte fixed part with
 * zeros for the total size and both name offsets, appends the names, and patches those fields once
 * the values are known. Reading first cuts the input to the size the descriptor states, so bytes
 * after it are ignored and name offsets are judged against that size.
 */
#include "platform/embedding/object_descriptor.h"

#include <algorithm>

namespace penmoor {
namespace {

constexpr size_t kFixedSize = 52;
constexpr size_t kTypeNameField = 44;
constexpr size_t kSourceNameField = 48;

void PutName(std::vector<uint8_t>& out, size_t field, const std::u16string& name) {
  if (name.empty()) return;
  // The name starts at the current end: a type name "Ab" lands at 52 and takes 6 bytes with its
  // NUL, so the source name follows at 58.
  SetU32(out, field, static_cast<uint32_t>(out.size()));
  for (char16_t c : name) PutU16(out, c);
  PutU16(out, 0);
}

// The name at the offset the field gives; an empty one for offset 0.
std::optional<std::u16string> ReadName(MetaBytes d, size_t field) {
  const uint32_t offset = GetU32(d, field);
  if (offset == 0) return std::u16string();
  if (offset < kFixedSize || offset >= d.size()) return std::nullopt;
  std::u16string name;
  // Both bytes of a character must lie inside, so an odd last byte is left unread.
  for (size_t at = offset; at + 1 < d.size(); at += 2) {
    const char16_t c = GetU16(d, at);
    if (c == 0) return name;
    name.push_back(c);
  }
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> DescriptorBytes(const ObjectDescriptor& d) {
  std::vector<uint8_t> out;
  PutU32(out, 0);
  out.insert(out.end(), d.classId.begin(), d.classId.end());
  PutU32(out, d.drawAspect);
  for (int32_t v : {d.cx, d.cy, d.x, d.y}) PutI32(out, v);
  for (uint32_t v : {d.status, 0u, 0u}) PutU32(out, v);
  PutName(out, kTypeNameField, d.typeName);
  PutName(out, kSourceNameField, d.sourceName);
  SetU32(out, 0, static_cast<uint32_t>(out.size()));
  return out;
}

std::optional<ObjectDescriptor> ReadDescriptor(MetaBytes bytes) {
  if (bytes.size() < kFixedSize) return std::nullopt;
  const uint32_t size = GetU32(bytes, 0);
  if (size < kFixedSize || size > bytes.size()) return std::nullopt;
  const MetaBytes d = bytes.first(size);
  ObjectDescriptor out;
  std::copy_n(d.begin() + 4, out.classId.size(), out.classId.begin());
  out.drawAspect = GetU32(d, 20);
  out.cx = GetI32(d, 24);
  out.cy = GetI32(d, 28);
  out.x = GetI32(d, 32);
  out.y = GetI32(d, 36);
  out.status = GetU32(d, 40);
  std::optional<std::u16string> type = ReadName(d, kTypeNameField);
  std::optional<std::u16string> source = ReadName(d, kSourceNameField);
  // One bad name rejects the whole descriptor, while an absent name is an empty string and passes.
  if (!type || !source) return std::nullopt;
  out.typeName = std::move(*type);
  out.sourceName = std::move(*source);
  return out;
}

}  // namespace penmoor
