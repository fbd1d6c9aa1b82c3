/*
 * Drives a surface through a range of sheets and ends in exactly one of Cancel or Finish. The
 * abort flag is shared with the rest of the program, so it is cleared both before and after the
 * run.
 */
#include "platform/print/print_loop.h"

#include <QCoreApplication>

#include "platform/print/printing_note.h"
#include "render/renderer/renderer.h"

namespace penmoor {

PrintOutcome RunPrintLoop(PrintSurface& surface, int32_t from, int32_t to, const SheetClip& clip,
                          const SheetPainter& paint, PrintingNote* note, std::string& error) {
  g_printAborted = false;
  if (note != nullptr) note->show();
  // The note's Cancel is heard between sheets; without a note nothing
  // else runs while the sheets are drawn.
  auto listen = [note] {
    if (note != nullptr) QCoreApplication::processEvents();
  };
  for (int32_t sheet = from; sheet <= to && !g_printAborted; ++sheet) {
    if (note != nullptr) note->ShowSheet(sheet);
    listen();
    // Cancel may have been heard just now; leaving before BeginSheet keeps each begun sheet paired
    // with its EndSheet.
    if (g_printAborted) break;
    surface.BeginSheet(clip(sheet));
    paint(sheet, surface.Context());
    surface.EndSheet();
    listen();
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
