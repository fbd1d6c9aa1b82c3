/*
 * Converts between twips and the point text of the dialogs' fields. Loading formats the value and
 * remembers it; reading prefers the remembered value and parses only text that has changed.
 */
#include "shell/dialogs/points_field.h"

#include <QLineEdit>
#include <QString>
#include <charconv>
#include <cmath>

#include "shell/dialogs/loaded_field.h"

namespace penmoor {

std::string FormatPoints(double points) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, points, std::chars_format::fixed, 2);
  if (error != std::errc()) return {};
  std::string text(buffer, end);
  // Two decimals are always written, so the point stops the stripping: 144.00 becomes 144. and
  // then 144, while 10.50 becomes 10.5. A small negative such as -0.001 ends as -0 and is returned
  // as 0.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::optional<double> ParsePoints(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ') + 1;
  const char* begin = text.data() + first;
  // std::from_chars does not accept a leading plus sign.
  if (*begin == '+') ++begin;
  double value = 0;
  const auto [end, error] = std::from_chars(begin, text.data() + last, value, std::chars_format::fixed);
  // The whole text must be consumed, so 12pt is refused; the finite test refuses inf and nan,
  // which from_chars can read.
  if (error != std::errc() || end != text.data() + last || !std::isfinite(value)) return std::nullopt;
  return value;
}

void LoadPointsField(QLineEdit& edit, double twips) {
  LoadField(edit, QString::fromStdString(FormatPoints(twips / kTwipsPerPoint)), twips);
}

std::optional<double> ReadPointsField(const QLineEdit& edit) {
  if (const std::optional<double> untouched = UntouchedValue(edit)) return untouched;
  const std::optional<double> points = ParsePoints(edit.text().toStdString());
  if (!points) return std::nullopt;
  return *points * kTwipsPerPoint;
}

bool IsBlankField(const QLineEdit& edit) { return edit.text().trimmed().isEmpty(); }

}  // namespace penmoor
