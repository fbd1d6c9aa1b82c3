// CTextFontDialog: the character attributes of the text being edited,
// of the selected texts or of the Text tool: face, size, bold, italic,
// position, letter spacing and kerning. Attributes not shared by the
// whole selection show empty or indeterminate and stay untouched unless
// the user sets them. The preview follows the fields after a pause.
#pragma once

#include <string>

#include "model/text/text_style.h"
#include "shell/dialogs/preview_dialog.h"

class QCheckBox;
class QComboBox;

namespace penmoor {

class CFontSampleWnd;

// Sizes of 1 to 255 points and letter spacing of -20 to 20 points, in twips.
inline constexpr double kMinFontSize = 20;
inline constexpr double kMaxFontSize = 5100;
inline constexpr double kMaxLetterSpacing = 400;

class CTextFontDialog : public PreviewDialog {
 public:
  // The caller fills style, mask and the sample before exec; on OK, mask
  // holds exactly the attributes the dialog sets.
  CTextFontDialog(const TextStyle& style, TextStyleMask mask, const std::string& sample, QWidget* parent = nullptr);

  TextStyle style;
  TextStyleMask mask;

  QComboBox& Faces() { return *faces_; }
  QComboBox& Size() { return *size_; }
  QComboBox& Spacing() { return *spacing_; }
  QComboBox& Position() { return *position_; }
  QCheckBox& Bold() { return *bold_; }
  QCheckBox& Italic() { return *italic_; }
  QCheckBox& Kerning() { return *kerning_; }
  CFontSampleWnd& Sample() { return *sample_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;
  void ShowPreview() override;

 private:
  void BuildLayout();
  void WatchFields();
  void ExchangeCheck(DataExchange& dx, QCheckBox& box, uint8_t& value, TextStyleMask bit);
  void ExchangePoints(DataExchange& dx, QComboBox& box, int16_t& value, TextStyleMask bit, double min, double max,
                      uint32_t message);

  QComboBox* faces_;
  QComboBox* size_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QComboBox* position_;
  QComboBox* spacing_;
  QCheckBox* kerning_;
  CFontSampleWnd* sample_;
  TextStyleMask savedMask_ = 0;
};

}  // namespace penmoor
