// Page Setup, the Print dialog's Print Margins tab and Match Printer,
// offscreen, on a print server of the test's own: what the fields show,
// what OK stores (untouched fields keep their twips), the scale's range
// with Scale chosen only, Cancel, and the queue's papers and sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "model/document/tablo_doc.h"
#include "platform/print/printer_setup.h"
#include "shell/dialogs/measurement_exchange.h"
#include "shell/frames/document_dialog.h"
#include "shell/frames/page_setup_dialog.h"
#include "shell/frames/print_commands.h"
#include "shell/frames/print_options_dialog.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/support/page_fakes.h"
#include "tests/support/private_cupsd.h"

namespace penmoor {
namespace {

// Opens the page setup dialog, the Print dialog with its margins tab and the document size dialog
// on a new document, fills fields found by object name or caption, and checks the PrintSettings
// that result. A change travels in two steps: UpdateData(true) reads and checks the fields, then
// Apply writes them to the document, so a refused value never gets as far as Apply here. The tests
// share one private print server whose default queue is kKeeper, while the document is new for
// each test.
constexpr const char* kKeeper = "keeper";
constexpr const char* kPostScript = "postscript";

// findChild searches all descendants, so the same helper serves a whole dialog and a single tab
// page. The name must belong to a QLineEdit in there, because the result is dereferenced at once.
QLineEdit& Field(QWidget& dialog, const char* name) { return *dialog.findChild<QLineEdit*>(name); }
std::string Text(QWidget& dialog, const char* name) { return Field(dialog, name).text().toStdString(); }
void Type(QWidget& dialog, const char* name, const char* text) { Field(dialog, name).setText(text); }
// The text is compared with its mnemonic ampersand, so "S&cale" matches where "Scale" would not.
// An unknown caption throws, which fails the test with that caption as the message.
QRadioButton& Radio(QWidget& dialog, const char* text) {
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
    if (radio->text() == text) return *radio;
  }
  throw std::runtime_error(text);
}
QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// The print server is started once for the suite because the tests only read its queues. Document,
// application and prompts are members, so each test begins with its own.
class PageSetupTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    cupsd_ = new PrivateCupsd;
    ASSERT_TRUE(cupsd_->Running());
    ASSERT_TRUE(cupsd_->AddPdfKeeper(kKeeper));
    ASSERT_TRUE(cupsd_->AddQueue(kPostScript, kPostScriptPpd));
    // The default can only be named once its queue exists, so this comes after the queues are
    // added. Dialogs on a document without a stored printer then open on kKeeper.
    ASSERT_TRUE(cupsd_->SetDefault(kKeeper));
  }
  static void TearDownTestSuite() { delete cupsd_; }
  void SetUp() override {
    RegisterMeasurementStrings();
    ASSERT_TRUE(doc.OnNewDocument());
    PrintSettings& s = doc.printSettings;
    // 100, 86 and 72 are the steps a margin would slide down if its shown text were converted
    // back: 100 twips show as 0.06 inch, which is 86 twips, which show as 0.05, which is 72.
    s.marginLeft = 100;
    s.marginTop = 86;
    s.marginRight = 72;
    s.marginBottom = 1440;
    // Clears the flag after the margins are set, so that IsModified later speaks for the dialog
    // alone.
    doc.SetModifiedFlag(false);
  }

  // Members are built in this order and destroyed in reverse, so the document goes before the
  // application object it was created under.
  FakeApplication application;
  ScriptedPrompts prompts;
  CTabloDoc doc;
  static PrivateCupsd* cupsd_;
};

PrivateCupsd* PageSetupTest::cupsd_ = nullptr;

TEST_F(PageSetupTest, MarginsShowInInchesRoundedDownToHundredths) {
  CDocPageSetupDialog dialog(doc);
  // 100 / 1440 is 0.0694 and 86 / 1440 is 0.0597; rounding to the nearest would give 0.07 and 0.06
  // instead.
  EXPECT_EQ(Text(dialog, "marginLeft"), "0.06");    // 100 twips
  EXPECT_EQ(Text(dialog, "marginTop"), "0.05");     // 86 twips
  EXPECT_EQ(Text(dialog, "marginRight"), "0.05");   // 72 twips
  EXPECT_EQ(Text(dialog, "marginBottom"), "1");     // 1440 twips
  EXPECT_EQ(Text(dialog, "scale"), "100");
}

