// The Document dialog: a drawing's page size, its grid and its ruler
// unit. Lengths show in the drawing's ruler unit as it was when the
// dialog opened. The Document command fills the dialog and applies what
// the user confirmed; it asks through DocumentPrompt so that tests answer
// instead of a person. Without one installed, the Qt dialog asks.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace penmoor {

class CTabloDoc;
struct MeasurementUnit;

// Lengths in twips.
struct DocumentSettings {
  double width = 0;
  double height = 0;
  double gridSpacing = 0;
  bool showGrid = false;
  int32_t rulerUnit = 0;  // index of UnitOf
  friend bool operator==(const DocumentSettings&, const DocumentSettings&) = default;
};

class DocumentPrompt {
 public:
  // The settings confirmed with OK; nothing when the user cancelled.
  // Match Contents measures the drawing.
  virtual std::optional<DocumentSettings> Edit(CTabloDoc& drawing, const DocumentSettings& settings) = 0;

 protected:
  ~DocumentPrompt() = default;
};

// Null puts the Qt dialog back.
void SetDocumentPrompt(DocumentPrompt* prompt);
DocumentPrompt& CurrentDocumentPrompt();

// The limits of the fields, in inches.
inline constexpr double kMinPageInches = 0.25;
inline constexpr double kMaxPageInches = 40;
inline constexpr double kMinGridInches = 0.1;
inline constexpr double kMaxGridInches = 4;

class CDocumentDialog : public QDialog {
 public:
  explicit CDocumentDialog(CTabloDoc& drawing, QWidget* parent = nullptr);

  void SetSettings(const DocumentSettings& settings);
  DocumentSettings Settings() const;
  // Each raised to at least the smallest page.
  void SetSizeFields(double width, double height);
  // The size that holds the drawings of every page.
  void OnMatchContents();
  // A length out of its range is refused with a message naming the
  // range, and the dialog stays open on that field.
  void accept() override;

 private:
  bool IsInRange(QDoubleSpinBox& box, double minInches, double maxInches);
  double Twips(const QDoubleSpinBox& box) const;
  void SetTwips(QDoubleSpinBox& box, double twips);

  CTabloDoc& drawing_;
  const MeasurementUnit& unit_;
  QDoubleSpinBox* width_;
  QDoubleSpinBox* height_;
  QCheckBox* showGrid_;
  QDoubleSpinBox* spacing_;
  QComboBox* rulerUnits_;
};

}  // namespace penmoor
