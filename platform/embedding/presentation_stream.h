// The picture an embedded item keeps in its storage, so that it can be
// shown without its server: the stream "\2OlePres000".
//
//   u32 0xFFFFFFFF  u32 clipboard format (3 metafile picture, 8 DIB)
//   u32 target device size (4: none)  u32 aspect  u32 index (-1)
//   u32 advise flags  u32 0  u32 width  u32 height (0.01 mm)
//   u32 n  n bytes (a Windows metafile without placeable header, or a DIB)
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <span>

namespace penmoor {

inline constexpr const char* kPresentationStreamName = "\2OlePres000";

enum PresentationFormat : uint32_t {
  kPresentationMetafile = 3,
  kPresentationDib = 8,
};

struct Presentation {
  uint32_t format = kPresentationMetafile;
  uint32_t aspect = 1;  // content
  int32_t width = 0;    // 0.01 mm
  int32_t height = 0;
  std::vector<uint8_t> data;
};

std::vector<uint8_t> PresentationBytes(const Presentation& presentation);

// Nothing for a named clipboard format, a format other than the two, a
// negative size or data longer than the stream.
std::optional<Presentation> ReadPresentation(std::span<const uint8_t> stream);

}  // namespace penmoor
