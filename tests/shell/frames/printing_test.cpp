// Printing a drawing in the running editor on a print server of the
// test's own: Qt's PDF on the driver path, the program's PostScript on a
// PostScript queue, the switches that keep to the driver, Cancel, a
// stopped queue and margins too large for the paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <fstream>
#include <memory>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/print/postscript_job_context.h"
#include "platform/print/printer_setup.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/string_table.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "shell/frames/postscript_binding.h"
#include "shell/frames/print_commands.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/rendered_pages.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPostScriptQueue = "postscript";
constexpr const char* kPdfQueue = "pdfkeeper";

// Stands in for the PostScript renderer: each sheet gets a red inch at
// its top-left margin, in the device's pixels, through the pass-through.
std::unique_ptr<CRenderer> RedInchThroughEscapes(CGdiRenderer& printing, bool) {
  const std::string ps = "1 0 0 setrgbcolor 150 150 600 600 rectfill\n";
  // The escape's data begins with its length in two bytes, low byte first, followed by the text.
  // The text here is 43 characters long, so the block starts with 43 and 0.
  std::vector<uint8_t> block{static_cast<uint8_t>(ps.size()), static_cast<uint8_t>(ps.size() >> 8)};
  block.insert(block.end(), ps.begin(), ps.end());
  printing.Device().Escape(kEscapePostScriptPassthrough, block.data(), static_cast<int32_t>(block.size()));
  return nullptr;
}

// Does what Cancel on the Printing note does, while its sheet draws.
class CancellingObject : public CPicObj {
 public:
  void Draw(CRenderer&) const override { g_printAborted = true; }
};

std::string FileText(const fs::path& path) {
  // Binary mode keeps the job's bytes as they are, since PDF and PostScript output need not be
  // plain text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds two queues and a known drawing to the running editor. One queue takes PostScript and the
// other, the default, keeps the PDF it is sent, so a test picks its print path by picking the
// queue.
class PrintingTest : public RunningEditorTest {
 protected:
  static void SetUpTestSuite() {
    cupsd_ = new PrivateCupsd;
    ASSERT_TRUE(cupsd_->Running());
    ASSERT_TRUE(cupsd_->AddQueue(kPostScriptQueue, kPostScriptPpd));
    ASSERT_TRUE(cupsd_->AddPdfKeeper(kPdfQueue));
    ASSERT_TRUE(cupsd_->SetDefault(kPdfQueue));
  }
  static void TearDownTestSuite() { delete cupsd_; }

  void SetUp() override {
    // The editor must be running before the rest: View and Doc reach the drawing through its main
    // frame.
    RunningEditorTest::SetUp();
    // The program's own binding is kept for TearDown and for the test that prints with the real
    // renderer.
    programsBinding_ = CurrentPostScriptBinding();
    SetPostScriptBinding(RedInchThroughEscapes);
    // A red inch square an inch from the page's corner; the sheet's
    // quarter-inch margins put it 1.25 inches from the paper's.
    View().ShownPage()->root->InsertChild(SquaresShape({{1440, 1440, 1440, kStyleRed}}), InsertWhere::kFrontmost);
    // Centring would move the drawing on the paper; without it the square's place follows from the
    // margins alone, 1440 + 360 = 1800 twips from the edge.
    Doc().printSettings.centerHorizontally = Doc().printSettings.centerVertically = 0;
  }
  void TearDown() override {
    // Put back before the editor closes, because the binding is global and would otherwise carry
    // over into the next test.
    SetPostScriptBinding(programsBinding_);
    RunningEditorTest::TearDown();
  }

  CTabloDoc& Doc() { return *View().TabloDoc(); }
  bool PrintOn(QPrinter& printer) { return PrintDrawing(Doc(), printer, 1, 1, false, nullptr); }
  // Native format sends the output to a print queue rather than to a PDF file. The paper is set
  // last, on the queue already chosen.
  static void OnQueue(QPrinter& printer, const char* queue) {
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue);
    printer.setPageSize(QPageSize(QPageSize::Letter));
  }

  // Printing on the queue fails and leaves it with nothing printed and
  // nothing waiting.
  void ExpectNothingPrintedOn(const char* queue) {
    QPrinter printer(QPrinter::HighResolution);
    OnQueue(printer, queue);
    const int before = cupsd_->Printed(queue);
    EXPECT_FALSE(PrintOn(printer)) << queue;
    // Draining comes before the counts, so that a job that slipped through would show up in them
    // rather than still be on its way.
    ASSERT_TRUE(cupsd_->Drain(queue));
    EXPECT_EQ(cupsd_->Jobs(queue, CUPS_WHICHJOBS_ACTIVE), 0) << queue;
    EXPECT_EQ(cupsd_->Printed(queue), before) << queue;
  }

  TestFolder files{"printing-"};
  PostScriptBinding programsBinding_;
  static PrivateCupsd* cupsd_;
};

