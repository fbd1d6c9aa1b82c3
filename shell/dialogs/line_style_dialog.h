// CLineStyleDialog: a line style's kind, thickness, Break at Corners and
// the parameters of its kind; only the chosen kind's group shows. The
// preview follows the fields after a pause. The colour is not edited.
#pragma once

#include <array>

#include "model/planar/styles.h"
#include "shell/dialogs/preview_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace penmoor {

class CLinePreviewWnd;

// Thickness up to 10 points; dash and gap 0.25 to 300 points, dot space
// 0 to 300.
inline constexpr double kMaxLineThickness = 200;
inline constexpr double kMinDashPoints = 0.25;
inline constexpr double kMaxDashPoints = 300;

// The lists of the kinds with parameters, in the order shown: Ragged,
// Stipple and Hatched parameters by list index.
inline constexpr int kKindListCount = 12;

class CLineStyleDialog : public PreviewDialog {
 public:
  explicit CLineStyleDialog(const LineStyle& style, QWidget* parent = nullptr);

  LineStyle style;

  QComboBox& Kind() { return *kind_; }
  QComboBox& Thickness() { return *thickness_; }
  QCheckBox& BreakAtCorners() { return *breakAtCorners_; }
  QCheckBox& Zoom() { return *zoom_; }
  QLineEdit& Dash() { return *dash_; }
  QLineEdit& Gap() { return *gap_; }
  QLineEdit& DotSpace() { return *dotSpace_; }
  QComboBox& KindList(int index) { return *lists_[static_cast<std::size_t>(index)]; }
  // The group of controls of a kind; null for Solid.
  QGroupBox* Group(uint8_t kind) const { return kind < groups_.size() ? groups_[kind] : nullptr; }
  CLinePreviewWnd& Preview() { return *preview_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;
  void ShowPreview() override;

 private:
  QWidget* BuildGroups();
  void WatchFields();
  void ShowKindGroup(int32_t kind);
  void ExchangeThickness(DataExchange& dx);
  void ExchangeSpacing(DataExchange& dx, QLineEdit& edit, int16_t& twips, double minPoints);
  void LoadFromStyle();
  void SaveToStyle();

  QComboBox* kind_;
  QComboBox* thickness_;
  QCheckBox* breakAtCorners_;
  QCheckBox* zoom_;
  // Made with their groups.
  QLineEdit* dash_ = nullptr;
  QLineEdit* gap_ = nullptr;
  QLineEdit* dotSpace_ = nullptr;
  std::array<QComboBox*, kKindListCount> lists_{};
  std::array<QGroupBox*, kLineHatched + 1> groups_{};
  CLinePreviewWnd* preview_;

  int32_t kindIndex_ = 0;
  int32_t zoomed_ = 0;
  int32_t breaks_ = 0;
  int16_t width_ = 20;
  int16_t dashTwips_ = 120;
  int16_t gapTwips_ = 120;
  int16_t dotSpaceTwips_ = 40;
  std::array<int32_t, kKindListCount> listIndexes_{};
};

}  // namespace penmoor
