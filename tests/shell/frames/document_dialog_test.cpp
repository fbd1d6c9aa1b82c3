// The Document command and its dialog: what the command shows and what
// OK applies to the drawing, lengths in the drawing's ruler unit, Match
// Contents over every page, typed measurements and the checks on OK.
#include "shell/frames/document_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <string>

#include "model/document/measurement_units.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/command_target.h"
#include "platform/ui/document_commands.h"
#include "shell/dialogs/measurement_exchange.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/tablo_doc_template.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// Answers the dialog with a prepared result and keeps what it was shown.
class AnsweringPrompt : public DocumentPrompt {
 public:
  // Installs itself on construction. The destructor passes null, so a later test in the same
  // process gets the dialog itself from CurrentDocumentPrompt instead of a destroyed object.
  AnsweringPrompt() { SetDocumentPrompt(this); }
  ~AnsweringPrompt() { SetDocumentPrompt(nullptr); }

  std::optional<DocumentSettings> Edit(CTabloDoc&, const DocumentSettings& settings) override {
    // Recorded before answering, so a test can check what was shown even when the answer is empty,
    // which the command takes as Cancel.
    shown = settings;
    return answer;
  }

  std::optional<DocumentSettings> answer;
  std::optional<DocumentSettings> shown;
};

// Runs the command against a drawing made by the real template, with the prompt standing in for
// the dialog. Members are destroyed in reverse order, so the prompt is uninstalled before the
// template and the application go.
class DocumentCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    drawing = static_cast<CTabloDoc*>(docTemplate.CreateNewDocument());
    ASSERT_TRUE(drawing->OnNewDocument());
    // The order is left, right, top, bottom: 2980 - 100 and 3080 - 200 give the 2880 by 2880 the
    // dialog is shown. The corner is off zero so that a size written without adding it would be
    // noticed.
    drawing->SetBounds(Rect{100, 2980, 200, 3080});
    drawing->gridFlags = kGridVertical | kGridHorizontal;
    // Grid spacing is 16.16 fixed point, so the shift stores 360 whole twips, which the settings
    // show as 360.
    drawing->gridSpacing = 360 << 16;
    drawing->rulerUnit = 3;
    // Cleared last, because the tests read the modified flag to tell whether the command changed
    // anything.
    drawing->SetModifiedFlag(false);
  }
  bool RunCommand() { return ExecuteCommand(*docTemplate.CommandsOf(*drawing), kCmdDocument); }

  FakeApplication application;
  CTabloDocTemplate docTemplate;
  CTabloDoc* drawing = nullptr;
  AnsweringPrompt prompt;
};

// The top-left corner stays and the size is cut to whole twips: 7200.9 becomes 7200 and the right
// edge 100 + 7200 = 7300; 3600.5 becomes 3600 and the bottom 200 + 3600 = 3800. The spacing keeps
// its fraction, as 180.5 * 65536 = 11829248.
TEST_F(DocumentCommandTest, OkTakesTheSizeFromTheTopLeftCornerAndTheGridAndUnit) {
  prompt.answer = DocumentSettings{7200.9, 3600.5, 180.5, false, 2};
  ASSERT_TRUE(RunCommand());
  EXPECT_EQ(prompt.shown, (DocumentSettings{2880, 2880, 360, true, 3}));
  EXPECT_EQ(drawing->bounds, (Rect{100, 7300, 200, 3800}));
  EXPECT_EQ(drawing->gridFlags, 0);
  EXPECT_EQ(drawing->gridSpacing, 11829248) << "180.5 twips in 16.16";
  EXPECT_EQ(drawing->rulerUnit, 2);
  EXPECT_TRUE(drawing->IsModified());

  // Show Grid sets both grid flags; a grid shown with one flag only
  // reads as not shown.
  drawing->gridFlags = kGridVertical;
  // The rest of the first answer is kept, so the second run differs in the grid setting alone.
  prompt.answer->showGrid = true;
  ASSERT_TRUE(RunCommand());
  EXPECT_FALSE(prompt.shown->showGrid);
  EXPECT_EQ(drawing->gridFlags, kGridVertical | kGridHorizontal);
}

// The answer is left empty. The check on what was shown proves that the prompt was reached, so the
// unchanged drawing is not due to a command that never ran.
TEST_F(DocumentCommandTest, CancelChangesNothing) {
  ASSERT_TRUE(RunCommand());
  ASSERT_TRUE(prompt.shown.has_value());
  EXPECT_EQ(drawing->bounds, (Rect{100, 2980, 200, 3080}));
  EXPECT_EQ(drawing->gridFlags, kGridVertical | kGridHorizontal);
  EXPECT_EQ(drawing->gridSpacing, 360 << 16);
  EXPECT_EQ(drawing->rulerUnit, 3);
  EXPECT_FALSE(drawing->IsModified());
}

