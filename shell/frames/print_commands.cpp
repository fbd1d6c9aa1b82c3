/*
 * Runs Page Setup, Print and Print Preview for a drawing view's document. Print and preview both
 * load the document's printer choice into a QPrinter and end in PrintDrawing, which picks a path,
 * opens a surface, plans the job from the surface's metrics and hands the sheets to the print
 * loop. Print first writes the dialog's settings and printer into the document, so the job is laid
 * out from the stored settings; preview leaves them as they are.
 */
#include "shell/frames/print_commands.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>
#include <string>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/print/ppd_facts.h"
#include "platform/print/print_loop.h"
#include "platform/print/printer_setup.h"
#include "platform/print/printing_note.h"
#include "platform/settings/profile.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/frames/drawing_print_job.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/page_setup_dialog.h"
#include "shell/frames/postscript_binding.h"
#include "shell/frames/print_options_dialog.h"

namespace penmoor {
namespace {

constexpr StringEntry kEntries[] = {
    {kStrMarginsTooLarge,
     "The print margins are larger than the printer paper. Choose Print Setup from the file menu and select "
     "smaller margin values."},
};

// The surface for the path, or null when the queue refused the job.
// The document's paper source goes with a job on the document's queue.
std::unique_ptr<PrintSurface> OpenSurface(PrintPath path, const CTabloDoc& doc, QPrinter& printer, bool preview,
                                          const std::string& title, std::string& error) {
  PrinterChoice choice = ChoiceOf(printer);
  const PrinterChoice stored = DocumentPrinter(doc.printSettings);
  if (stored.queue == choice.queue) choice.source = stored.source;
  if (path == PrintPath::kPostScript) return MakePostScriptSurface(choice, choice.queue, title, error);
  // Preview, an output format such as PDF and an empty queue name draw on the QPrinter itself;
  // only what is left opens the queue.
  if (preview || printer.outputFormat() != QPrinter::NativeFormat || choice.queue.empty())
    return MakeDriverSurface(printer);
  return MakeQueueDriverSurface(printer, choice.source, title, error);
}

void ReportFailure(const std::string& error) {
  ShowMessageText("The document could not be printed.\n\n" + error, MessageBoxIcon::kExclamation);
}

void PreparePrinter(const CTabloDoc& doc, QPrinter& printer) {
  ApplyChoice(CompleteChoice(DocumentPrinter(doc.printSettings)), printer);
  printer.setDocName(QString::fromStdString(doc.GetTitle()));
}

}  // namespace

void RegisterPrintStrings() { RegisterStrings(kEntries); }

PrintPath ChoosePrintPath(const CTabloDoc& doc, const QPrinter& printer, bool preview) {
  const Profile profile;
  // The conditions that rule PostScript out come first; the queue's PPD facts are looked up only
  // when none of them holds. With PDF output, for example, the format test alone yields kDriver.
  if (preview || doc.printSettings.noPostScript != 0 || ReadSetting(profile, kDisablePostscript) != 0 ||
      !CurrentPostScriptBinding() || printer.outputFormat() != QPrinter::NativeFormat)
    return PrintPath::kDriver;
  return QueuePpdFacts(printer.printerName().toStdString()).takesPostScript ? PrintPath::kPostScript
                                                                            : PrintPath::kDriver;
}

bool PrintDrawing(CTabloDoc& doc, QPrinter& printer, int32_t fromPage, int32_t toPage, bool preview,
                  QWidget* parent) {
  const std::string title = doc.GetTitle();
  const PrintPath path = ChoosePrintPath(doc, printer, preview);
  std::string error;
  const std::unique_ptr<PrintSurface> surface = OpenSurface(path, doc, printer, preview, title, error);
  if (!surface) {
    ReportFailure(error);
    return false;
  }
  // The layout needs the surface's metrics, so the surface is already open here and has to be
  // cancelled when Begin returns no job.
  std::optional<DrawingPrintJob> job = DrawingPrintJob::Begin(doc, surface->Metrics());
  if (!job) {
    surface->Cancel();
    ShowMessageBox(kStrMarginsTooLarge, MessageBoxIcon::kExclamation);
    return false;
  }
  // The loop counts sheets, not document pages, so the requested page range is converted through
  // the job's layout.
  const PageRange sheets = ToSheetRange(job->Layout(), {1, CountDocumentPages(doc), fromPage, toPage});
  const bool postScript = surface->TakesPostScript();
  std::unique_ptr<PrintingNote> note;
  if (!preview) note = std::make_unique<PrintingNote>(title, parent);
  const PrintOutcome outcome = RunPrintLoop(
      *surface, sheets.from, sheets.to, [&job](int32_t sheet) { return job->SheetClip(sheet); },
      [&job, postScript](int32_t sheet, DeviceContext& dc) { job->PrintSheet(sheet, dc, postScript); }, note.get(),
      error);
  // Only kFailed is reported; an outcome other than kPrinted still returns false, silently.
  if (outcome == PrintOutcome::kFailed) ReportFailure(error);
  return outcome == PrintOutcome::kPrinted;
}

void RunPageSetup(CTabloDoc& doc, QWidget* parent) {
  CDocPageSetupDialog dialog(doc, parent);
  if (dialog.exec() == QDialog::Accepted) dialog.Apply();
}

void RunPrint(CTabloDoc& doc, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(doc, printer);
  // Read before the dialog's settings replace the document's, because the paper source is carried
  // over from here.
  const PrinterChoice before = DocumentPrinter(doc.printSettings);
  CPrintOptionsDialog dialog(doc, printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  // The options and the printer chosen become the document's.
  PrinterChoice chosen = ChoiceOf(printer);
  chosen.source = before.source;
  // The dialog's copy has empty printer blocks, so SetDocumentPrinter must follow this assignment;
  // the other way round the chosen printer would be wiped.
  doc.printSettings = dialog.Settings();
  SetDocumentPrinter(doc.printSettings, chosen);
  doc.MarkModified();
  const int32_t pages = CountDocumentPages(doc);
  const bool range = printer.printRange() == QPrinter::PageRange;
  PrintDrawing(doc, printer, range ? printer.fromPage() : 1, range ? printer.toPage() : pages, false, parent);
}

void RunPrintPreview(CTabloDoc& doc, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(doc, printer);
  auto* frame = dynamic_cast<CMainFrame*>(parent);
  if (frame != nullptr) frame->OnSetPreviewMode(true);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName("printPreview");
  // Qt emits paintRequested whenever the preview has to be generated again, so the job is rebuilt
  // and the pages counted on each call. doc is captured by reference, which holds because exec
  // returns before this function does.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&doc](QPrinter* target) {
    PrintDrawing(doc, *target, 1, CountDocumentPages(doc), true, nullptr);
  });
  preview.exec();
  if (frame != nullptr) frame->OnSetPreviewMode(false);
}

void AddPrintCommands(CTabloView& view) {
  // Looks the document up when the command runs, not when it is registered, and does nothing
  // without one. The handlers keep a reference to view, so they must not outlive it.
  auto run = [&view](void (*command)(CTabloDoc&, QWidget*)) {
    if (CTabloDoc* doc = view.TabloDoc()) command(*doc, view.window());
  };
  view.Commands().On(kCmdFilePageSetup, [run] { run(RunPageSetup); });
  view.Commands().On(kCmdFilePrint, [run] { run(RunPrint); });
  view.Commands().On(kCmdFilePrintPreview, [run] { run(RunPrintPreview); });
}

}  // namespace penmoor
