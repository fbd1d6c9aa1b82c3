#include "platform/print/print_loop.h"

#include <QCoreApplication>

#include "platform/print/printing_note.h"
#include "render/renderer/renderer.h"

namespace penmoor {

PrintOutcome RunPrintLoop(PrintSurface& surface, int32_t from, int32_t to, const SheetClip& clip,
                          const SheetPainter& paint, PrintingNote* note, std::string& error) {
  g_printAborted = false;
  if (note != nullptr) note->show();
  for (int32_t sheet = from; sheet <= to && !g_printAborted; ++sheet) {
    if (note != nullptr) note->ShowSheet(sheet);
    QCoreApplication::processEvents();
    if (g_printAborted) break;
    surface.BeginSheet(clip(sheet));
    paint(sheet, surface.Context());
    surface.EndSheet();
    QCoreApplication::processEvents();
  }
  const bool aborted = g_printAborted;
  g_printAborted = false;
  if (aborted) {
    surface.Cancel();
    return PrintOutcome::kCancelled;
  }
  return surface.Finish(error) ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace penmoor
