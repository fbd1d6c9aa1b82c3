/*
 * Moves lengths between edit boxes and twips, and checks their range in inches. DDX_Measurement
 * does the conversion, DDX_MeasurementInt wraps it for whole twips, and DDV_Measurement is to be
 * called after them with the value just read.
 */
#include "shell/dialogs/measurement_exchange.h"

#include <QLineEdit>
#include <QString>
#include <optional>
#include <string>

#include "model/document/measurement_units.h"
#include "platform/ui/string_table.h"
#include "shell/dialogs/loaded_field.h"

namespace penmoor {

namespace {

constexpr StringEntry kEntries[] = {
    {kStrPointNames, kPointNames},
    {kStrInchNames, kInchNames},
    {kStrCentimeterNames, kCentimeterNames},
    {kStrMillimeterNames, kMillimeterNames},
    {kStrInvalidMeasurement, "This is not a valid measurement."},
    {kStrMeasurementRange, "Please enter a number between %1 and %2."},
};

}  // namespace

void RegisterMeasurementStrings() { RegisterStrings(kEntries); }

void DDX_Measurement(DataExchange& dx, QLineEdit& edit, int32_t unit, double& twips) {
  if (!dx.Active()) return;
  if (!dx.Saving()) {
    // Shown with two decimals, 10800 twips read back as 19.08 cm, which
    // is 10799.28: an unchanged text returns the value.
    LoadField(edit, QString::fromStdString(FormatMeasurement(unit, twips)), twips);
    return;
  }
  // Tested before parsing, so an untouched field never goes through the rounded text.
  if (const std::optional<double> untouched = UntouchedValue(edit)) {
    twips = *untouched;
    return;
  }
  double read = 0;
  if (!ParseMeasurement(unit, edit.text().toStdString(), read)) {
    dx.Fail(edit, LoadString(kStrInvalidMeasurement));
    return;
  }
  twips = read;
}

void DDX_MeasurementInt(DataExchange& dx, QLineEdit& edit, int32_t unit, int32_t& twips) {
  // Starts from the caller's value, which is what loading shows; when saving fails, twips is not
  // written.
  double value = twips;
  DDX_Measurement(dx, edit, unit, value);
  // A measurement stays within int32 twips, so the cast is defined.
  if (dx.Saving() && dx.Active()) twips = static_cast<int32_t>(value);
}

void DDV_Measurement(DataExchange& dx, QLineEdit& edit, double inches, double minInches, double maxInches,
                     int32_t unit) {
  // An exchange that is no longer active is skipped, so a field that failed to parse does not also
  // get a range message. Both ends of the range are accepted.
  if (!dx.Saving() || !dx.Active() || (inches >= minInches && inches <= maxInches)) return;
  const double perInch = UnitsPerInch(unit);
  // The limits come in inches and are scaled for the message: at 2.54 units to the inch, a maximum
  // of 10 is shown as 25.4. Only the upper end carries the unit name.
  const std::string max = FormatRangeEnd(maxInches * perInch) + ' ' + GetUnitFirstName(UnitNamesStringId(unit));
  const QString message = QString::fromStdString(LoadString(kStrMeasurementRange))
                              .arg(QString::fromStdString(FormatRangeEnd(minInches * perInch)), QString::fromStdString(max));
  dx.Fail(edit, message.toStdString());
}

}  // namespace penmoor
