/*
 * Keeps one colour in two forms, packed RGB and hue-saturation-lightness, and lets the user change
 * it by pointing at a picture or typing in a field. A pointer pick changes a copy of the current
 * HLS values and hands it to MixHls, while typing goes through FieldEdited. Both bring the two
 * forms into step, refresh the fields, sample and pictures through ShowFields, and call onChange
 * last. SetColour does the same without that call. The pictures keep no chosen colour of their own
 * but read the mixer's when they paint.
 */
#include "platform/ui/color_mixer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace penmoor {

namespace {

constexpr int kSpectrumSize = 160;
constexpr int kBarWidth = 16;
constexpr int kChannelMax = 255;

QColor ToQColor(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// The 0..240 scale across a length of pixels.
int ScaleAt(int position, int length, bool upward) {
  // A drag can leave the widget, so the position is clamped first. With a length of 160, position
  // 40 gives 40 * 240 / 159 = 60, or 180 when upward.
  const int clamped = std::clamp(position, 0, length - 1);
  // Dividing by length - 1 lets the last pixel reach exactly 240; max keeps a length of 1 from
  // dividing by zero.
  const int value = clamped * kHlsScale / std::max(length - 1, 1);
  return upward ? kHlsScale - value : value;
}

}  // namespace

// A picture of the mixer's colours that picks one where it is pressed
// and dragged over.
class MixerPicture : public QWidget {
 public:
  MixerPicture(ColorMixer& mixer, int width) : QWidget(&mixer), mixer_(mixer) {
    setFixedSize(width, kSpectrumSize);
  }

 protected:
  virtual void Pick(const QPoint& at) = 0;
  void mousePressEvent(QMouseEvent* event) override { Pick(event->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* event) override {
    // A move event reports no single button, so the held buttons are tested instead.
    if ((event->buttons() & Qt::LeftButton) != 0) Pick(event->position().toPoint());
  }

  ColorMixer& mixer_;
};

// Hue left to right, saturation bottom to top, at middle lightness.
class MixerSpectrum : public MixerPicture {
 public:
  explicit MixerSpectrum(ColorMixer& mixer) : MixerPicture(mixer, kSpectrumSize) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // The picture depends on the fixed size and the conversions but not on the chosen colour, so
    // its 160 * 160 conversions run once and later paints reuse the image.
    if (image_.isNull()) {
      image_ = QImage(width(), height(), QImage::Format_RGB32);
      for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
          const MixerHls hls{ScaleAt(x, width(), false), ScaleAt(y, height(), true), kHlsScale / 2};
          image_.setPixelColor(x, y, ToQColor(mixer_.conversions_.toRgb(hls)));
        }
      }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    const MixerHls hls = mixer_.Hls();
    // The inverse of ScaleAt: hue 120 lands at 120 * 159 / 240 = 79, and saturation 240 lands on
    // row 0.
    const QPoint mark(hls.hue * (width() - 1) / kHlsScale, (kHlsScale - hls.saturation) * (height() - 1) / kHlsScale);
    painter.setPen(Qt::black);
    painter.drawEllipse(mark, 4, 4);
  }
  void Pick(const QPoint& at) override {
    MixerHls hls = mixer_.Hls();
    // The rightmost pixel gives 240, which is lowered to 239 so that a pick stays below the end of
    // the hue circle.
    hls.hue = std::min(ScaleAt(at.x(), width(), false), kHlsScale - 1);
    hls.saturation = ScaleAt(at.y(), height(), true);
    // At lightness 0 or 240 every hue is black or white and the pick would not show, so it moves
    // to the middle, 120.
    if (hls.lightness == 0 || hls.lightness == kHlsScale) hls.lightness = kHlsScale / 2;
    mixer_.MixHls(hls);
  }

 private:
  QImage image_;
};

// Lightness bottom to top for the chosen hue and saturation.
class MixerLightnessBar : public MixerPicture {
 public:
  explicit MixerLightnessBar(ColorMixer& mixer) : MixerPicture(mixer, kBarWidth) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A copy whose lightness changes row by row. It is drawn afresh each time because its hue and
    // saturation follow the mixer.
    MixerHls hls = mixer_.Hls();
    for (int y = 0; y < height(); ++y) {
      hls.lightness = ScaleAt(y, height(), true);
      painter.setPen(ToQColor(mixer_.conversions_.toRgb(hls)));
      painter.drawLine(0, y, width() - 1, y);
    }
  }
  void Pick(const QPoint& at) override {
    MixerHls hls = mixer_.Hls();
    hls.lightness = ScaleAt(at.y(), height(), true);
    mixer_.MixHls(hls);
  }
};

