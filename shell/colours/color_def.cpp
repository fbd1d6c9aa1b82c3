/*
 * Holds one colour as a fill record plus its hue, saturation and lightness, and archives both. The
 * setters store the hue, saturation and lightness they are handed without comparing them with the
 * colour; Solid and the loading of version 0 records compute them through RgbToHls.
 */
#include "shell/colours/color_def.h"

#include "model/geometry/archive_form.h"
#include "model/planar/fill_colour_match.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"

namespace penmoor {
namespace {

// Version 0 records carry no hue, saturation and lightness.
constexpr uint8_t kRecordVersion = 1;
// The top byte of a colour; or-ing it in turns 0x00302010 into 0xFF302010.
constexpr uint32_t kOpaque = 0xFF000000;

const ClassRegistration kRegistration{CColorDef::kClass};

}  // namespace

const RuntimeClass CColorDef::kClass{"CColorDef", 0, &CreateObject<CColorDef>, nullptr};

CColorDef::CColorDef(uint32_t colour, ColorHls hls) { SetColor(colour, hls); }

CColorDef CColorDef::Solid(uint32_t colour) {
  CColorDef def;
  def.SetSolidColor(colour, RgbToHls(colour));
  return def;
}

void CColorDef::SetSolidColor(uint32_t colour, ColorHls hls) { SetColor(colour | kOpaque, hls); }

void CColorDef::SetColor(uint32_t colour, ColorHls hls) {
  // Starting from a fresh record drops the second colour, matrix and params of an earlier gradient
  // or pattern.
  fill_ = FillStyle{};
  fill_.colour = colour;
  hls_ = hls;
}

void CColorDef::Set(const FillStyle& fill, ColorHls hls) {
  fill_ = fill;
  hls_ = hls;
}

void CColorDef::Get(FillStyle& fill, ColorHls& hls) const {
  fill = fill_;
  hls = hls_;
}

bool CColorDef::IsSameColor(const CColorDef& other) const { return IsSameFillColour(fill_, other.fill_); }

// Loading must read the fields in the order and widths in which storing wrote them, since the
// record carries no field names or lengths.
void CColorDef::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteU8(kRecordVersion);
    ar.WriteU8(fill_.kind);
    ar.WriteU8(fill_.flags);
    ar.WriteU32(fill_.colour);
    ar.WriteU32(fill_.secondColour);
    ar.WriteI16(fill_.renderMode);
    StoreMatrix(ar, fill_.matrix);
    for (int16_t param : fill_.params) ar.WriteI16(param);
    for (int16_t value : {hls_.hue, hls_.saturation, hls_.lightness}) ar.WriteI16(value);
    return;
  }
  const uint8_t version = ar.ReadU8();
  fill_.kind = ar.ReadU8();
  fill_.flags = ar.ReadU8();
  fill_.colour = ar.ReadU32();
  fill_.secondColour = ar.ReadU32();
  fill_.renderMode = ar.ReadI16();
  LoadMatrix(ar, fill_.matrix);
  for (int16_t& param : fill_.params) param = ar.ReadI16();
  // A version 0 record ends after the params. Reading three more values would eat into the data
  // that follows, so they are computed from the colour.
  if (version == 0) {
    hls_ = RgbToHls(fill_.colour);
    return;
  }
  for (int16_t* value : {&hls_.hue, &hls_.saturation, &hls_.lightness}) *value = ar.ReadI16();
}

}  // namespace penmoor
