// The print loop: sheets from..to drawn one by one on a surface while a
// Printing note offers Cancel. Cancel sets the program's print-abort
// flag, which stops the drawing between objects and the loop between
// sheets; a cancelled job is dropped whole.
#pragma once

#include <functional>
#include <string>

#include "platform/print/print_surface.h"

class QWidget;

namespace penmoor {

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

using SheetPainter = std::function<void(int32_t sheet, DeviceContext& dc)>;

// Clip of each sheet; the painter sets its own transform.
using SheetClip = std::function<RECT(int32_t sheet)>;

PrintOutcome RunPrintLoop(PrintSurface& surface, int32_t from, int32_t to, const SheetClip& clip,
                          const SheetPainter& paint, const std::string& title, QWidget* parent,
                          std::string& error);

}  // namespace penmoor
