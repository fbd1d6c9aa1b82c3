#include "platform/ui/choose_color.h"

#include <QColorDialog>

namespace penmoor {

namespace {

QColor ToQColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t ToBgr(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

}  // namespace

std::optional<uint32_t> ChooseColor(QWidget* owner, uint32_t initial, CustomColours& custom) {
  // The custom colours are the application's, shared by every colour
  // dialog, so they are set for this call and read back after it.
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) QColorDialog::setCustomColor(i, ToQColor(custom[i]));
  QColorDialog dialog(ToQColor(initial), owner);
  // The portal dialogs of some desktops ignore the custom colours.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) custom[i] = ToBgr(QColorDialog::customColor(i));
  if (!accepted) return std::nullopt;
  return ToBgr(dialog.selectedColor());
}

}  // namespace penmoor
