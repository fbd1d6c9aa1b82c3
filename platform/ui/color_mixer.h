// A colour mixer: a hue-saturation spectrum, a lightness bar, a sample
// and the Hue, Sat and Lum fields on the 0..240 scale beside Red, Green
// and Blue on 0..255. Its owner gives the conversions between the two
// scales, so that the mixer shows the same numbers as the colour list.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLineEdit;

namespace penmoor {

inline constexpr int kHlsScale = 240;

struct MixerHls {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
};

struct HlsConversions {
  std::function<MixerHls(uint32_t colour)> toHls;  // 0x00BBGGRR in
  std::function<uint32_t(MixerHls hls)> toRgb;
};

enum class MixerField : uint8_t { kHue, kSat, kLum, kRed, kGreen, kBlue };
inline constexpr int kMixerFieldCount = 6;

class ColorMixer : public QWidget {
 public:
  ColorMixer(HlsConversions conversions, QWidget* parent);

  // 0x00BBGGRR.
  uint32_t Colour() const { return colour_; }
  MixerHls Hls() const { return hls_; }
  // Shows the colour in every part, without telling the owner.
  void SetColour(uint32_t colour);
  QLineEdit& Field(MixerField field) const { return *fields_[static_cast<std::size_t>(field)]; }
  QWidget& Spectrum() const { return *spectrum_; }
  QWidget& LightnessBar() const { return *lightnessBar_; }
  QWidget& Sample() const { return *sample_; }

  // Called with each colour the user mixes.
  std::function<void(uint32_t colour)> onChange;

 private:
  friend class MixerPicture;
  friend class MixerSpectrum;
  friend class MixerLightnessBar;
  void MixHls(MixerHls hls);
  void FieldEdited(MixerField field);
  // typedField: the index of a field that keeps what the user typed.
  void ShowFields(int typedField = -1);

  HlsConversions conversions_;
  uint32_t colour_ = 0;
  MixerHls hls_;
  std::array<QLineEdit*, kMixerFieldCount> fields_{};
  QWidget* spectrum_;
  QWidget* lightnessBar_;
  QWidget* sample_;
};

}  // namespace penmoor
