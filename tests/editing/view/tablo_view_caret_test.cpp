// The edited text's caret: shown inverted over the page once the edit
// starts, blinking by timer 14 only while the view has the focus, no
// text is selected and no change is open, gone when the edit ends; and
// an edit that fails to start ends at once.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>

#include "tests/editing/view/key_view_fixture.h"

namespace penmoor {
namespace {

class ViewCaretTest : public KeyViewTest {
 protected:
  // The caret's middle as the window shows it.
  uint32_t CaretPixel() {
    const QPoint middle = view.CaretRegion().boundingRect().center() - view.GetDeviceScrollPosition();
    return view.grab(view.ClientRect()).toImage().pixel(middle) & 0xFFFFFF;
  }
  bool Blinking() const { return view.Timers().IsRunning(CTabloView::kCaretTimer); }
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kInverted = 0x000000;

TEST_F(ViewCaretTest, TheCaretBlinksInvertedWhileTheViewHasTheFocus) {
  CPicText* text = EditText("abc");
  Change([&] { text->SetSelection(1, 1); });
  ASSERT_FALSE(view.CaretRegion().isEmpty());
  const QRect caret = view.CaretRegion().boundingRect();
  EXPECT_EQ(CaretPixel(), kInverted);
  ASSERT_TRUE(Blinking());
  EXPECT_EQ(view.Timers().Interval(CTabloView::kCaretTimer),
            static_cast<uint32_t>(QGuiApplication::styleHints()->cursorFlashTime() / 2));

  view.OnTimer(CTabloView::kCaretTimer);
  EXPECT_TRUE(view.CaretRegion().isEmpty());
  const QPoint middle = caret.center() - view.GetDeviceScrollPosition();
  EXPECT_EQ(view.grab(view.ClientRect()).toImage().pixel(middle) & 0xFFFFFF, kWhite);
  view.OnTimer(CTabloView::kCaretTimer);
  EXPECT_EQ(view.CaretRegion().boundingRect(), caret);
  EXPECT_EQ(CaretPixel(), kInverted);

  // Other timers leave it alone.
  view.OnTimer(CTabloView::kCaretTimer + 1);
  EXPECT_EQ(view.CaretRegion().boundingRect(), caret);
}

TEST_F(ViewCaretTest, NoBlinkWhileAChangeIsOpenOrTextIsSelected) {
  CPicText* text = EditText("abc");
  const QRegion shown = view.CaretRegion();
  ASSERT_FALSE(shown.isEmpty());
  Change([&] { view.OnTimer(CTabloView::kCaretTimer); });
  EXPECT_EQ(view.CaretRegion(), shown);

  Type(Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_NE(text->selStart, text->selEnd);
  const QRegion selection = view.CaretRegion();
  EXPECT_NE(selection, shown);
  view.OnTimer(CTabloView::kCaretTimer);
  EXPECT_EQ(view.CaretRegion(), selection);
}

TEST_F(ViewCaretTest, WithoutTheFocusTheCaretShowsSteadily) {
  EditText("abc");
  view.OnTimer(CTabloView::kCaretTimer);
  ASSERT_TRUE(view.CaretRegion().isEmpty()) << "in its hidden phase";
  view.clearFocus();
  EXPECT_FALSE(Blinking());
  EXPECT_FALSE(view.CaretRegion().isEmpty());
  view.setFocus();
  EXPECT_TRUE(Blinking());

  // A flash time of 0 asks for a steady caret.
  QStyleHints* hints = QGuiApplication::styleHints();
  const int flash = hints->cursorFlashTime();
  hints->setCursorFlashTime(0);
  view.clearFocus();
  view.setFocus();
  EXPECT_FALSE(Blinking());
  hints->setCursorFlashTime(flash);
}

TEST_F(ViewCaretTest, EndingTheEditTakesTheCaretAwayAndABlankTextWithIt) {
  CPicText* text = EditText("abc");
  EXPECT_TRUE(view.testAttribute(Qt::WA_InputMethodEnabled)) << "dead keys compose for the text";
  view.BeginTextEdit(nullptr);
  EXPECT_TRUE(view.CaretRegion().isEmpty());
  EXPECT_FALSE(Blinking());
  EXPECT_FALSE(view.testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_NE(text->flags & kObjSelected, 0u) << "the text stays selected";

  CPicText* blank = EditText("  \r ");
  ASSERT_EQ(Group().frontmost, blank);
  view.BeginTextEdit(nullptr);
  EXPECT_EQ(Group().frontmost, text);
}

// Starting an edit that fails inside ends it instead; the change closes
// as usual and nobody is told.
TEST_F(ViewCaretTest, AnEditThatFailsToStartEndsAtOnce) {
  CPicText* text = MakeText("abc", StyleWith("Courier New", 240)).release();
  Change([&] { Group().InsertChild(text, InsertWhere::kFrontmost); });
  failSelect = true;
  view.BeginTextEdit(text);
  EXPECT_EQ(view.EditedText(), nullptr);
  EXPECT_TRUE(view.CaretRegion().isEmpty());
  EXPECT_FALSE(Blinking());
  EXPECT_EQ(Page().changeNesting, 0);
  EXPECT_TRUE(application.shown.empty());
  EXPECT_EQ(application.waitLevel, 0);
  failSelect = false;
  view.BeginTextEdit(text);
  EXPECT_EQ(view.EditedText(), text);
}

}  // namespace
}  // namespace penmoor
