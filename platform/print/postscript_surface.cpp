// Sheets as the program's own PostScript, streamed to the queue as a job
// of the print server while they are drawn.
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include <cups/cups.h>

#include "platform/print/cups_job.h"
#include "platform/print/postscript_job_context.h"
#include "platform/print/ppd_facts.h"
#include "platform/print/print_surface.h"
#include "platform/print/printer_setup.h"

namespace penmoor {
namespace {

// Couples a PostScriptJobContext to a CupsJob: what the context sends goes straight into the job's
// document, and a refused Write marks the context as failed, which Finish then reports.
class PostScriptSurface : public PrintSurface {
 public:
  PostScriptSurface(QSize sheet, const std::string& title)
      : context_(sheet.width(), sheet.height(), title, [this](std::string_view bytes) { return job_.Write(bytes); }) {}

  CupsJob& Job() { return job_; }
  DeviceContext& Context() override { return context_; }
  PrinterMetrics Metrics() const override {
    const RECT sheet = context_.GetClipBox();
    return {kPostScriptJobResolution, kPostScriptJobResolution, sheet.right, sheet.bottom, 0, 0};
  }
  bool TakesPostScript() const override { return true; }
  void BeginSheet(const RECT& clip) override {
    // Saved before clipping, so that EndSheet's RestoreDC lifts this sheet's clip; the PostScript
    // gets the same clip from the context's BeginSheet.
    saved_ = context_.SaveDC();
    context_.IntersectClipRect(clip);
    context_.BeginSheet(clip);
  }
  void EndSheet() override {
    context_.EndSheet();
    context_.RestoreDC(saved_);
  }
  bool Finish(std::string& error) override {
    // The trailer has to be in the document before the job is handed over; when EndJob fails, the
    // job is not finished at all.
    if (context_.EndJob() && job_.Finish()) return true;
    error = job_.Error();
    return false;
  }
  void Cancel() override { job_.Cancel(); }

 private:
  // Declared before the context, whose sink writes to it, so the job is built first and destroyed
  // last.
  CupsJob job_;
  PostScriptJobContext context_;
  int saved_ = 0;
};

// The sheet in job pixels, turned for landscape.
QSize SheetPixels(const PrinterChoice& choice) {
  // Letter at 600 pixels per inch is 5100 x 6600, or 6600 x 5100 in landscape.
  return SheetLayoutOf(choice).fullRectPixels(kPostScriptJobResolution).size();
}

}  // namespace

std::unique_ptr<PrintSurface> MakePostScriptSurface(const PrinterChoice& choice, const std::string& queue,
                                                    const std::string& title, std::string& error) {
  auto surface = std::make_unique<PostScriptSurface>(SheetPixels(choice), title);
  JobRequest request{queue, title, CUPS_FORMAT_POSTSCRIPT, choice.copies, QueueInputSlot(queue, choice.source), {}};
  // The job lives inside the surface, so the surface is made first; a refusal destroys both before
  // a sheet is drawn.
  if (!surface->Job().Start(request)) {
    error = surface->Job().Error();
    return nullptr;
  }
  return surface;
}

}  // namespace penmoor
