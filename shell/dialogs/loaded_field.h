// A field's loaded text and the exact value it stands for, kept on the
// field itself: a value shown rounded reads back a little off, so a field
// the user did not touch gives back what it was loaded with.
#pragma once

#include <optional>

class QLineEdit;
class QString;

namespace penmoor {

// Shows text in edit and remembers that it stands for value.
void LoadField(QLineEdit& edit, const QString& text, double value);
// The loaded value while the field still shows the loaded text.
std::optional<double> UntouchedValue(const QLineEdit& edit);

}  // namespace penmoor
