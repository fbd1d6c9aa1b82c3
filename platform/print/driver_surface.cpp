// Sheets through Qt's printing: the painter covers the whole sheet, so
// the printing offset is (0, 0) and the paper is the sheet. Qt cannot
// take back a print run once painting has begun, so the painter starts
// with the first sheet, and a queue's sheets go into a PDF of their own
// that reaches the queue only when they are all drawn.
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <memory>

#include "platform/gdi/painter_device_context.h"
#include "platform/print/cups_job.h"
#include "platform/print/ppd_facts.h"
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

 protected:
  // Ends the painting, if it began; false when the document failed.
  bool EndPainting() { return !context_ || !context_->Painter().isActive() || context_->Painter().end(); }

 private:
  QPrinter& printer_;
  std::unique_ptr<PainterDeviceContext> context_;
  int saved_ = 0;
};

class QueueDriverSurface : public DriverSurface {
 public:
  QueueDriverSurface(QPrinter& printer, std::unique_ptr<QTemporaryFile> document)
      : DriverSurface(printer), document_(std::move(document)) {}

  CupsJob& Job() { return job_; }
  bool Finish(std::string& error) override {
    if (!EndPainting()) {
      error = "The printer could not take the job.";
      job_.Cancel();
      return false;
    }
    QFile pdf(document_->fileName());
    const QByteArray bytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    if (job_.Write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))) && job_.Finish())
      return true;
    error = job_.Error();
    return false;
  }
  void Cancel() override {
    EndPainting();
    job_.Cancel();
  }

 private:
  std::unique_ptr<QTemporaryFile> document_;  // what the printer writes
  CupsJob job_;
};

std::string SidesOf(QPrinter::DuplexMode duplex) {
  switch (duplex) {
    case QPrinter::DuplexNone:
      return CUPS_SIDES_ONE_SIDED;
    case QPrinter::DuplexLongSide:
      return CUPS_SIDES_TWO_SIDED_PORTRAIT;
    case QPrinter::DuplexShortSide:
      return CUPS_SIDES_TWO_SIDED_LANDSCAPE;
    case QPrinter::DuplexAuto:
      break;
  }
  return {};
}

}  // namespace

std::unique_ptr<PrintSurface> MakeDriverSurface(QPrinter& printer) { return std::make_unique<DriverSurface>(printer); }

std::unique_ptr<PrintSurface> MakeQueueDriverSurface(QPrinter& printer, int16_t source, const std::string& title,
                                                     std::string& error) {
  const std::string queue = printer.printerName().toStdString();
  const JobRequest request{queue, title, "application/pdf", printer.copyCount(), QueueInputSlot(queue, source),
                           SidesOf(printer.duplex())};
  auto document = std::make_unique<QTemporaryFile>();
  if (!document->open()) {
    error = "There is no room for the printed pages.";
    return nullptr;
  }
  document->close();
  // The server makes the copies and turns the sheets; the file holds one.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(document->fileName());
  printer.setCopyCount(1);
  printer.setDuplex(QPrinter::DuplexNone);
  auto surface = std::make_unique<QueueDriverSurface>(printer, std::move(document));
  if (!surface->Job().Start(request)) {
    error = surface->Job().Error();
    return nullptr;
  }
  return surface;
}

}  // namespace penmoor
