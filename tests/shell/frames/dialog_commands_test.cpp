// The dialogs as the running editor opens them, by their real commands,
// and what their answers do to the tools and the text: Colors from the
// Format menu, the Font dialog by Ctrl+T, the Pencil's Line Style from
// its panel and by command, Fill Style, Paragraph and About.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editing/commands/editing_command_ids.h"
#include "editing/tools/tool_ids.h"
#include "model/document/measurement_units.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/color_mixer.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu_builder.h"
#include "shell/colours/color_list.h"
#include "shell/controls/colors_dialog.h"
#include "shell/controls/custom_combo_box.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/fill_style_dialog.h"
#include "shell/dialogs/font_dialog.h"
#include "shell/dialogs/line_style_dialog.h"
#include "shell/dialogs/paragraph_dialog.h"
#include "shell/frames/editor_commands.h"
#include "tests/shell/frames/running_editor_fixture.h"
#include "tests/support/typed_keys.h"

namespace penmoor {
namespace {

// Opens each dialog by its command, answers it with typed keys and reads the result from the
// editor's tools. A modal dialog holds up the call that opens it, so WhenOpen must come first: it
// queues the answers, which run inside the dialog's event loop. The command follows, through Run,
// a menu action, a key or a panel control, and returns when the dialog has closed. Opened() then
// tells whether the expected kind of dialog was seen, and the tests check it before they trust the
// tool's values.
class DialogCommandsTest : public RunningEditorTest {
 protected:
  // Returns the first action with that id anywhere below the main window, or null when there is
  // none.
  QAction* MenuAction(uint32_t id) {
    for (QAction* action : app->MainFrame().findChildren<QAction*>()) {
      if (CommandIdOf(*action) == id) return action;
    }
    return nullptr;
  }
  // Acts on the modal dialog of that kind once it shows, then closes it
  // if the actions did not; false when no such dialog opened.
  template <class Dialog>
  void WhenOpen(std::function<void(Dialog&)> actions) {
    // Cleared on every call, so a test that opens two dialogs cannot take the first one's success
    // for the second's.
    opened_ = false;
    // The actions are captured by value because the parameter is gone by the time the timer fires.
    QTimer::singleShot(0, [this, actions] {
      auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        // A dialog of another kind is closed so that the command can return and the test fails
        // through Opened() instead of hanging.
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        return;
      }
      opened_ = true;
      actions(*dialog);
      // Covers answers that the dialog did not accept as its end, which would otherwise leave it
      // open for good.
      if (dialog->isVisible()) dialog->reject();
    });
  }
  bool Opened() const { return opened_; }
  // As a menu sends it: the view first, then the program.
  bool Run(uint32_t id) {
    // The program is asked only if the view did not handle the command, so one command is never
    // carried out twice.
    return View().OnCmdMsg(id, CommandCode::kCommand, nullptr) || app->OnCmdMsg(id, CommandCode::kCommand, nullptr);
  }
  ToolSet& Tools() { return app->Current().Tools(); }

 private:
  bool opened_ = false;
};

// Selecting the old contents makes the typed text replace them; otherwise the keys would be added
// to what is there.
void Type(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, text);
}

TEST_F(DialogCommandsTest, FormatColorsMixesAColourForThePencilAndKeepsItInTheList) {
  // The mixed colour goes to the tool in use, so the pencil has to be chosen before the dialog
  // opens.
  ASSERT_TRUE(Run(kCmdPencil));
  QAction* colors = MenuAction(kCmdColors);
  ASSERT_NE(colors, nullptr);
  const std::size_t before = g_colorList->Count();
  WhenOpen<CChooseColorDialog>([](CChooseColorDialog& dialog) {
    Type(dialog.Mixer().Field(MixerField::kRed), "12");
    Type(dialog.Mixer().Field(MixerField::kGreen), "130");
    Type(dialog.Mixer().Field(MixerField::kBlue), "200");
    QTest::mouseClick(&dialog.NewButton(), Qt::LeftButton);
    QTest::keyClick(&dialog.Mixer().Field(MixerField::kBlue), Qt::Key_Return);
  });
  colors->trigger();
  ASSERT_TRUE(Opened());
  // Red 12, green 130 and blue 200 are 0C, 82 and C8 in hexadecimal, with red in the lowest byte.
  // The tool's colour has FF in the top byte, while the list keeps the same colour with 0 there.
  EXPECT_EQ(Tools().pencil.Line().colour, 0xFFC8820Cu);
  ASSERT_EQ(g_colorList->Count(), before + 1);
  // New colours go to the end of the list, so the old count is the index of this one.
  EXPECT_EQ(GetListColor(before), 0xC8820Cu);
}