// ---- The dialog itself. ----

QLineEdit* FieldLabelled(const QDialog& dialog, const char* label) {
  // The label text must match exactly, ampersand included. The field is then reached through the
  // label's buddy, and the result is null when no label matches or the buddy is not a line edit.
  for (QLabel* l : dialog.findChildren<QLabel*>()) {
    if (l->text() == label) return qobject_cast<QLineEdit*>(l->buddy());
  }
  return nullptr;
}

QPushButton* Button(const QDialog& dialog, const char* text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

class DocumentDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterMeasurementStrings();
    ASSERT_TRUE(drawing.OnNewDocument());
  }

  FakeApplication application;
  CTabloDoc drawing;
  ScriptedPrompts prompts;
};

TEST_F(DocumentDialogTest, LengthsShowInTheUnitTheDrawingHadWhenItOpened) {
  struct Case {
    int32_t unit;
    double twips;
    const char* text;
  };
  const Case cases[] = {{0, 1440, "1 \""}, {1, 2160, "1.5 \""}, {2, 240, "12 pt"}, {3, 283, "0.5 cm"},
                        {4, 2830, "50.54 mm"}};
  for (const Case& c : cases) {
    drawing.rulerUnit = c.unit;
    CDocumentDialog dialog(drawing);
    dialog.SetSettings({c.twips, 1440, 360, false, c.unit});
    QLineEdit* width = FieldLabelled(dialog, "&Width");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text().toStdString(), c.text);
    // Choosing another unit changes the ruler, not this dialog's fields.
    dialog.findChild<QComboBox*>()->setCurrentIndex(2);
    EXPECT_EQ(width->text().toStdString(), c.text);
    dialog.UpdateData(true);  // the list is saved before the lengths are checked
    EXPECT_EQ(dialog.Settings().rulerUnit, 2);
  }
}

// The result is one box around the contents of both pages, widened by its own left and top
// distance on the far sides. The boxes span 1440 to 8640 across and 720 to 5040 down, so the width
// is 8640 + 1440 = 10080 and the height 5040 + 720 = 5760. Page b measured alone would give 11520
// by 6480, so sizing each page and taking the larger would fail here.
TEST_F(DocumentDialogTest, MatchContentsHoldsEveryPageWithItsMarginsRepeated) {
  CDocumentDialog dialog(drawing);
  dialog.SetSettings({1440, 1440, 360, false, 0});
  QPushButton* match = Button(dialog, "Match &Contents");
  ASSERT_NE(match, nullptr);
  ASSERT_NE(Button(dialog, "&Help"), nullptr);
  EXPECT_FALSE(Button(dialog, "&Help")->isEnabled()) << "there is no help to show";
  match->click();
  // The button writes into the field at once, in the unit shown; Settings is read after UpdateData
  // has taken the fields back.
  EXPECT_EQ(FieldLabelled(dialog, "&Width")->text(), "0.25 \"");
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.Settings().width, 360) << "an empty drawing gets the smallest page";
  EXPECT_EQ(dialog.Settings().height, 360);

  drawing.firstPage->root->InsertChild(new CountedObject("a", Box(1440, 720, 4320, 2880)), InsertWhere::kFrontmost);
  auto* second = new CDocumentPage();
  second->Init(drawing);
  drawing.InsertPageAfter(second, drawing.firstPage);
  second->root->InsertChild(new CountedObject("b", Box(2880, 1440, 8640, 5040)), InsertWhere::kFrontmost);
  match->click();
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.Settings().width, 10080);
  EXPECT_EQ(dialog.Settings().height, 5760);
  EXPECT_EQ(second->referenceCount, 1) << "held only while measured";
  // Back at zero, so a wait begun by the click has also been ended.
  EXPECT_EQ(application.waitLevel, 0);
}

