// The Text tool's option panel: font and size boxes, colour, bold,
// italic, alignment and Paragraph; the controls show the tool's style,
// and a choice goes to the active view's texts and the tool's style.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "editing/toolbox/text_tool.h"
#include "editing/tools/panel_refresh.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool_host.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "platform/fonts/font_families.h"

namespace penmoor {

namespace {

// These ids find the controls in the toolbar. For the boxes, the popups and Paragraph the id is
// also the key of the command; bold and italic report the separate numbers below.
constexpr uint32_t kFontBox = 32975;
constexpr uint32_t kSizeBox = 32976;
constexpr uint32_t kColourButton = 32979;
constexpr uint32_t kBoldButton = 32898;
constexpr uint32_t kItalicButton = 32899;
constexpr uint32_t kAlignmentPopup = 32981;
constexpr uint32_t kParagraphButton = 32919;
// What the bold and italic buttons report.
constexpr uint32_t kBoldClicked = 124;
constexpr uint32_t kItalicClicked = 125;
// Sent after the Colors dialog gave the colour button a colour.
constexpr uint32_t kColourChanged = 32978;

constexpr int32_t kTwipsPerPoint = 20;
// The size box's field takes three digits: no size above 999 points.
constexpr size_t kMaxSizeDigits = 3;
// A size missing here, such as 13, has no list index, so the box shows it as plain text.
constexpr int32_t kSizeBoxPoints[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int32_t kFontListEntries = 9;
// Room after the last control.
constexpr int kPanelMargin = 10;

// Which attributes a control's command changes; 0 for none.
TextStyleMask MaskOf(uint32_t key) {
  // Bold and italic are matched by what they report, not by their ids. Paragraph has no attribute
  // of its own and falls to 0; OnPanelCommand handles it before asking here.
  switch (key) {
    case kBoldClicked: return kStyleBold;
    case kItalicClicked: return kStyleItalic;
    case kFontBox: return kStyleFace;
    case kSizeBox: return kStyleSize;
    case kColourChanged:
    case kColourButton: return kStyleColour;
    case kAlignmentPopup: return kStyleAlignment;
    default: return 0;
  }
}

// Built on the first call and kept, so an index stored in a box means the same entry at every
// later lookup. The data is in points, while the style holds twips.
const std::vector<ComboItem>& SizeBoxItems() {
  static const std::vector<ComboItem> items = [] {
    std::vector<ComboItem> made;
    for (int32_t points : kSizeBoxPoints) {
      ComboItem item;
      item.text = std::to_string(points);
      item.data = points;
      made.push_back(item);
    }
    return made;
  }();
  return items;
}

// The entry whose text (ignoring case) or data matches; -1 for none.
template <class Matches>
int32_t FindItem(const std::vector<ComboItem>& items, Matches matches) {
  const auto found = std::find_if(items.begin(), items.end(), matches);
  return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
}

// A face that is not in the list gives -1, which makes ShowFace write the name as text instead.
int32_t FaceItem(const char* face) {
  return FindItem(FontBoxItems(), [face](const ComboItem& item) { return strcasecmp(item.text.c_str(), face) == 0; });
}

int32_t SizeItem(int32_t points) {
  return FindItem(SizeBoxItems(), [points](const ComboItem& item) { return item.data == points; });
}

const ComboItem* ItemAt(const std::vector<ComboItem>& items, int32_t index) {
  // The sign is tested before the cast, since -1 would turn into a huge size_t. Null tells
  // ReadFace and ReadSize that no entry is chosen and the typed text counts.
  return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[index] : nullptr;
}

PanelControlDesc Box(PanelControlKind kind, uint32_t id, std::vector<ComboItem> items, const char* widthSample,
                     int32_t value) {
  PanelControlDesc desc{kind, id};
  desc.items = std::move(items);
  desc.widthSample = widthSample;
  desc.value = value;
  return desc;
}

// The id is what FindControl looks for; the reported number is the key that reaches OnPanelCommand
// and MaskOf. Swapping them would break one lookup or the other.
PanelControlDesc CheckButton(uint32_t id, uint32_t reports, int32_t large, int32_t small, bool on) {
  PanelControlDesc desc{PanelControlKind::kIconButton, id, static_cast<int32_t>(reports), ButtonStyle::kCheck};
  desc.images = LargeSmallImages(large, small);
  desc.value = on ? 1 : 0;
  return desc;
}

}  // namespace

const std::vector<ComboItem>& FontBoxItems() {
  static const std::vector<ComboItem> items = [] {
    std::vector<ComboItem> made;
    for (const FontFamily& family : ScalableFontFamilies()) {
      if (family.name.size() > kMaxFaceNameLength) continue;  // no style could name it
      ComboItem item;
      item.text = family.name;
      // Packs two bytes that ReadFace splits again: character set 2 with pitch and family 18 gives
      // 2 * 256 + 18 = 530.
      item.data = family.charSet << 8 | family.pitchAndFamily;
      made.push_back(item);
    }
    return made;
  }();
  return items;
}

// Every value comes from the tool's style, so a rebuilt panel starts from the current choices.
std::vector<PanelControlDesc> CTextTool::PanelControls() const {
  PanelControlDesc font = Box(PanelControlKind::kFontBox, kFontBox, FontBoxItems(), "Times New Roman",
                              FaceItem(style_.faceName));
  font.dropDownItems = kFontListEntries;
  // A longer name typed there could not be kept by the style.
  font.editLimit = static_cast<int32_t>(kMaxFaceNameLength);
  PanelControlDesc size = Box(PanelControlKind::kSizeBox, kSizeBox, SizeBoxItems(), "8888",
                              SizeItem(style_.size / kTwipsPerPoint));
  size.editLimit = static_cast<int32_t>(kMaxSizeDigits);

  PanelControlDesc colour{PanelControlKind::kColorPopup, kColourButton};
  colour.value = static_cast<int32_t>(style_.colour);
  PanelControlDesc alignment{PanelControlKind::kStylePopup, kAlignmentPopup};
  alignment.cells = {
      {139, 61256, kAlignLeft}, {147, 61259, kAlignCentre}, {140, 61257, kAlignRight}, {158, 61258, kAlignJustify}};
  // The popup's value is the alignment itself, not the position of a cell; ReadPanel casts it
  // straight back.
  alignment.value = style_.alignment;
  PanelControlDesc paragraph{PanelControlKind::kIconButton, kParagraphButton};
  paragraph.images = LargeSmallImages(468, 469);
  return {font,
          size,
          colour,
          CheckButton(kBoldButton, kBoldClicked, 26571, 26570, style_.bold != 0),
          CheckButton(kItalicButton, kItalicClicked, 26573, 26572, style_.italic != 0),
          alignment,
          paragraph};
}

int CTextTool::LayoutPanel(PanelToolBar& toolbar, bool recreate) {
  const int edge = CTool::LayoutPanel(toolbar, recreate);
  // An extent of zero or less passes through unchanged, so the margin is added only after real
  // controls.
  return edge > 0 ? edge + kPanelMargin : edge;
}

void CTextTool::UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) {
  // Each control is refreshed by its own key, and the Show helpers take the value from the style.
  // Bold and italic are tested by the number they report but found by their ids.
  if (Refreshes(flag, kColourButton)) {
    ShowValue(toolbar.FindControl(*this, kColourButton), static_cast<int32_t>(style_.colour));
  }
  if (Refreshes(flag, kFontBox)) {
    if (PanelControl* box = toolbar.FindControl(*this, kFontBox)) ShowFace(*box);
  }
  if (Refreshes(flag, kSizeBox)) {
    if (PanelControl* box = toolbar.FindControl(*this, kSizeBox)) ShowSize(*box);
  }
  if (Refreshes(flag, kAlignmentPopup)) ShowValue(toolbar.FindControl(*this, kAlignmentPopup), style_.alignment);
  if (Refreshes(flag, kBoldClicked)) ShowValue(toolbar.FindControl(*this, kBoldButton), style_.bold != 0);
  if (Refreshes(flag, kItalicClicked)) ShowValue(toolbar.FindControl(*this, kItalicButton), style_.italic != 0);
  // Offered only while the active view has something to run it.
  if (Refreshes(flag, kParagraphButton)) {
    if (PanelControl* button = toolbar.FindControl(*this, kParagraphButton)) {
      CTabloView* view = ActiveView();
      // The probe only asks whether the view would take the command; OnPanelCommand sends the same
      // id with kCommand to run it. Without an active view the button is disabled.
      button->SetEnabled(view != nullptr && view->OnCmdMsg(kParagraphButton, CommandCode::kProbe, nullptr));
    }
  }
}

// The tool's style takes the choice even without a view, so that the
// panel and the next new text agree.
void CTextTool::OnPanelCommand(uint32_t key) {
  PanelToolBar* toolbar = g_toolHost != nullptr ? g_toolHost->GetActiveToolBar(1) : nullptr;
  if (toolbar == nullptr || toolbar->FindControl(*this, kFontBox) == nullptr) return;  // no Text panel there
  // The controls must be read before the refresh at the end, which writes the style back into them
  // and would lose the new choice.
  const TextStyle read = ReadPanel(*toolbar);
  CTabloView* view = ActiveView();
  if (key == kParagraphButton) {
    if (view != nullptr) view->OnCmdMsg(kParagraphButton, CommandCode::kCommand, nullptr);
  } else if (const TextStyleMask mask = MaskOf(key); mask != 0) {
    // The style read holds every control's value, but the mask limits what is applied: a bold
    // click passes kStyleBold alone, so selected texts in different fonts keep their faces and
    // sizes.
    if (view != nullptr) view->ApplyTextStyle(read, mask);
    style_.CopyAttributes(read, mask);
  }
  // Comes last, when the style already holds the choice the panels are to show.
  UpdateAllPanels(static_cast<int32_t>(key));
}

TextStyle CTextTool::ReadPanel(PanelToolBar& toolbar) {
  // Starting from the tool's style keeps the present value of any attribute whose control is not
  // found.
  TextStyle read = style_;
  if (const PanelControl* box = toolbar.FindControl(*this, kFontBox)) ReadFace(*box, read);
  if (PanelControl* box = toolbar.FindControl(*this, kSizeBox)) read.size = ReadSize(*box);
  if (const PanelControl* button = toolbar.FindControl(*this, kColourButton)) {
    // The tool's own colour follows the button on every read, whichever control sent the command.
    colour_ = read.colour = static_cast<uint32_t>(button->Value());
  }
  if (const PanelControl* popup = toolbar.FindControl(*this, kAlignmentPopup)) {
    read.alignment = static_cast<uint8_t>(popup->Value());
  }
  if (const PanelControl* button = toolbar.FindControl(*this, kBoldButton)) read.bold = button->Value() != 0;
  if (const PanelControl* button = toolbar.FindControl(*this, kItalicButton)) read.italic = button->Value() != 0;
  return read;
}

// A typed name has no character set or pitch to go with it.
void CTextTool::ReadFace(const PanelControl& box, TextStyle& into) const {
  // The value indexes the same list the box was filled from, so it leads back to the entry's
  // packed character set and pitch.
  if (const ComboItem* item = ItemAt(FontBoxItems(), box.Value())) {
    into.charSet = static_cast<uint8_t>(item->data >> 8);
    into.pitchAndFamily = static_cast<uint8_t>(item->data & 0xFF);
    into.SetFaceName(item->text.c_str());
  } else {
    into.charSet = 0;
    into.pitchAndFamily = 0;
    into.SetFaceName(box.Text().c_str());
  }
}

// A typed size that is too long or not a positive number gives way to
// the previous size, which the box shows again.
int16_t CTextTool::ReadSize(PanelControl& box) const {
  if (const ComboItem* item = ItemAt(SizeBoxItems(), box.Value())) {
    return static_cast<int16_t>(item->data * kTwipsPerPoint);
  }
  const std::string typed = box.Text();
  int points = 0;
  // The digit limit also keeps the result in range: 999 * 20 = 19980 twips fits an int16_t. Empty
  // text, "0" and "-5" all fail here and fall back to the style's size.
  if (typed.size() <= kMaxSizeDigits && std::sscanf(typed.c_str(), "%d", &points) == 1 && points > 0) {
    return static_cast<int16_t>(points * kTwipsPerPoint);
  }
  box.SetText(std::to_string(style_.size / kTwipsPerPoint));
  return style_.size;
}

void CTextTool::ShowFace(PanelControl& box) const {
  // A busy box is left alone, and so is one whose text already names the face, whatever its case.
  if (box.IsBusy() || strcasecmp(box.Text().c_str(), style_.faceName) == 0) return;
  const int32_t item = FaceItem(style_.faceName);
  if (item >= 0) {
    // Choosing the entry rather than writing its name lets a later ReadFace recover the character
    // set and pitch.
    box.SetValue(item);
  } else {
    box.SetText(style_.faceName);
  }
}

void CTextTool::ShowSize(PanelControl& box) const {
  // Division drops part points, so 250 twips shows as 12. The comparison below is by text, which
  // also covers sizes that were typed.
  const int32_t points = style_.size / kTwipsPerPoint;
  const std::string shown = std::to_string(points);
  if (box.IsBusy() || box.Text() == shown) return;
  const int32_t item = SizeItem(points);
  if (item >= 0) {
    box.SetValue(item);
  } else {
    box.SetText(shown);
  }
}

}  // namespace penmoor
