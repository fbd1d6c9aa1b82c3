// Where things go on a lesson page. Pages keep the new drawing's area,
// 10800 by 14400 twips (7.5 by 10 inches), y growing downward.
#pragma once

#include <cstdint>

#include "model/document/tablo_doc.h"

namespace penmoor {

inline constexpr int32_t kPageWidth = kNewDocumentBounds.xmax - kNewDocumentBounds.xmin;
inline constexpr int32_t kPageCentreX = kNewDocumentBounds.xmin + kPageWidth / 2;
// Three quarters of an inch all round, as a printed handout would keep.
inline constexpr int32_t kPageMargin = 1080;
inline constexpr int32_t kColumnLeft = kNewDocumentBounds.xmin + kPageMargin;
inline constexpr int32_t kColumnWidth = kPageWidth - 2 * kPageMargin;

// Tour pages: the heading at the top margin, the instructions a short
// gap below it, and the example drawing in the lower half.
inline constexpr int32_t kHeadingTop = kNewDocumentBounds.ymin + kPageMargin;
inline constexpr int32_t kHeadingGap = 240;

}  // namespace penmoor