ColorMixer::ColorMixer(HlsConversions conversions, QWidget* parent)
    : QWidget(parent),
      conversions_(std::move(conversions)),
      spectrum_(new MixerSpectrum(*this)),
      lightnessBar_(new MixerLightnessBar(*this)),
      sample_(new QWidget(this)) {
  sample_->setFixedSize(kSpectrumSize / 2, kSpectrumSize / 4);
  // The sample shows its colour as its window background, which ShowFields sets through the
  // palette; without the fill nothing would be painted.
  sample_->setAutoFillBackground(true);
  const char* labels[] = {"Hu&e:", "&Sat:", "&Lum:", "&Red:", "&Green:", "Bl&ue:"};
  auto* fields = new QGridLayout;
  for (int i = 0; i < kMixerFieldCount; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(3);
    edit->setFixedWidth(48);
    fields_[static_cast<std::size_t>(i)] = edit;
    auto* label = new QLabel(labels[i], this);
    label->setBuddy(edit);
    // Fields 0 to 2 fill the left pair of columns and 3 to 5 the right: Green, index 4, has its
    // label at row 1, column 2 and its edit in column 3.
    fields->addWidget(label, i % 3, (i / 3) * 2);
    fields->addWidget(edit, i % 3, (i / 3) * 2 + 1);
    const auto field = static_cast<MixerField>(i);
    // textEdited fires for the user's typing but not for setText, so ShowFields can write the
    // fields without coming back here.
    connect(edit, &QLineEdit::textEdited, this, [this, field] { FieldEdited(field); });
  }
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(spectrum_);
  pictures->addWidget(lightnessBar_);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(pictures, 0, 0, 1, 2);
  layout->addWidget(sample_, 1, 0);
  layout->addLayout(fields, 1, 1);
  // Must come after the loop, since it writes to every field. It also calls toHls, so that
  // conversion has to be set before the mixer is built.
  SetColour(0);
}

void ColorMixer::SetColour(uint32_t colour) {
  colour_ = colour & 0xFFFFFF;
  hls_ = conversions_.toHls(colour_);
  ShowFields();
}

void ColorMixer::MixHls(MixerHls hls) {
  // The HLS values are kept as picked, not derived from the RGB result. Black has no hue to
  // recover, so dragging lightness down to 0 and up again would otherwise lose the hue.
  hls_ = hls;
  colour_ = conversions_.toRgb(hls) & 0xFFFFFF;
  ShowFields();
  if (onChange) onChange(colour_);
}

void ColorMixer::FieldEdited(MixerField field) {
  bool ok = false;
  const int value = Field(field).text().toInt(&ok);
  // This test and the parts array below rely on the enum's order: hue, saturation and lightness
  // are 0 to 2, and the RGB channels follow.
  const int top = field <= MixerField::kLum ? kHlsScale : kChannelMax;
  // Empty or out-of-range text, such as 300 in Red, leaves the colour unchanged and is not
  // reported to the owner; the text stays for the user to finish.
  if (!ok || value < 0 || value > top) return;
  if (field <= MixerField::kLum) {
    MixerHls hls = hls_;
    int* parts[] = {&hls.hue, &hls.saturation, &hls.lightness};
    *parts[static_cast<int>(field)] = value;
    hls_ = hls;
    colour_ = conversions_.toRgb(hls) & 0xFFFFFF;
  } else {
    // Red is the low byte, so Green shifts by 8: typing 128 there turns 0x0000FF into 0x0080FF.
    const int shift = 8 * (static_cast<int>(field) - static_cast<int>(MixerField::kRed));
    colour_ = (colour_ & ~(0xFFu << shift)) | static_cast<uint32_t>(value) << shift;
    hls_ = conversions_.toHls(colour_);
  }
  ShowFields(static_cast<int>(field));
  if (onChange) onChange(colour_);
}

// The default of -1 matches no index, so every field is rewritten.
void ColorMixer::ShowFields(int typedField) {
  const int values[] = {hls_.hue, hls_.saturation, hls_.lightness, Channel(colour_, 0), Channel(colour_, 8),
                        Channel(colour_, 16)};
  for (int i = 0; i < kMixerFieldCount; ++i) {
    QLineEdit& edit = *fields_[static_cast<std::size_t>(i)];
    // The field being typed in keeps its text and caret.
    if (i != typedField) edit.setText(QString::number(values[i]));
  }
  QPalette palette = sample_->palette();
  palette.setColor(QPalette::Window, ToQColor(colour_));
  sample_->setPalette(palette);
  spectrum_->update();
  lightnessBar_->update();
}

}  // namespace penmoor
