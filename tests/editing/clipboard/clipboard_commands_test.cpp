// Copy, Cut, Paste and Paste Special through the editor's menus and the
// desktop clipboard: the formats each source offers, the order a paste
// prefers them in, and data made when copied, not when pasted.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "editing/clipboard/object_descriptor.h"
#include "editing/clipboard/paste_choice.h"
#include "editing/commands/editing_command_ids.h"
#include "model/objects/pic_bitmap.h"
#include "platform/clipboard/picture_codec.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/wmf_format.h"
#include "tests/editing/clipboard/clipboard_fixture.h"

namespace penmoor {
namespace {

// Drives Copy, Cut, Paste and Duplicate through the menu commands of the fixture's editor and
// checks the clipboard and the drawing afterwards. Most cases copy an object, read the clipboard
// back as a DataObject, then either inspect its formats or build a new DataObject from some of
// them and paste that. Pastes go through the clipboard and the menu, or straight to PasteData
// where only the conversion matters. The clipboard outlasts each command, so cases take what they
// need from it before the next Copy replaces it.
bool Holds(const std::vector<std::string>& formats, const std::string& name) {
  return std::find(formats.begin(), formats.end(), name) != formats.end();
}

// A null pointer or an object that is not a text fails the cast and gives an empty string, so
// callers need not check the type first.
std::string TextOf(const CPicObj* object) {
  std::string out;
  if (const auto* text = dynamic_cast<const CPicText*>(object)) text->GetText(out, false);
  return out;
}

enum class Made { kShape, kText, kBitmap };

// Tests by dynamic_cast, so an object of a class derived from the expected one passes too.
bool IsMade(const CPicObj& object, Made made) {
  switch (made) {
    case Made::kShape: return dynamic_cast<const CPicShape*>(&object) != nullptr;
    case Made::kText: return dynamic_cast<const CPicText*>(&object) != nullptr;
    case Made::kBitmap: return dynamic_cast<const CPicBitmap*>(&object) != nullptr;
  }
  return false;
}

TEST_F(ClipboardTest, EachSourceOffersItsFormats) {
  // The cases below hold references to these two lists, so both must outlive the table. A source
  // that offers one list must offer nothing of the other.
  const std::vector<std::string> picture = {kPictureFormat,   kDescriptorFormat, kEmfFormat, kOfficeEmfFormat,
                                            kWmfFormat,       kOfficeWmfFormat,  kPngFormat};
  const std::vector<std::string> text = {kFormattedTextFormat, kUtf8TextFormat};
  struct Case {
    const char* name;
    std::function<void(ClipboardTest&)> make;
    const std::vector<std::string>& offered;
    const std::vector<std::string>& absent;
  } cases[] = {
      {"a shape", [](ClipboardTest& t) { t.AddSquare(720, 720, 1440); }, picture, text},
      {"parts of the drawing", [](ClipboardTest& t) { t.DrawSelected({"0,0 1440,0 1440,1440 0,0"}); }, picture, text},
      {"a text object", [](ClipboardTest& t) { t.AddText("Hello"); }, picture, text},
      {"characters of an edited text",
       [](ClipboardTest& t) {
         // The selection from 1 to 4 covers "e", the paragraph break and "l", so both the ends of
         // the range and the break are put to the test.
         CPicText* edited = t.AddText("He\rllo");
         t.View().BeginTextEdit(edited);
         t.Change([&] { edited->SetSelection(1, 4); });
       },
       text, picture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves text editing before the objects are deleted, so that no deleted text is still the
    // edited one.
    View().BeginTextEdit(nullptr);
    DeleteAll();
    // Without this, formats left by the case before could pass for ones this copy offered.
    QGuiApplication::clipboard()->clear();
    c.make(*this);
    ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
    const std::vector<std::string> held = HeldFormats();
    for (const std::string& name : c.offered) EXPECT_TRUE(Holds(held, name)) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(Holds(held, name)) << name;
  }
  // The clipboard still holds the last case's copy, the edited characters. The break kept as \r in
  // the text has become \n in the UTF-8 form.
  const DataObject copied = Held();
  EXPECT_EQ(*copied.Get(kUtf8TextFormat), Bytes("e\nl"));
}

TEST_F(ClipboardTest, OfferedPicturesDecodeAtTheirSize) {
  AddFilledSquare();
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  const DataObject held = Held();
  QImage png;
  ASSERT_TRUE(png.loadFromData(QByteArray(reinterpret_cast<const char*>(held.Get(kPngFormat)->data()),
                                          static_cast<qsizetype>(held.Get(kPngFormat)->size()))));
  // One inch and the line's width at 96 dots per inch, with the margin.
  EXPECT_NEAR(png.width(), 100, 4);
  // 96 dots per inch is 96 / 0.0254, or about 3780 dots per metre.
  EXPECT_NEAR(png.dotsPerMeterX(), 3780, 1);
  // The corner lies in the white margin and the centre in the red fill, so a blank or shifted
  // picture fails one of the two.
  EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(png.pixel(png.width() / 2, png.height() / 2), qRgb(255, 0, 0));
  const std::optional<EnhMetaFile> emf = EnhMetaFile::FromBytes(*held.Get(kEmfFormat));
  ASSERT_TRUE(emf.has_value());
  // The frame is in hundredths of a millimetre: 2540 is the inch, and 141 is what the frame takes
  // in beyond it.
  EXPECT_NEAR(emf->Header().rclFrame.right - emf->Header().rclFrame.left, 2540 + 141, 40);
  EXPECT_TRUE(ReadPlaceableHeader(*held.Get(kWmfFormat)).has_value());
  const std::optional<DraggedExtent> extent = ReadObjectDescriptor(*held.Get(kDescriptorFormat));
  ASSERT_TRUE(extent.has_value());
  // The descriptor gives the inch as 1440 units without that border: the metafile's 2681
  // hundredths would come to about 1520 units, well outside the tolerance of 30.
  EXPECT_NEAR(extent->size.x, 1440, 30);
}

TEST_F(ClipboardTest, PasteGetsWhatWasCopiedWhateverHappenedSince) {
  CPicShape* square = AddSquare(720, 720, 1440);
  // Taken before the cut, which removes the square from the page.
  const Point size = SizeOf(*square);
  ASSERT_TRUE(Choose("&Edit", kCmdEditCut));
  EXPECT_TRUE(Children().empty());
  // Changes after the cut: another object, then the cut undone and the
  // original moved and shrunk.
  AddSquare(5000, 5000, 300, false);
  ASSERT_TRUE(Choose("&Edit", kCmdEditPaste));
  // The pasted object must be the whole selection, since the steps below reach it as the first
  // selected object.
  ASSERT_EQ(SelectedObjects().size(), 1u);
  EXPECT_EQ(SizeOf(*SelectedObjects().front()), size);
  EXPECT_EQ(Children().size(), 2u);

  // Halves the pasted object, not the clipboard's data. If the next paste drew on a live object,
  // it would come out at half size.
  Change([&] {
    Matrix half;
    Matrix::SetScale(kFixedOne / 2, kFixedOne / 2, half);
    SelectedObjects().front()->Transform(half);
  });
  ASSERT_TRUE(Choose("&Edit", kCmdEditPaste));
  EXPECT_EQ(SizeOf(*SelectedObjects().front()), size);

  // The drawing copied from is closed: the data outlives it.
  prompts.answers.assign(2, MessageBoxResult::kNo);
  ASSERT_TRUE(Choose("&File", kCmdFileClose));
  ASSERT_TRUE(Choose("&File", kCmdFileNew));
  ASSERT_TRUE(Choose("&Edit", kCmdEditPaste));
  // The new drawing starts empty, so its one child can only come from the paste.
  ASSERT_EQ(Children().size(), 1u);
  EXPECT_EQ(SizeOf(*Children().front()), size);
}

TEST_F(ClipboardTest, PasteTakesTheFirstFormatOfItsOrder) {
  AddText("Hello");
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  // Taken now, because the second Copy below replaces what the clipboard holds.
  DataObject copied = Held();
  CPicText* edited = AddText("Styled");
  View().BeginTextEdit(edited);
  Change([&] { edited->SetSelection(0, 6); });
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  const DataObject textCopy = Held();
  View().BeginTextEdit(nullptr);
  const std::vector<uint8_t> png = *copied.Get(kPngFormat);
  const std::vector<uint8_t> bmp = DecodeToBmpFile(png);
  ASSERT_FALSE(bmp.empty());

  // An empty format list stands for all that the first Copy offered. The mixed rows add the
  // preferred format after others, so the result shows the order of the paste and not the order of
  // insertion. In the first row a text comes back as a text, where a metafile alone makes a shape.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> formats;
    Made made;
    std::string text;  // of a text made
  } cases[] = {
      {"everything Copy offers", {}, Made::kText, "Hello"},
      {"metafile before bitmap and text",
       {{"text/plain", Bytes("plain")}, {kPngFormat, png}, {"image/x-emf", *copied.Get(kEmfFormat)}}, Made::kShape, ""},
      {"an office program's metafile", {{kOfficeEmfFormat, *copied.Get(kEmfFormat)}}, Made::kShape, ""},
      {"a Windows metafile", {{"image/wmf", *copied.Get(kWmfFormat)}}, Made::kShape, ""},
      {"bitmap before PNG and text", {{kUtf8TextFormat, Bytes("x")}, {kPngFormat, png}, {kBmpFormat, bmp}},
       Made::kBitmap, ""},
      {"PNG before text", {{kUtf8TextFormat, Bytes("x")}, {kPngFormat, png}}, Made::kBitmap, ""},
      {"formatted text before a metafile",
       {{kEmfFormat, *copied.Get(kEmfFormat)}, {kFormattedTextFormat, *textCopy.Get(kFormattedTextFormat)}},
       Made::kText, "Styled"},
      {"plain text", {{"text/plain", Bytes("plain")}}, Made::kText, "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteAll();
    DataObject data = copied;
    if (!c.formats.empty()) {
      // Starts from nothing, so that only the row's formats compete.
      data = DataObject{};
      for (const auto& [name, bytes] : c.formats) data.Set(name, bytes);
    }
    PutOnClipboard(data);
    ASSERT_TRUE(Choose("&Edit", kCmdEditPaste));
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_TRUE(IsMade(*Children().front(), c.made));
    EXPECT_TRUE(IsSelected(*Children().front()));
    if (c.made == Made::kText) {
      EXPECT_EQ(TextOf(Children().front()), c.text);
    }
  }
}

TEST_F(ClipboardTest, FlagByteOneTurnsPastedObjectsBlackAndWhite) {
  ASSERT_EQ(FillColours(*AddFilledSquare()), std::set<uint32_t>{kRed});
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  // A copy of the bytes, so the first one can be changed for each pass while the rest stays as
  // copied.
  std::vector<uint8_t> picture = *Held().Get(kPictureFormat);
  for (const auto& [flag, colours] :
       std::vector<std::pair<uint8_t, std::set<uint32_t>>>{{0, {kRed}}, {1, {0xFFFFFFFF}}}) {
    SCOPED_TRACE(flag);
    DeleteAll();
    picture[0] = flag;
    DataObject data;
    data.Set(kPictureFormat, picture);
    // Pastes directly, leaving the clipboard out of it. Flag 0 keeps the red fill; flag 1 leaves
    // 0xFFFFFFFF as the only fill colour.
    ASSERT_TRUE(PasteData(View(), data));
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(FillColours(dynamic_cast<CPicShape&>(*Children().front())), colours);
  }
}

TEST_F(ClipboardTest, AnEditedTextTakesOnlyText) {
  AddSquare(720, 720, 1440);
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  CPicText* edited = AddText("Hello", false);
  View().BeginTextEdit(edited);
  // An empty selection at 5 is a caret after the last letter of "Hello", so pasted text is
  // appended.
  Change([&] { edited->SetSelection(5, 5); });
  // The clipboard holds only the square's picture formats here, and none of them can go into a
  // text.
  EXPECT_FALSE(ItemIn("&Edit", kCmdEditPaste).enabled);

  DataObject text;
  // The picture is offered beside the text to show that an edited text passes over it and takes
  // the characters.
  text.Set(kPictureFormat, *Held().Get(kPictureFormat));
  text.Set(kUtf8TextFormat, Bytes(" world"));
  PutOnClipboard(text);
  // An unchanged count shows that the paste went into the edited text and made no object of its
  // own.
  const size_t children = Children().size();
  ASSERT_TRUE(Choose("&Edit", kCmdEditPaste));
  EXPECT_EQ(TextOf(edited), "Hello world");
  EXPECT_EQ(Children().size(), children);
}

TEST_F(ClipboardTest, DuplicatePutsCopiesTenPixelsAway) {
  CPicShape* square = AddFilledSquare();
  const Rect before = BoundsOf(*square);
  // The head of the undo list before the command. If the new head's next is this record, exactly
  // one record was added.
  const UndoRecord* newest = Page().undoList;
  ASSERT_TRUE(Choose("&Edit", kCmdDuplicate));
  ASSERT_EQ(Children().size(), 2u);
  EXPECT_EQ(Children().front(), square);
  EXPECT_FALSE(IsSelected(*square));
  EXPECT_EQ(BoundsOf(*square), before);
  // Ten screen pixels in drawing units: at 15 units to the pixel, for example, the copy lies 150
  // units further along both axes.
  const int32_t step = 10 * View().UnitsPerPixel();
  EXPECT_EQ(BoundsOf(*Children().back()), (Rect{before.xmin + step, before.xmax + step, before.ymin + step,
                                                 before.ymax + step}));
  EXPECT_EQ(SelectedObjects(), std::vector<CPicObj*>{Children().back()});
  EXPECT_EQ(Page().undoList->next, newest);  // one step
}

TEST_F(ClipboardTest, PlainTextReadsToANulAndBreaksLinesIntoParagraphs) {
  // The explicit length 5 keeps the NUL and the "cd" after it in the string. In the expected texts
  // é becomes the single byte E9, the euro sign becomes a question mark, and \r\n counts as one
  // break, not two.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"abc", "abc"},
      {std::string("ab\0cd", 5), "ab"},
      {"caf\xc3\xa9", "caf\xe9"},
      {"1 \xe2\x82\xac", "1 ?"},
      {"one\ntwo\r\nthree\rfour", "one\rtwo\rthree\rfour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DeleteAll();
    DataObject data;
    data.Set(kUtf8TextFormat, Bytes(c.bytes));
    ASSERT_TRUE(PasteData(View(), data));
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(TextOf(Children().front()), c.text);
  }
}

TEST_F(ClipboardTest, PasteSpecialPastesTheChosenForm) {
  AddSquare(720, 720, 1440);
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  // Built from the copied square's PNG, with one bitmap and one text form, so that the list has
  // exactly two entries to choose from.
  DataObject data;
  data.Set(kBmpFormat, DecodeToBmpFile(*Held().Get(kPngFormat)));
  data.Set(kUtf8TextFormat, Bytes("ascii"));
  PutOnClipboard(data);
  DeleteAll();

  std::vector<std::string> listed;
  std::optional<size_t> answer;
  // Stands in for the dialog: it records the names offered and returns the current answer. An
  // empty answer is a cancel, a number is an index into the choices.
  SetPasteSpecialPrompt([&](const std::vector<PasteChoice>& choices, QWidget*) {
    listed.clear();
    for (const PasteChoice& choice : choices) listed.push_back(choice.name);
    return answer;
  });
  // A cancelled Paste Special must leave no undo step, so the count is taken first.
  const int steps = UndoSteps();
  ASSERT_TRUE(Choose("&Edit", kCmdEditPasteSpecial));
  EXPECT_EQ(listed, (std::vector<std::string>{"Device Independent Bitmap", "Text (ASCII)"}));
  EXPECT_TRUE(Children().empty());  // cancelled
  EXPECT_EQ(UndoSteps(), steps);

  // Index 1 is the second name listed, the text, although the bitmap comes first.
  answer = 1;
  ASSERT_TRUE(Choose("&Edit", kCmdEditPasteSpecial));
  ASSERT_EQ(Children().size(), 1u);
  EXPECT_EQ(TextOf(Children().front()), "ascii");
  // The prompt refers to this test's local variables, so it must not stay set after they are gone.
  SetPasteSpecialPrompt(nullptr);
}

TEST_F(ClipboardTest, PasteSpecialDialogListsAndReturnsTheChoice) {
  AddText("Hello");
  ASSERT_TRUE(Choose("&Edit", kCmdEditCopy));
  std::vector<PasteChoice> choices;
  for (const PasteForm& form : OfferedPasteForms(Held())) choices.push_back(form.choice);
  // Copy offers more formats than this; several of them share one form in the list.
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].name, "Penmoor Drawing");
  EXPECT_EQ(choices[1].name, "Picture (Metafile)");
  EXPECT_EQ(choices[2].name, "Device Independent Bitmap");

  QString shownResult;
  // Queued before the dialog is opened, because AskPasteSpecial returns only once the dialog is
  // closed. The timer fires inside the dialog's own event loop, where it is the active modal
  // widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<PasteSpecialDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->List().count(), 3);
    EXPECT_EQ(dialog->Chosen(), 0);
    dialog->List().setCurrentRow(2);
    // Read while the dialog still exists and compared after it has closed.
    shownResult = dialog->ResultText();
    dialog->accept();
  });
  EXPECT_EQ(AskPasteSpecial(choices, &View()), std::optional<size_t>(2));
  EXPECT_EQ(shownResult, "Pastes the clipboard contents as a device independent bitmap.");
}

}  // namespace
}  // namespace penmoor
