// The Toolbars dialog: which of the main window's bars show, how the
// toolbar buttons look, and the tooltips and 3-D dialogs switches. It
// only exchanges the choices; the Toolbars command fills and applies
// them. The command asks through ToolbarsPrompt so that tests answer
// instead of a person; without one installed, the Qt dialog asks.
#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;

namespace penmoor {

struct ToolbarsChoices {
  bool ctl3d = false;  // 3-D dialogs
  bool colorButtons = false;
  bool largeButtons = false;
  bool drawingBar = false;
  bool statusBar = false;
  bool standardBar = false;
  bool toolTips = false;
  friend bool operator==(const ToolbarsChoices&, const ToolbarsChoices&) = default;
};

class ToolbarsPrompt {
 public:
  // The choices confirmed with OK; nothing when the user cancelled.
  virtual std::optional<ToolbarsChoices> Edit(const ToolbarsChoices& choices) = 0;

 protected:
  ~ToolbarsPrompt() = default;
};

// Null puts the Qt dialog back.
void SetToolbarsPrompt(ToolbarsPrompt* prompt);
ToolbarsPrompt& CurrentToolbarsPrompt();

class CToolbarsDialog : public QDialog {
 public:
  // Without a status bar: the in-place frame's dialog (1545), whose
  // frame has none.
  explicit CToolbarsDialog(QWidget* parent = nullptr, bool withStatusBar = true);

  void SetChoices(const ToolbarsChoices& choices);
  ToolbarsChoices Choices() const;

 private:
  QCheckBox* standard_;
  QCheckBox* drawing_;
  QCheckBox* status_;
  QCheckBox* colorButtons_;
  QCheckBox* largeButtons_;
  QCheckBox* toolTips_;
  // Kept so the user's choice survives, though no control here draws
  // differently with it: never shown, never editable.
  QCheckBox* ctl3d_;
};

}  // namespace penmoor
