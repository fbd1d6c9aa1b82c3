// The print loop: sheets from..to drawn one by one on a surface, the
// Printing note (when given) showing each. Its Cancel sets the program's print-abort
// flag, which stops the drawing between objects and the loop between
// sheets; a cancelled job is dropped whole.
#pragma once

#include <functional>
#include <string>

#include "platform/print/print_surface.h"

namespace penmoor {

class PrintingNote;

enum class PrintOutcome { kPrinted, kCancelled, kFailed };

using SheetPainter = std::function<void(int32_t sheet, DeviceContext& dc)>;

// Clip of each sheet; the painter sets its own transform.
using SheetClip = std::function<RECT(int32_t sheet)>;

PrintOutcome RunPrintLoop(PrintSurface& surface, int32_t from, int32_t to, const SheetClip& clip,
                          const SheetPainter& paint, PrintingNote* note, std::string& error);

}  // namespace penmoor