TEST_F(DialogCommandsTest, CtrlTSetsTheTextToolsSizeThroughTheFontDialog) {
  ASSERT_TRUE(Run(kCmdTextTool));
  WhenOpen<CTextFontDialog>([](CTextFontDialog& dialog) {
    Type(*dialog.Size().lineEdit(), "36");
    QTest::keyClick(dialog.Size().lineEdit(), Qt::Key_Return);
  });
  TypeKey(View(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(Opened());
  // Sizes are kept in twentieths of a point: 36 times 20 is 720.
  EXPECT_EQ(Tools().text.Style().size, 720);
}

TEST_F(DialogCommandsTest, ThePencilsLineStyleFromItsPanelAndByCommand) {
  ASSERT_TRUE(Run(kCmdPencil));
  CCustomComboBox* styles = nullptr;
  for (CCustomComboBox* box : app->MainFrame().findChildren<CCustomComboBox*>()) {
    // Must be visible as well as have the id, so that a box on a panel not showing is passed over.
    if (box->ControlId() == 32966 && box->isVisible()) styles = box;
  }
  ASSERT_NE(styles, nullptr);
  WhenOpen<CLineStyleDialog>([](CLineStyleDialog& dialog) {
    dialog.Kind().setFocus();
    QTest::keyClick(&dialog.Kind(), Qt::Key_Down);  // Dashed
    QTest::keyClick(&dialog.Kind(), Qt::Key_Return);
  });
  styles->setFocus();
  // Choosing the last entry opens the dialog at once, so this key press returns after the dialog
  // has been answered.
  QTest::keyClick(styles, Qt::Key_End);  // "Custom..."
  ASSERT_TRUE(Opened());
  EXPECT_EQ(Tools().pencil.Line().kind, kLineDashed);

  WhenOpen<CLineStyleDialog>([](CLineStyleDialog& dialog) {
    Type(*dialog.Thickness().lineEdit(), "HAIRLINE");
    QTest::keyClick(dialog.Thickness().lineEdit(), Qt::Key_Return);
  });
  ASSERT_TRUE(Run(kCmdPencilLineStyle));
  ASSERT_TRUE(Opened());
  EXPECT_EQ(Tools().pencil.Line().width, 1);
  // The second dialog changed the width alone; the dashes from the first must survive it.
  EXPECT_EQ(Tools().pencil.Line().kind, kLineDashed);
}

TEST_F(DialogCommandsTest, FillStyleByItsIdChoosesTheBrushsFill) {
  WhenOpen<CFillStyleDialog>([](CFillStyleDialog& dialog) {
    dialog.Kinds().setFocus();
    QTest::keyClick(&dialog.Kinds(), Qt::Key_End);  // Stipple
    QTest::keyClick(&dialog.Kinds(), Qt::Key_Return);
  });
  ASSERT_TRUE(Run(kCmdFillStyle));
  ASSERT_TRUE(Opened());
  EXPECT_EQ(Tools().brush.Fill().kind, kFillStipple);
}

TEST_F(DialogCommandsTest, ParagraphReadsTheRulerUnit) {
  ASSERT_TRUE(Run(kCmdTextTool));
  // Set before the dialog opens, since the typed number is read in this unit. One centimetre is
  // 1440 / 2.54 = 566.9 twentieths of a point; in inches the same 1 would give 1440.
  View().TabloDoc()->rulerUnit = kUnitCentimeters;
  WhenOpen<CParagraphDialog>([](CParagraphDialog& dialog) {
    Type(dialog.Indent(), "1");
    QTest::keyClick(&dialog.Indent(), Qt::Key_Return);
  });
  MenuAction(kCmdParagraph)->trigger();
  ASSERT_TRUE(Opened());
  EXPECT_NEAR(Tools().text.Style().firstIndent, 567, 1);
}

TEST_F(DialogCommandsTest, HelpAboutShowsTheAboutBox) {
  QAction* about = MenuAction(kCmdAppAbout);
  ASSERT_NE(about, nullptr);
  // Triggering a disabled action does nothing, so this tells a disabled item apart from a dialog
  // that failed to open.
  ASSERT_TRUE(about->isEnabled());
  WhenOpen<CAboutDialog>([](CAboutDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
  about->trigger();
  EXPECT_TRUE(Opened());
}

}  // namespace
}  // namespace penmoor
