// PrintSurface: where a print job's sheets go. The driver surface draws
// them with Qt on a QPrinter (Qt's PDF, which the print server converts
// for the printer); the PostScript surface passes the program's own
// PostScript to a PostScript queue.
#pragma once

#include <memory>
#include <string>

#include "model/document/print_layout.h"
#include "platform/gdi/device_context.h"

class QPrinter;

namespace penmoor {

struct PrinterChoice;

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  virtual DeviceContext& Context() = 0;
  virtual PrinterMetrics Metrics() const = 0;
  // The context answers the PostScript pass-through escape.
  virtual bool TakesPostScript() const = 0;
  virtual void BeginSheet(const RECT& clip) = 0;
  virtual void EndSheet() = 0;
  // Hands the job over; false with error set when it failed.
  virtual bool Finish(std::string& error) = 0;
  // Drops the job: nothing reaches the printer.
  virtual void Cancel() = 0;
};

// Sheets drawn through Qt on printer, which must outlive the surface:
// into its file, or onto a preview.
std::unique_ptr<PrintSurface> MakeDriverSurface(QPrinter& printer);
// Sheets drawn through Qt for printer's queue: into a PDF of their own
// (the printer is switched to it) that goes to the queue as one job when
// they are done, so that Cancel leaves nothing behind. source: the
// choice's paper source. Nothing, with error set, when the queue refuses.
std::unique_ptr<PrintSurface> MakeQueueDriverSurface(QPrinter& printer, int16_t source, const std::string& title,
                                                     std::string& error);

// A PostScript job on the choice's queue; nothing with error set when
// the queue refuses it.
std::unique_ptr<PrintSurface> MakePostScriptSurface(const PrinterChoice& choice, const std::string& queue,
                                                    const std::string& title, std::string& error);

}  // namespace penmoor
