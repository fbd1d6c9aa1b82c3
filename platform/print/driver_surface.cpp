// Sheets through Qt's printing: the painter covers the whole sheet, so
// the printing offset is (0, 0) and the paper is the sheet.
#include <QPrinter>

#include "platform/gdi/painter_device_context.h"
#include "platform/print/print_surface.h"

namespace penmoor {
namespace {

class DriverSurface : public PrintSurface {
 public:
  explicit DriverSurface(QPrinter& printer) : printer_(printer), context_(Prepared(printer)) {}

  DeviceContext& Context() override { return context_; }
  PrinterMetrics Metrics() const override {
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    return {printer_.logicalDpiX(), printer_.logicalDpiY(), paper.width(), paper.height(), 0, 0};
  }
  bool TakesPostScript() const override { return false; }
  void BeginSheet(const RECT& clip) override {
    if (sheets_++ > 0) printer_.newPage();
    saved_ = context_.SaveDC();
    context_.IntersectClipRect(clip);
  }
  void EndSheet() override { context_.RestoreDC(saved_); }
  bool Finish(std::string& error) override {
    if (context_.Painter().end()) return true;
    error = "The printer could not take the job.";
    return false;
  }
  void Cancel() override {
    printer_.abort();
    context_.Painter().end();
  }

 private:
  static QPrinter& Prepared(QPrinter& printer) {
    printer.setFullPage(true);
    return printer;
  }

  QPrinter& printer_;
  PainterDeviceContext context_;
  int sheets_ = 0;
  int saved_ = 0;
};

}  // namespace

std::unique_ptr<PrintSurface> MakeDriverSurface(QPrinter& printer) { return std::make_unique<DriverSurface>(printer); }

}  // namespace penmoor