// Sizes run from 0.25 to 40 inches with the upper end allowed, and spacing from 0.1 to 4, so 100
// twips falls short of 144. In centimetres the same size limits read 0.635 and 101.6, and 300
// twips is about 0.53 cm.
TEST_F(DocumentDialogTest, OkRefusesLengthsOutOfRangeNamingTheRangeInTheUnit) {
  struct Case {
    int32_t unit;
    double width, spacing;  // twips
    const char* refusal;    // null: accepted
  };
  const Case cases[] = {
      {0, 40 * 1440, 360, nullptr},
      {0, 41 * 1440, 360, "Please enter a number between 0.25 and 40 \"."},
      {0, 2880, 100, "Please enter a number between 0.1 and 4 \"."},
      {3, 300, 360, "Please enter a number between 0.635 and 101.6 cm."},
  };
  for (const Case& c : cases) {
    drawing.rulerUnit = c.unit;
    CDocumentDialog dialog(drawing);
    dialog.SetSettings({c.width, 1440, c.spacing, true, c.unit});
    // The prompts outlive the loop's dialogs, so messages of the previous row must go before the
    // whole list is compared.
    prompts.messages.clear();
    dialog.accept();
    if (c.refusal == nullptr) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.width;
      EXPECT_TRUE(prompts.messages.empty());
    } else {
      // A dialog that was never accepted reports Rejected, so this holds when accept returns early
      // without closing it.
      EXPECT_NE(dialog.result(), QDialog::Accepted) << c.refusal;
      EXPECT_EQ(prompts.messages, std::vector<std::string>{c.refusal});
    }
  }
}

// The fields as the user leaves or types them: untouched lengths come
// back exactly, any unit may be typed, and text that is not a measurement
// is refused at its field.
TEST_F(DocumentDialogTest, OkReadsTypedMeasurementsAndKeepsUntouchedLengths) {
  struct Case {
    const char* typedWidth;  // null: left as shown
    double width;            // twips
    const char* refusal;     // null: accepted
  };
  // A number without a unit is read in the drawing's unit, so 7.5 gives 7.5 * 566 = 4245 twips,
  // while 5 in gives 5 * 1440. The width in a refused row is not checked.
  const Case cases[] = {
      {nullptr, 10800, nullptr},  // shown as 19.08 cm, which would read as 10799.28
      {"12 pt", 240, "Please enter a number between 0.635 and 101.6 cm."},
      {"5 in", 7200, nullptr},
      {"7.5", 7.5 * 566, nullptr},
      {"abc", 10800, "This is not a valid measurement."},
      {"", 10800, "This is not a valid measurement."},
  };
  drawing.rulerUnit = kUnitCentimeters;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedWidth != nullptr ? c.typedWidth : "untouched");
    CDocumentDialog dialog(drawing);
    dialog.SetSettings({10800, 5000, 283, true, kUnitCentimeters});
    QLineEdit* width = FieldLabelled(dialog, "&Width");
    EXPECT_EQ(width->text(), "19.08 cm");
    if (c.typedWidth != nullptr) width->setText(c.typedWidth);
    prompts.messages.clear();
    dialog.accept();
    if (c.refusal == nullptr) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_TRUE(prompts.messages.empty());
      // The height is a second untouched length: 5000 shows as 8.83 cm, which would read back as
      // 4997.78.
      EXPECT_EQ(dialog.Settings(), (DocumentSettings{c.width, 5000, 283, true, kUnitCentimeters}));
    } else {
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(prompts.messages, std::vector<std::string>{c.refusal});
    }
  }
}

// The dialog as the Document command shows it: OK with a width that is
// not a measurement shows the message and leaves the dialog open on the
// width; once corrected, OK closes it with the typed width.
TEST_F(DocumentDialogTest, TheShownDialogStaysOpenOnAWidthThatIsNotAMeasurement) {
  drawing.rulerUnit = kUnitInches;
  bool stayedOpen = false;
  // Queued before the dialog exists. Edit blocks in the dialog's own event loop, which then runs
  // this function, and Edit returns after the second OK, so the captured locals are still alive.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QLineEdit* width = FieldLabelled(*dialog, "&Width");
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    width->setText("abc");
    ok->click();
    // Has to be read here, between the two clicks, since the dialog is gone once Edit returns.
    stayedOpen = QApplication::activeModalWidget() == dialog && dialog->isVisible();
    EXPECT_EQ(dialog->focusWidget(), width);
    // The refused text is selected, so typing replaces it.
    EXPECT_EQ(width->selectedText(), "abc");
    width->setText("360 pt");
    FieldLabelled(*dialog, "&Height")->setText("1 in");
    ok->click();
  });
  const std::optional<DocumentSettings> chosen = CurrentDocumentPrompt().Edit(drawing, {2880, 2880, 360, false, 0});
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(prompts.messages, std::vector<std::string>{"This is not a valid measurement."});
  ASSERT_TRUE(chosen.has_value());
  // 360 points at 20 twips each make 7200, and one inch makes 1440.
  EXPECT_EQ(*chosen, (DocumentSettings{7200, 1440, 360, false, 0}));
}

}  // namespace
}  // namespace penmoor
