// Sheets through Qt's printing: the painter covers the whole sheet, so
// the printing offset is (0, 0) and the paper is the sheet. Qt cannot
// take back a print run once painting has begun, so the painter starts
// with the first sheet: a job refused before it leaves nothing behind.
#include <QPrinter>
#include <memory>

#include "platform/gdi/painter_device_context.h"
#include "platform/print/print_surface.h"

namespace penmoor {
namespace {

class DriverSurface : public PrintSurface {
 public:
  explicit DriverSurface(QPrinter& printer) : printer_(printer) { printer_.setFullPage(true); }

  DeviceContext& Context() override { return *context_; }
  PrinterMetrics Metrics() const override {
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    return {printer_.logicalDpiX(), printer_.logicalDpiY(), paper.width(), paper.height(), 0, 0};
  }
  bool TakesPostScript() const override { return false; }
  void BeginSheet(const RECT& clip) override {
    if (context_) {
      printer_.newPage();
    } else {
      context_ = std::make_unique<PainterDeviceContext>(printer_);
    }
    saved_ = context_->SaveDC();
    context_->IntersectClipRect(clip);
  }
  void EndSheet() override { context_->RestoreDC(saved_); }
  bool Finish(std::string& error) override {
    if (!context_ || context_->Painter().end()) return true;
    error = "The printer could not take the job.";
    return false;
  }
  void Cancel() override {
    if (context_) printer_.abort();
  }

 private:
  QPrinter& printer_;
  std::unique_ptr<PainterDeviceContext> context_;
  int saved_ = 0;
};

}  // namespace

std::unique_ptr<PrintSurface> MakeDriverSurface(QPrinter& printer) { return std::make_unique<DriverSurface>(printer); }

}  // namespace penmoor