PrivateCupsd* PrintingTest::cupsd_ = nullptr;

// Pixels of a letter page at 72 dpi, the square's middle at 1.75 inches.
void ExpectRedSquareAtOneAndAQuarterInch(const std::vector<RgbPicture>& pages) {
  // Asserted before pages[0] is read, since a failed rendering may give no page at all.
  ASSERT_EQ(pages.size(), 1u);
  const RgbPicture& page = pages[0];
  ASSERT_EQ(page.width, 612);
  // The square covers pixels 90 to 162 each way, 1.25 to 2.25 inches at 72 dpi. 126 is its middle,
  // while 60 and 200 lie outside it on either side.
  EXPECT_EQ(page.At(126, 126), 0xFF0000u);
  EXPECT_EQ(page.At(60, 60), 0xFFFFFFu);
  EXPECT_EQ(page.At(200, 200), 0xFFFFFFu);
}

TEST_F(PrintingTest, TheDriverPathWritesQtsPdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(files.File("plan.pdf")));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  ASSERT_TRUE(PrintOn(printer));
  ExpectRedSquareAtOneAndAQuarterInch(RenderPdfPages(files.File("plan.pdf"), files.Path(), 72));
}

TEST_F(PrintingTest, AQueueWithItsOwnFilterGetsQtsPdf) {
  QPrinter printer(QPrinter::HighResolution);
  OnQueue(printer, kPdfQueue);
  const int before = cupsd_->Printed(kPdfQueue);
  ASSERT_TRUE(PrintOn(printer));
  ASSERT_TRUE(cupsd_->Drain(kPdfQueue));
  EXPECT_EQ(cupsd_->Printed(kPdfQueue), before + 1);
  const fs::path output = cupsd_->Output(kPdfQueue);
  // rfind with position 0 matches at the very start or not at all, so this asks whether the output
  // begins with a PDF header.
  EXPECT_EQ(FileText(output).rfind("%PDF", 0), 0u);
  fs::copy_file(output, files.File("queue.pdf"));
  ExpectRedSquareAtOneAndAQuarterInch(RenderPdfPages(files.File("queue.pdf"), files.Path(), 72));
}

TEST_F(PrintingTest, APostScriptQueueGetsTheProgramsPostScript) {
  QPrinter printer(QPrinter::HighResolution);
  OnQueue(printer, kPostScriptQueue);
  // Checked first, so that a wrong choice of path is reported as such and not as a missing piece
  // of PostScript further down.
  ASSERT_EQ(ChoosePrintPath(Doc(), printer, false), PrintPath::kPostScript);
  const int before = cupsd_->Printed(kPostScriptQueue);
  ASSERT_TRUE(PrintOn(printer));
  ASSERT_TRUE(cupsd_->Drain(kPostScriptQueue));
  EXPECT_EQ(cupsd_->Printed(kPostScriptQueue), before + 1);
  const std::string job = FileText(cupsd_->Output(kPostScriptQueue));
  // The binding's text is found unchanged in the job, so the pass-through reached the queue
  // without being redrawn by the driver.
  EXPECT_NE(job.find("150 150 600 600 rectfill"), std::string::npos);
  fs::copy_file(cupsd_->Output(kPostScriptQueue), files.File("job.ps"));
  const std::vector<RgbPicture> pages = RenderPostScriptPages(files.File("job.ps"), files.Path(), 72);
  ASSERT_EQ(pages.size(), 1u);
  // The inch runs from pixel 18 to 90 at 72 dpi, so 30 is inside it and 10 is still in the white
  // margin.
  EXPECT_EQ(pages[0].At(30, 30), 0xFF0000u);  // 150 pixels at 600 dpi: a quarter inch
  EXPECT_EQ(pages[0].At(10, 10), 0xFFFFFFu);
}

