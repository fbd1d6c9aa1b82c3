// The Options and Assistant dialogs, and the SettingsDialogs that opens
// them modally for the settings commands. Each dialog only exchanges its
// values; the commands fill it and apply what the user confirmed.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "shell/app/settings_commands.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace penmoor {

class COptionsDialog final : public QDialog {
 public:
  explicit COptionsDialog(QWidget* parent = nullptr);

  // Undo levels outside the box's range show as its nearest end.
  void SetValues(const OptionsValues& values);
  OptionsValues Values() const;

 private:
  QSpinBox* undoLevels_;
  QCheckBox* offscreen_;
  QCheckBox* disablePostscript_;
  // Kept for the values they carry; the user does not see them.
  QCheckBox* useCmyk_;
  QCheckBox* colorPalette_;
  QCheckBox* offscreen16_;
  QCheckBox* alwaysDither_;
};

// Six drop-down lists, one per kind of help, each showing a level as its
// list index; -1 is no selection.
class CAssistantDialog final : public QDialog {
 public:
  static constexpr int kListCount = 6;

  explicit CAssistantDialog(QWidget* parent = nullptr);

  // A level without an entry in its list shows no selection.
  void SetValues(const AssistantChoices& choices);
  AssistantChoices Values() const;

 private:
  std::array<QComboBox*, kListCount> lists_{};
};

class QtSettingsDialogs final : public SettingsDialogs {
 public:
  std::optional<OptionsValues> EditOptions(const OptionsValues& values) override;
  std::optional<AssistantChoices> EditAssistant(const AssistantChoices& choices) override;
};

}  // namespace penmoor
