// The Options and Assistant dialogs, and the SettingsDialogs that opens
// them modally for the settings commands. Each dialog only exchanges its
// values; the commands fill it and apply what the user confirmed.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "platform/ui/data_exchange.h"
#include "shell/app/settings_commands.h"

class QCheckBox;
class QComboBox;

namespace penmoor {

class SpinRangeBox;

// OK refuses undo levels outside 2 to 200 with the framework's range
// message; the box's arrows stop at those ends.
class COptionsDialog final : public ExchangeDialog {
 public:
  explicit COptionsDialog(QWidget* parent = nullptr);

  // Undo levels outside the range show as its nearest end.
  void SetValues(const OptionsValues& values);
  OptionsValues Values() const;

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  SpinRangeBox* undoLevels_;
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