// The program's PostScript renderer on the PostScript queue: Ghostscript
// draws the job as Qt draws the driver path's PDF. (CMYK colours would
// go through Ghostscript's colour conversion, so RGB is compared.)
TEST_F(PrintingTest, ThePostScriptJobPrintsLikeTheDriversPdf) {
  // Replaces the profile of the editor already running; the colour setting has to be in place
  // before either job is printed.
  SeedProfile("[Penmoor]\nFirst%20time=0\nUse%20CMYK=0\n");
  SetPostScriptBinding(programsBinding_);
  // A second square, two inches wide, 3 inches across and 1.5 down from the page's corner. It
  // makes the comparison cover another colour, size and place.
  View().ShownPage()->root->InsertChild(SquaresShape({{4320, 2160, 2880, kStyleBlue}}), InsertWhere::kFrontmost);
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString(files.File("driver.pdf")));
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  ASSERT_TRUE(PrintOn(pdf));
  QPrinter queue(QPrinter::HighResolution);
  OnQueue(queue, kPostScriptQueue);
  ASSERT_TRUE(PrintOn(queue));
  ASSERT_TRUE(cupsd_->Drain(kPostScriptQueue));
  fs::copy_file(cupsd_->Output(kPostScriptQueue), files.File("renderer.ps"));
  // Shows that the program's renderer wrote the job; two like pictures alone would not tell which
  // path was taken.
  EXPECT_NE(FileText(files.File("renderer.ps")).find("LkPenmoorDict"), std::string::npos);

  const std::vector<RgbPicture> driver = RenderPdfPages(files.File("driver.pdf"), files.Path(), 72);
  const std::vector<RgbPicture> job = RenderPostScriptPages(files.File("renderer.ps"), files.Path(), 72);
  ASSERT_EQ(driver.size(), 1u);
  ASSERT_EQ(job.size(), 1u);
  // Both sizes must agree before the loop below, which uses one index for the two pixel arrays.
  ASSERT_EQ(job[0].width, driver[0].width);
  ASSERT_EQ(job[0].height, driver[0].height);
  EXPECT_EQ(job[0].At(126, 126), 0xFF0000u);
  // The blue square spans 234 to 378 across and 126 to 270 down, margins of 18 pixels included, so
  // (342, 234) lies well inside it.
  EXPECT_EQ(job[0].At(18 + 324, 18 + 216), 0x0000FFu);
  // Edges may fall a pixel apart; nothing more.
  int differing = 0;
  for (size_t i = 0; i < job[0].pixels.size(); ++i) differing += job[0].pixels[i] != driver[0].pixels[i] ? 1 : 0;
  // A letter page has 612 x 792 = 484704 pixels, so the limit is about an eighth of one percent.
  EXPECT_LT(differing, 600) << "of " << job[0].pixels.size();
}

// The document's paper source reaches the PostScript queue's own setup
// code for that source.
TEST_F(PrintingTest, ThePaperSourceGoesWithThePostScriptJob) {
  std::ifstream in(kPostScriptPpd);
  std::string ppd(std::istreambuf_iterator<char>(in), {});
  // Two trays are added to the PPD, with Upper as the default. Each tray's setup code is a
  // PostScript comment that prints nothing but can be searched for in the job.
  ppd += "*OpenUI *InputSlot/Source: PickOne\n*DefaultInputSlot: Upper\n"
         "*InputSlot Upper/Upper Tray: \"%upper-tray\"\n*InputSlot Manual/Manual Feed: \"%manual-feed\"\n"
         "*CloseUI: *InputSlot\n";
  // The unnamed stream closes at the end of the statement, so the file is complete when the queue
  // is added from it.
  std::ofstream(files.File("trays.ppd")) << ppd;
  ASSERT_TRUE(cupsd_->AddQueue("trays", files.File("trays.ppd")));
  PrinterChoice choice;
  choice.queue = "trays";
  // The second tray, Manual, counting from kSourceUser. It is not the default, so finding its code
  // proves that the document's choice was used.
  choice.source = kSourceUser + 1;
  SetDocumentPrinter(Doc().printSettings, choice);
  QPrinter printer(QPrinter::HighResolution);
  OnQueue(printer, "trays");
  ASSERT_TRUE(PrintOn(printer));
  ASSERT_TRUE(cupsd_->Drain("trays"));
  const std::string job = FileText(cupsd_->Output("trays"));
  EXPECT_NE(job.find("%manual-feed"), std::string::npos);
  // The default tray's code must be absent as well: the choice replaces it and is not merely added
  // to the job.
  EXPECT_EQ(job.find("%upper-tray"), std::string::npos);
}

