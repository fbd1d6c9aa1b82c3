// The print loop: sheets in order, Cancel (through the note or the abort
// flag) drops the job, a job the printer refuses fails with its reason.
#include "platform/print/print_loop.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "platform/print/blank_device_context.h"
#include "platform/print/printing_note.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// Stands in for the printer and notes what the loop asks of it. Finish fails with a reason only
// when a test has cleared finishes.
class LoggingSurface : public PrintSurface {
 public:
  DeviceContext& Context() override { return dc; }
  PrinterMetrics Metrics() const override { return {}; }
  bool TakesPostScript() const override { return false; }
  // Keeps just the left edge, because ClipOf puts the sheet number there. The list thus shows
  // which sheet's clip each BeginSheet was given.
  void BeginSheet(const RECT& clip) override { clips.push_back(clip.left); }
  void EndSheet() override { ++ended; }
  bool Finish(std::string& error) override {
    ++finished;
    if (!finishes) error = "out of paper";
    return finishes;
  }
  void Cancel() override { ++cancelled; }

  BlankDeviceContext dc{100, 100, 72};
  std::vector<int32_t> clips;
  int ended = 0;
  int finished = 0;
  int cancelled = 0;
  bool finishes = true;
};

RECT ClipOf(int32_t sheet) { return {sheet, 0, 100, 100}; }

TEST(PrintLoopTest, SheetsPrintInOrderAndTheJobIsHandedOver) {
  LoggingSurface surface;
  std::vector<int32_t> painted;
  std::string error;
  // Both ends of the range are printed, so 3 to 5 makes three sheets. The null is the note: the
  // loop also runs without one.
  const PrintOutcome outcome =
      RunPrintLoop(surface, 3, 5, ClipOf, [&](int32_t sheet, DeviceContext&) { painted.push_back(sheet); }, nullptr,
                   error);
  EXPECT_EQ(outcome, PrintOutcome::kPrinted);
  EXPECT_EQ(painted, (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(surface.clips, (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(surface.ended, 3);
  EXPECT_EQ(surface.finished, 1);
  // A job is either finished or cancelled, not both.
  EXPECT_EQ(surface.cancelled, 0);
}

TEST(PrintLoopTest, CancelOnTheNoteDropsTheJobAfterTheSheetBeingDrawn) {
  LoggingSurface surface;
  PrintingNote note("Plan", nullptr);
  std::vector<int32_t> painted;
  std::string error;
  const PrintOutcome outcome = RunPrintLoop(
      surface, 1, 4, ClipOf,
      [&](int32_t sheet, DeviceContext&) {
        painted.push_back(sheet);
        if (sheet != 2) return;
        // The click runs its handler before it returns, so the flag is already set on the next
        // line, in the middle of sheet 2.
        note.findChild<QPushButton*>()->click();
        // The drawing sees the flag at once, between its objects.
        EXPECT_TRUE(g_printAborted);
      },
      &note, error);
  EXPECT_EQ(outcome, PrintOutcome::kCancelled);
  // Sheet 2 is still recorded as painted, but the loop looks at the flag before it goes on, so 3
  // and 4 are not drawn.
  EXPECT_EQ(painted, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(surface.finished, 0);
  EXPECT_EQ(surface.cancelled, 1);
  // The flag is global and outlives the loop; left set, it would cancel the next job.
  EXPECT_FALSE(g_printAborted);  // the next job starts afresh
}

TEST(PrintLoopTest, ARefusedJobFailsWithTheReason) {
  LoggingSurface surface;
  surface.finishes = false;
  std::string error;
  // The sheet paints nothing and nobody cancels, so the failure can only come from Finish. Its
  // text must reach the caller unchanged.
  EXPECT_EQ(RunPrintLoop(surface, 1, 1, ClipOf, [](int32_t, DeviceContext&) {}, nullptr, error),
            PrintOutcome::kFailed);
  EXPECT_EQ(error, "out of paper");
}

}  // namespace
}  // namespace penmoor
