// Dialog data exchange: a dialog's fields and the values it edits pass
// one way when the dialog opens (load) and back when the user confirms
// (save), field by field in one function. A field that cannot be read
// or is out of range fails the save with the framework's message: the
// field takes the focus with its text selected, the later fields are
// not read, and the dialog stays open.
//
// Numbers are read and written in the C locale: "2.5", never "2,5".
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace penmoor {

// The framework's messages.
inline constexpr const char* kMsgEnterInteger = "Please enter an integer.";
inline constexpr const char* kMsgEnterNumber = "Please enter a number.";
inline constexpr const char* kMsgEnterNumberBetween = "Please enter a number between %1 and %2.";
inline constexpr const char* kMsgEnterNoMoreChars = "Please enter no more than %1 characters.";

// Doubles show with 15 significant digits, which a double always keeps
// through text and back.
inline constexpr int kDoubleDigits = 15;

class DataExchange {
 public:
  explicit DataExchange(bool save) : save_(save) {}

  bool Saving() const { return save_; }
  // A save failed; the later exchanges do nothing.
  bool Failed() const { return failed_ != nullptr; }
  QWidget* FailedField() const { return failed_; }

  void Text(QLineEdit& edit, std::string& value);
  void Integer(QLineEdit& edit, int32_t& value);
  void Number(QLineEdit& edit, double& value);
  // Checks of the value just exchanged with edit (only when saving).
  void MaxChars(QLineEdit& edit, const std::string& value, int32_t count);
  void IntegerRange(QLineEdit& edit, int32_t value, int32_t min, int32_t max);
  void NumberRange(QLineEdit& edit, double value, double min, double max);
  // 0 unchecked, 1 checked, 2 indeterminate (a three-state box).
  void Check(QCheckBox& box, int32_t& state);
  // The selected item's index; -1 for none.
  void ListIndex(QComboBox& list, int32_t& index);

  // Fails the save at field with message: shown, then the field takes the
  // focus. For exchanges of other controls.
  void Fail(QWidget& field, const std::string& message);
  bool Active() const { return !Failed(); }

 private:
  bool save_;
  QWidget* failed_ = nullptr;
};

// Numbers as the exchange writes them.
std::string FormatNumber(double value);
std::string FormatInteger(int32_t value);

// A dialog whose fields are exchanged by DoDataExchange: loaded when it
// opens, saved when the user confirms with OK, which a failed save
// refuses.
class ExchangeDialog : public QDialog {
 public:
  using QDialog::QDialog;

  // false when a save failed.
  bool UpdateData(bool save);
  // Loads the fields, then runs the dialog.
  int exec() override;
  void accept() override;

 protected:
  virtual void DoDataExchange(DataExchange& dx) = 0;
};

}  // namespace penmoor
