// Lengths in a dialog's edit boxes: shown in a unit ("1.5 cm"), typed in
// any unit ("12 pt"), kept in twips, with the range check naming the
// range in the dialog's unit.
#pragma once

#include <cstdint>

#include "platform/ui/data_exchange.h"

class QLineEdit;

namespace penmoor {

inline constexpr uint32_t kStrInvalidMeasurement = 61244;
inline constexpr uint32_t kStrMeasurementRange = 61715;

// The unit names and the messages above, into the string table.
void RegisterMeasurementStrings();

// Loading shows twips in unit; saving reads the text, a number without a
// unit being in unit, and fails on text that is not a measurement. A field
// saved with the text it was loaded with gives back the loaded value
// exactly, not the value its two shown decimals stand for.
void DDX_Measurement(DataExchange& dx, QLineEdit& edit, int32_t unit, double& twips);
// The same for whole twips, truncated toward zero when saved.
void DDX_MeasurementInt(DataExchange& dx, QLineEdit& edit, int32_t unit, int32_t& twips);
// When saving: inches outside [minInches, maxInches] fail at edit with the
// range given in unit.
void DDV_Measurement(DataExchange& dx, QLineEdit& edit, double inches, double minInches, double maxInches,
                     int32_t unit);

}  // namespace penmoor
