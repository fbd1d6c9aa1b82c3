// The Line Thickness dialog: a line width in points for the thickness
// box's custom item. The Pencil asks through LineThicknessPrompt so that
// tests answer instead of a person; without one installed, the Qt dialog
// asks.
#pragma once

#include <QDialog>
#include <optional>

class QDoubleSpinBox;

namespace penmoor {

class LineThicknessPrompt {
 public:
  // The thickness confirmed with OK, in points; nothing when the user
  // cancelled.
  virtual std::optional<double> EditThickness(double points) = 0;

 protected:
  ~LineThicknessPrompt() = default;
};

// Null puts the Qt dialog back.
void SetLineThicknessPrompt(LineThicknessPrompt* prompt);
LineThicknessPrompt& CurrentLineThicknessPrompt();

// The thicknesses OK accepts, in points.
inline constexpr double kMinThicknessPoints = 0.1;
inline constexpr double kMaxThicknessPoints = 10.0;

class CLineThicknessDialog : public QDialog {
 public:
  explicit CLineThicknessDialog(QWidget* parent = nullptr);

  void SetPoints(double points);
  double Points() const;
  // A thickness out of range is refused with a message naming the range,
  // and the dialog stays open on the field.
  void accept() override;

 protected:
  // Centred on its owner's window (the screen without one) every time it
  // opens, wherever it was left.
  void showEvent(QShowEvent* event) override;

 private:
  QDoubleSpinBox* thickness_;
};

}  // namespace penmoor