TEST_F(PrintingTest, SwitchesAndPreviewKeepToTheDriver) {
  QPrinter postScript(QPrinter::HighResolution);
  OnQueue(postScript, kPostScriptQueue);
  QPrinter pdf(QPrinter::HighResolution);
  OnQueue(pdf, kPdfQueue);
  QPrinter file(QPrinter::HighResolution);
  file.setOutputFormat(QPrinter::PdfFormat);

  // The plain case comes first, to show that this queue does take PostScript. Each switch below is
  // then turned on alone and off again, so every change to the driver has one cause.
  EXPECT_EQ(ChoosePrintPath(Doc(), postScript, false), PrintPath::kPostScript);
  EXPECT_EQ(ChoosePrintPath(Doc(), postScript, true), PrintPath::kDriver);
  EXPECT_EQ(ChoosePrintPath(Doc(), pdf, false), PrintPath::kDriver);
  EXPECT_EQ(ChoosePrintPath(Doc(), file, false), PrintPath::kDriver);

  Doc().printSettings.noPostScript = 1;
  EXPECT_EQ(ChoosePrintPath(Doc(), postScript, false), PrintPath::kDriver);
  Doc().printSettings.noPostScript = 0;

  SeedProfile("[Penmoor]\nFirst%20time=0\nDisable%20Postscript=1\n");
  EXPECT_EQ(ChoosePrintPath(Doc(), postScript, false), PrintPath::kDriver);
  SeedProfile("[Penmoor]\nFirst%20time=0\n");

  SetPostScriptBinding(nullptr);  // no renderer to make the PostScript
  EXPECT_EQ(ChoosePrintPath(Doc(), postScript, false), PrintPath::kDriver);
}

TEST_F(PrintingTest, PreviewShowsTheSheetsWithoutTheDrawingBar) {
  auto* bar = dynamic_cast<QWidget*>(app->MainFrame().Toolbars().DrawingPanel());
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  bool previewed = false;
  // With an interval of 0 the timer fires on each pass of the event loop, and the lambda returns
  // until the preview is the active modal window. It must be running before the command is sent,
  // which comes back only when the preview closes.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview == nullptr) return;
    // Stopped before the checks, so that the lambda does not run a second time on the same dialog.
    watch.stop();
    EXPECT_FALSE(bar->isVisible());
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1);
    previewed = true;
    preview->reject();
  });
  watch.start(0);
  EXPECT_TRUE(View().OnCmdMsg(kCmdFilePrintPreview, CommandCode::kCommand, nullptr));
  // Without this flag the test would pass even if no preview had opened, as the checks inside the
  // lambda would never have run.
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PrintingTest, CancelLeavesNoJobOnEitherPath) {
  View().ShownPage()->root->InsertChild(new CancellingObject, InsertWhere::kBackmost);
  for (const char* queue : {kPostScriptQueue, kPdfQueue}) ExpectNothingPrintedOn(queue);
  // A cancel is the user's own choice, so unlike a stopped queue it brings up no message.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PrintingTest, AStoppedQueueIsReportedOnEitherPath) {
  for (const char* queue : {kPostScriptQueue, kPdfQueue}) {
    // Messages are cleared for each queue, so the count of one below belongs to this queue alone.
    prompts.messages.clear();
    ASSERT_TRUE(cupsd_->Stop(queue));
    QPrinter printer(QPrinter::HighResolution);
    OnQueue(printer, queue);
    EXPECT_FALSE(PrintOn(printer));
    // Started again before the results are checked: an ASSERT leaves the test at once, and the
    // stopped queue would stay behind for the tests that share the server.
    ASSERT_TRUE(cupsd_->Start(queue));
    ASSERT_EQ(prompts.messages.size(), 1u) << queue;
    EXPECT_NE(prompts.messages[0].find("\"" + std::string(queue) + "\" is stopped"), std::string::npos)
        << prompts.messages[0];
    ASSERT_TRUE(cupsd_->Drain(queue));
  }
}

TEST_F(PrintingTest, MarginsWiderThanThePaperAreReportedAndNothingPrints) {
  // Six inches on each side make 12, more than the 8.5 inches of Letter, so no width is left to
  // print on.
  Doc().printSettings.marginLeft = Doc().printSettings.marginRight = 6 * 1440;
  for (const char* queue : {kPostScriptQueue, kPdfQueue}) ExpectNothingPrintedOn(queue);
  // One message for each of the two queues, so both print paths check the margins.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0], LoadString(kStrMarginsTooLarge));
}

}  // namespace
}  // namespace penmoor
