// The font of the bars beside the view (rulers, page tabs): "Arial" as
// the font layer finds it through fontconfig, an outline face.
#pragma once

#include <QFont>
#include <cstdint>

namespace penmoor {

QFont BarFont(int32_t pixels, bool bold);

}  // namespace penmoor