TEST_F(PageSetupTest, UntouchedMarginsKeepTheirTwipsAndChangedOnesAreConverted) {
  // Each round builds a new dialog from what the last one stored, so a loss in the conversion
  // would add up. Two rounds are enough to bring 100 twips down to 72.
  for (int round = 0; round < 3; ++round) {
    CDocPageSetupDialog dialog(doc);
    ASSERT_TRUE(dialog.UpdateData(true));
    dialog.Apply();
  }
  EXPECT_EQ(doc.printSettings.marginLeft, 100);
  EXPECT_EQ(doc.printSettings.marginTop, 86);
  EXPECT_EQ(doc.printSettings.marginRight, 72);
  EXPECT_EQ(doc.printSettings.marginBottom, 1440);
  EXPECT_EQ(doc.printSettings.scale, kPrintScaleOne);
  // Apply marks the document as changed even though the margins and the scale came out the same.
  EXPECT_TRUE(doc.IsModified());

  CDocPageSetupDialog dialog(doc);
  // The bottom margin starts at a whole inch and is typed over, so it is converted: 0.06 inch x
  // 1440 is 86.4, cut to 86.
  Type(dialog, "marginBottom", "0.06");
  Type(dialog, "marginLeft", "1.5");
  Type(dialog, "scale", "250");
  ASSERT_TRUE(dialog.UpdateData(true));
  dialog.Apply();
  EXPECT_EQ(doc.printSettings.marginBottom, 86);  // 60 thousandths
  EXPECT_EQ(doc.printSettings.marginLeft, 2160);
  EXPECT_EQ(doc.printSettings.scale, 250 * kPrintScaleOne / 100);
}

TEST_F(PageSetupTest, TheScaleIsCheckedWithScaleChosenOnly) {
  struct Case {
    bool fit;
    const char* typed;
    bool accepted;
    int32_t stored;
  };
  // With Scale chosen, 10 to 1600 percent pass, both ends included. With Fit chosen any of these
  // numbers passes, but one outside the range is dropped and the old scale stays, while 50 is
  // still stored as a half.
  const Case cases[] = {
      {false, "10", true, 10 * kPrintScaleOne / 100},  {false, "1600", true, 16 * kPrintScaleOne},
      {false, "9.99", false, kPrintScaleOne},          {false, "1601", false, kPrintScaleOne},
      {true, "0", true, kPrintScaleOne},               {true, "99999", true, kPrintScaleOne},
      {true, "50", true, kPrintScaleOne / 2},
  };
  for (const Case& c : cases) {
    // Back to 100 percent before each case, so that a scale left alone can be told from one stored
    // by the case before.
    doc.printSettings.scale = kPrintScaleOne;
    CDocPageSetupDialog dialog(doc);
    Radio(dialog, c.fit ? "Fit on &one page" : "S&cale").setChecked(true);
    Type(dialog, "scale", c.typed);
    ASSERT_EQ(dialog.UpdateData(true), c.accepted) << c.typed;
    if (!c.accepted) continue;
    dialog.Apply();
    EXPECT_EQ(doc.printSettings.fitOnOnePage, c.fit ? 1 : 0) << c.typed;
    EXPECT_EQ(doc.printSettings.scale, c.stored) << c.typed;
  }
}

TEST_F(PageSetupTest, CancelLeavesTheDocumentAsItWas) {
  const PrintSettings before = doc.printSettings;
  // The timer has to be set first, because RunPageSetup returns only when its modal dialog closes.
  // The lambda runs inside the dialog's event loop, changes a margin so that there is something to
  // lose, and then rejects.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, "marginLeft", "2");
    dialog->reject();
  });
  RunPageSetup(doc, nullptr);
  EXPECT_EQ(doc.printSettings.marginLeft, before.marginLeft);
  // An empty devMode shows that the printer the dialog opened with was not stored either.
  EXPECT_TRUE(doc.printSettings.devMode.empty());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(PageSetupTest, PapersAndSourcesAreTheQueuesAndTheChoiceIsStored) {
  CDocPageSetupDialog dialog(doc);
  auto* size = dialog.findChild<QComboBox*>("paperSize");
  auto* source = dialog.findChild<QComboBox*>("paperSource");
  EXPECT_EQ(dialog.Printer().queue, kKeeper);  // the default printer
  EXPECT_TRUE(Items(*size).contains("Letter") && Items(*size).contains("A4")) << Items(*size).join(",").toStdString();
  EXPECT_EQ(Items(*source), (QStringList{"Automatically Select", "Upper Tray", "Manual Feed"}));
  EXPECT_EQ(size->currentText(), "Letter");
  // A4 is looked up by name because its place in the list depends on the queue. The sources were
  // checked in order above, so index 2 is Manual Feed.
  size->setCurrentIndex(static_cast<int>(Items(*size).indexOf("A4")));
  source->setCurrentIndex(2);
  Radio(dialog, "L&andscape").setChecked(true);
  ASSERT_TRUE(dialog.UpdateData(true));
  dialog.Apply();
  const PrinterChoice stored = DocumentPrinter(doc.printSettings);
  EXPECT_EQ(stored.queue, kKeeper);
  EXPECT_EQ(stored.paper, 9);
  // Index 0 is the automatic choice and has no tray, so the queue's own trays count from
  // kSourceUser: Manual Feed, the second of them, is kSourceUser + 1.
  EXPECT_EQ(stored.source, kSourceUser + 1);
  EXPECT_EQ(stored.orientation, kOrientLandscape);

  // Opened again, the dialog shows what was stored.
  CDocPageSetupDialog again(doc);
  EXPECT_EQ(again.findChild<QComboBox*>("paperSize")->currentText(), "A4");
  EXPECT_EQ(again.findChild<QComboBox*>("paperSource")->currentText(), "Manual Feed");
  EXPECT_TRUE(Radio(again, "L&andscape").isChecked());

  // Changing the printer refills the lists from the new queue, which has no trays of its own, so
  // only the automatic source is left.
  again.ChoosePrinter(kPostScript);
  EXPECT_EQ(again.Printer().queue, kPostScript);
  EXPECT_EQ(Items(*again.findChild<QComboBox*>("paperSource")), (QStringList{"Automatically Select"}));
}

