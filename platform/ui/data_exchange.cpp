/*
 * Moves a dialog's values into its widgets or back out, with one save flag setting the direction
 * for every exchange. ExchangeDialog::UpdateData makes the DataExchange, runs DoDataExchange with
 * it and reports whether a field failed. The first failure is remembered, and later exchanges then
 * return without touching widget or value, so accept closes the dialog only after a complete save.
 * Values read before the failure have already been stored in the caller's variables.
 */
#include "platform/ui/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

#include "platform/ui/user_prompts.h"

namespace penmoor {

namespace {

std::string Trimmed(const QLineEdit& edit) { return edit.text().trimmed().toStdString(); }

// The whole text as a number, in the C locale whatever the user's.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // Reaching the end of the text proves that all of it was used: "2,5" stops at the comma and is
  // refused.
  if (in.fail() || !in.eof() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool ParseInteger(const std::string& text, int32_t& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped here.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, out);
  // A number too large for 32 bits sets error, and "12x" leaves end before last; both are refused.
  return error == std::errc() && end == last && first != last;
}

std::string WithArguments(const char* pattern, const std::string& first, const std::string& second = {}) {
  return QString::fromUtf8(pattern).arg(QString::fromStdString(first), QString::fromStdString(second)).toStdString();
}

}  // namespace

std::string FormatNumber(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // The stream's default of 6 digits would turn 1234567.5 into 1.23457e+06.
  out.precision(kDoubleDigits);
  out << value;
  return out.str();
}

std::string FormatInteger(int32_t value) { return std::to_string(value); }

void DataExchange::Fail(QWidget& field, const std::string& message) {
  if (!save_ || Failed()) return;
  failed_ = &field;
  ShowMessageText(message, MessageBoxIcon::kExclamation);
  field.setFocus(Qt::OtherFocusReason);
  // Other controls only take the focus, as they have no text to select.
  if (auto* edit = qobject_cast<QLineEdit*>(&field)) edit->selectAll();
}

void DataExchange::Text(QLineEdit& edit, std::string& value) {
  if (!Active()) return;
  if (save_) {
    value = edit.text().toStdString();
  } else {
    edit.setText(QString::fromStdString(value));
  }
}

void DataExchange::Integer(QLineEdit& edit, int32_t& value) {
  if (!Active()) return;
  if (!save_) {
    edit.setText(QString::fromStdString(FormatInteger(value)));
    return;
  }
  // Read into a local first: "12x" leaves 12 in it before the parse is refused, and the caller's
  // value must not change then.
  int32_t read = 0;
  if (!ParseInteger(Trimmed(edit), read)) {
    Fail(edit, kMsgEnterInteger);
    return;
  }
  value = read;
}

void DataExchange::Number(QLineEdit& edit, double& value) {
  if (!Active()) return;
  if (!save_) {
    edit.setText(QString::fromStdString(FormatNumber(value)));
    return;
  }
  double read = 0;
  if (!ParseNumber(Trimmed(edit), read)) {
    Fail(edit, kMsgEnterNumber);
    return;
  }
  value = read;
}

// Loading sets the widget's own limit, and saving checks the value itself. Both count UTF-16
// units, so a character outside the basic plane counts as two.
void DataExchange::MaxChars(QLineEdit& edit, const std::string& value, int32_t count) {
  if (!save_) {
    edit.setMaxLength(count);
    return;
  }
  if (Active() && QString::fromStdString(value).size() > count) {
    Fail(edit, WithArguments(kMsgEnterNoMoreChars, FormatInteger(count)));
  }
}

void DataExchange::IntegerRange(QLineEdit& edit, int32_t value, int32_t min, int32_t max) {
  // Call this after Integer for the same field. If that read failed, Active is false and the old
  // value is not judged.
  if (save_ && Active() && (value < min || value > max)) {
    Fail(edit, WithArguments(kMsgEnterNumberBetween, FormatInteger(min), FormatInteger(max)));
  }
}

void DataExchange::NumberRange(QLineEdit& edit, double value, double min, double max) {
  if (save_ && Active() && (value < min || value > max)) {
    Fail(edit, WithArguments(kMsgEnterNumberBetween, FormatNumber(min), FormatNumber(max)));
  }
}

void DataExchange::Check(QCheckBox& box, int32_t& state) {
  if (!Active()) return;
  if (save_) {
    state = box.checkState() == Qt::Checked ? 1 : box.checkState() == Qt::PartiallyChecked ? 2 : 0;
    return;
  }
  // Three states are turned on only for a value that needs them; a box loaded with 0 or 1 keeps
  // the mode it had.
  if (state == 2) box.setTristate(true);
  box.setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DataExchange::ListIndex(QComboBox& list, int32_t& index) {
  if (!Active()) return;
  if (save_) {
    index = list.currentIndex();
  } else {
    // An index outside the list, such as 5 with five items, selects nothing and is saved as -1
    // unless the user picks an item.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
  }
}

bool ExchangeDialog::UpdateData(bool save) {
  DataExchange dx(save);
  DoDataExchange(dx);
  return !dx.Failed();
}

int ExchangeDialog::exec() {
  // The result can be ignored because Fail does nothing while loading. A dialog opened with show
  // or open does not pass here, so its fields are not loaded.
  UpdateData(false);
  return QDialog::exec();
}

void ExchangeDialog::accept() {
  if (UpdateData(true)) QDialog::accept();
}

}  // namespace penmoor
