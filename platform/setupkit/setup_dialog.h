// The widgets of the setup dialog library. Each dialog reads its symbols
// and lists when made, writes its results back when it ends, and ends with
// an event named by the button pressed (the button's object name).
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "platform/setupkit/setup_symbols.h"

class QBoxLayout;
class QPushButton;

namespace penmoor {

class SetupDialog : public QDialog {
 public:
  SetupDialog(SetupSymbols& symbols, std::string escapeEvent, QWidget* parent);
  void reject() override;

 protected:
  QBoxLayout* Body() { return body_; }
  QPushButton* AddButton(const QString& text, const std::string& event);
  // Writes the results and ends with `event`.
  void End(const std::string& event);
  virtual void Collect() {}
  SetupSymbols& symbols_;

 private:
  QBoxLayout* body_;
  QBoxLayout* buttons_;
  std::string escapeEvent_;
};

// The dialog `id`, or nothing when the library has none of that id.
std::unique_ptr<SetupDialog> MakeSetupDialog(int id, SetupSymbols& symbols,
                                             QWidget* parent = nullptr);

std::unique_ptr<SetupDialog> MakeMessageDialog(int id, SetupSymbols& symbols, QWidget* parent);
std::unique_ptr<SetupDialog> MakeDestinationDialog(SetupSymbols& symbols, QWidget* parent);
std::unique_ptr<SetupDialog> MakeSetupTypeDialog(SetupSymbols& symbols, QWidget* parent);
std::unique_ptr<SetupDialog> MakeCustomDialog(SetupSymbols& symbols, QWidget* parent);
std::unique_ptr<SetupDialog> MakeCheckListDialog(int id, SetupSymbols& symbols, QWidget* parent);

QString ToQString(const std::string& text);

}  // namespace penmoor
