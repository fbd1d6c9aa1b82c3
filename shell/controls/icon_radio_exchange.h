// DDX_IconRadio: a radio group of icon buttons exchanged as the position
// of its checked button in the group (-1 for none), the group being the
// buttons of the dialog that share the first button's leader.
#pragma once

#include <cstdint>

#include "platform/ui/data_exchange.h"

namespace penmoor {

class CIconButton;

void DDX_IconRadio(DataExchange& dx, CIconButton& first, int32_t& value);

}  // namespace penmoor
