/*
 * Stores the loaded text and value as dynamic properties of the line edit, so they live and die
 * with it.
 */
#include "shell/dialogs/loaded_field.h"

#include <QLineEdit>
#include <QString>
#include <QVariant>

namespace penmoor {
namespace {

constexpr const char* kLoadedText = "penmoorLoadedText";
constexpr const char* kLoadedValue = "penmoorLoadedValue";

}  // namespace

void LoadField(QLineEdit& edit, const QString& text, double value) {
  edit.setText(text);
  edit.setProperty(kLoadedText, text);
  edit.setProperty(kLoadedValue, value);
}

std::optional<double> UntouchedValue(const QLineEdit& edit) {
  const QVariant loaded = edit.property(kLoadedText);
  // A field that was never loaded has no such property. Text changed and then typed back the same
  // counts as untouched.
  if (!loaded.isValid() || loaded.toString() != edit.text()) return std::nullopt;
  return edit.property(kLoadedValue).toDouble();
}

}  // namespace penmoor