TEST_F(PageSetupTest, ThePrintMarginsTabEditsACopyCheckedOnOk) {
  doc.rulerUnit = 0;  // inches
  doc.printSettings.marginLeft = 720;
  QPrinter printer;
  CPrintOptionsDialog dialog(doc, printer);
  EXPECT_EQ(dialog.MarginsTab().windowTitle(), "Print Margins");
  EXPECT_EQ(dialog.minPage(), 1);
  EXPECT_EQ(dialog.maxPage(), 1);
  QWidget& tab = dialog.MarginsTab();
  EXPECT_EQ(Text(tab, "marginLeft"), "0.5 \"");
  EXPECT_EQ(Text(tab, "scale"), "100");

  // The same text is refused with Scale chosen and let through with Fit, so the range check
  // depends on the radio button at the time of UpdateData.
  Type(tab, "scale", "1601");
  EXPECT_FALSE(dialog.UpdateData(true));
  Radio(tab, "Fit on &one page").setChecked(true);
  EXPECT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.Settings().scale, kPrintScaleOne);  // not stored with Fit
  EXPECT_EQ(dialog.Settings().fitOnOnePage, 1);

  Radio(tab, "S&cale").setChecked(true);
  Type(tab, "scale", "33.333");
  // A unit typed with the number overrides the ruler's inches: 2 / 2.54 x 1440 is about 1134
  // twips.
  Type(tab, "marginLeft", "2 cm");
  tab.findChild<QCheckBox*>("noPostScript")->setChecked(true);
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.Settings().scale, static_cast<int32_t>(33.333 / 100 * kPrintScaleOne));
  EXPECT_NEAR(dialog.Settings().marginLeft, 1134, 2);  // 2 cm
  EXPECT_EQ(dialog.Settings().noPostScript, 1);
  EXPECT_TRUE(dialog.Settings().devMode.empty());
  EXPECT_EQ(doc.printSettings.marginLeft, 720);  // the document waits for the print
#ifdef PENMOOR_SCREENSHOT_DIR
  dialog.resize(700, 620);
  // The tabs lie in the part of the dialog that the Options button unfolds. A tab widget that does
  // not hold this page ignores the call below.
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text().startsWith("&Options")) button->click();
  }
  for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) tabs->setCurrentWidget(&tab);
  dialog.grab().save(PENMOOR_SCREENSHOT_DIR "/print_margins_tab.png");
#endif
}

TEST_F(PageSetupTest, MatchPrinterTakesThePaperInsideTheMargins) {
  struct Case {
    int16_t paper;
    int16_t orientation;
    double width;
    double height;
  };
  // Letter is 12240 x 15840 twips, A4 11906 x 16838 (to a point).
  const Case cases[] = {{1, kOrientPortrait, 12240 - 172, 15840 - 1526},
                        {9, kOrientLandscape, 16840 - 172, 11900 - 1526}};
  for (const Case& c : cases) {
    PrinterChoice choice;
    choice.queue = kKeeper;
    choice.paper = c.paper;
    choice.orientation = c.orientation;
    SetDocumentPrinter(doc.printSettings, choice);
    doc.rulerUnit = 2;  // points: a twentieth of the twips
    CDocumentDialog dialog(doc);
    // Starts from an inch square, far from either expected size, so the numbers below can only
    // come from the match.
    dialog.SetSettings({1440, 1440, 360, false, 2});
    dialog.OnMatchPrinter();
    ASSERT_TRUE(dialog.UpdateData(true));
    // The allowance of 20 twips is one point, the unit in which the paper sizes are given.
    EXPECT_NEAR(dialog.Settings().width, c.width, 20) << c.paper;
    EXPECT_NEAR(dialog.Settings().height, c.height, 20) << c.paper;
  }
}

}  // namespace
}  // namespace penmoor
