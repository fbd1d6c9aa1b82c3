// The Document dialog: a drawing's page size, its grid and its ruler
// unit. Lengths show in the drawing's ruler unit as it was when the
// dialog opened. The Document command fills the dialog and applies what
// the user confirmed; it asks through DocumentPrompt so that tests answer
// instead of a person. Without one installed, the Qt dialog asks.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/data_exchange.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace penmoor {

class CTabloDoc;

// Lengths in twips.
struct DocumentSettings {
  double width = 0;
  double height = 0;
  double gridSpacing = 0;
  bool showGrid = false;
  int32_t rulerUnit = 0;  // a unit index of model/document/measurement_units.h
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

class CDocumentDialog : public ExchangeDialog {
 public:
  explicit CDocumentDialog(CTabloDoc& drawing, QWidget* parent = nullptr);

  // The values the fields load from, and show at once.
  void SetSettings(const DocumentSettings& settings);
  // As last saved (on OK, or by UpdateData(true)).
  const DocumentSettings& Settings() const { return settings_; }
  // Each raised to at least the smallest page and shown in the fields.
  void SetSizeFields(double width, double height);
  // The size that holds the drawings of every page.
  void OnMatchContents();
  // The printable part of the document's printer's paper (the default
  // printer when it names none) inside the document's print margins;
  // nothing without a printer.
  void OnMatchPrinter();

 protected:
  // A length that is not a measurement or out of its range is refused
  // with a message, and the dialog stays open on that field.
  void DoDataExchange(DataExchange& dx) override;

 private:
  CTabloDoc& drawing_;
  int32_t unit_;  // the drawing's ruler unit when the dialog opened
  DocumentSettings settings_;
  QLineEdit* width_;
  QLineEdit* height_;
  QCheckBox* showGrid_;
  QLineEdit* spacing_;
  QComboBox* rulerUnits_;
};

}  // namespace penmoor
