// Point sizes in the text and line dialogs' fields: shown with up to two
// decimals and never an exponent ("10.5", "144"), read as a plain decimal
// number, both in the C locale whatever the user's.
#pragma once

#include <optional>
#include <string>

class QLineEdit;

namespace penmoor {

inline constexpr double kTwipsPerPoint = 20;

std::string FormatPoints(double points);
// The number the text holds, blanks around it allowed; none otherwise.
std::optional<double> ParsePoints(const std::string& text);

// Shows twips as points and remembers the exact value.
void LoadPointsField(QLineEdit& edit, double twips);
// The field in twips: the loaded value while the text is untouched,
// else the number typed x 20; none when the text is not a number.
std::optional<double> ReadPointsField(const QLineEdit& edit);
// Only blanks: the user leaves the attribute as it is.
bool IsBlankField(const QLineEdit& edit);

}  // namespace penmoor
