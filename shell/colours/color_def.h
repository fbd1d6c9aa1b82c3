// One colour of the colour list: a fill record, normally a solid colour,
// with the colour's hue, saturation and lightness on the 0..239 scale the
// colour chooser shows.
#pragma once

#include <cstdint>

#include "model/planar/styles.h"
#include "platform/framework/persistent_object.h"

namespace penmoor {

// -1 for a value not known.
struct ColorHls {
  int16_t hue = -1;
  int16_t saturation = -1;
  int16_t lightness = -1;

  friend constexpr bool operator==(const ColorHls&, const ColorHls&) = default;
};

// Hue, saturation and lightness of a 0xFFBBGGRR colour, in integers.
ColorHls RgbToHls(uint32_t colour);
// The 0x00BBGGRR colour of a hue, saturation and lightness.
uint32_t HlsToRgb(ColorHls hls);

class CColorDef : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  CColorDef() = default;
  CColorDef(uint32_t colour, ColorHls hls);
  CColorDef(const FillStyle& fill, ColorHls hls) { Set(fill, hls); }
  CColorDef(const CColorDef&) = default;
  CColorDef& operator=(const CColorDef&) = default;

  // The opaque colour with its own hue, saturation and lightness.
  static CColorDef Solid(uint32_t colour);

  // A solid fill of the colour made opaque.
  void SetSolidColor(uint32_t colour, ColorHls hls);
  // A solid fill of the colour as given.
  void SetColor(uint32_t colour, ColorHls hls);
  void Set(const FillStyle& fill, ColorHls hls);
  void Get(FillStyle& fill, ColorHls& hls) const;

  const FillStyle& Fill() const { return fill_; }
  uint32_t Colour() const { return fill_.colour; }
  ColorHls Hls() const { return hls_; }
  // Kind and flags both 0.
  bool IsSolid() const { return fill_.kind == kFillSolid && fill_.flags == 0; }

  // Solid colours compare by value; gradients and patterns by colours,
  // flags and placement; other kinds never match.
  bool IsSameColor(const CColorDef& other) const;
  bool IsDifferent(const CColorDef& other) const { return !IsSameColor(other); }

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override;

 private:
  FillStyle fill_{};
  ColorHls hls_;
};

}  // namespace penmoor
