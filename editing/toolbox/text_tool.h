// The Text tool: a click places a new text with auto width (the click is
// the left end of its first baseline), a drag makes one of the dragged
// width; in a text a click puts the caret and a drag selects, Shift
// extends and a double click works by words. The band around the edited
// text moves it and its width handle sizes it. Typing is the view's.
//
// The tool keeps the current text style, which new texts take and its
// option panel shows; the panel's choices go to the edited text, the
// selected texts and always to the tool's style.
#pragma once

#include <vector>

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"
#include "model/text/text_style.h"

namespace penmoor {

class CPicText;
class PanelControl;

// Added to a double click's flags: the press selects by words.
inline constexpr uint32_t kWordSelectFlag = 0x2000;

class CTextTool : public CTool {
 public:
  CTextTool() { style_.SetDefault(); }

  // Deactivation ends the active view's text edit.
  void Activate(bool on, bool notify, int32_t unused, int32_t panel, int32_t code) override;
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  int OnLButtonDblClk(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  // The controls' extent plus a margin.
  int LayoutPanel(PanelToolBar& toolbar, bool recreate) override;
  // The panel's values go, by the control, to the active view's text or
  // selected texts and to the tool's style; the other frames follow.
  void OnPanelCommand(uint32_t key) override;
  // Flag 0 refreshes every control, a control's key that control.
  void UpdatePanelControls(PanelToolBar& toolbar, int32_t flag) override;
  std::vector<PanelControlDesc> PanelControls() const override;
  // The panel's colour and the style's.
  uint32_t SetColor(uint32_t colour) override { return colour_ = style_.colour = colour; }
  uint32_t& GetColor(uint32_t& out) override { return out = colour_; }

  // The tool's style takes the attributes the mask names.
  void SetTextStyle(const TextStyle& style, TextStyleMask mask) { style_.CopyAttributes(style, mask); }
  const TextStyle& Style() const { return style_; }

 private:
  // The press in document twips; flags with kWordSelectFlag for a double
  // click.
  void Press(CTabloView& view, uint32_t flags, Point p);
  void TrackWidth(CTabloView& view, CPicText& text, uint32_t flags, Point p);
  void MoveText(CTabloView& view, CPicText& text, Point p);
  // False when no text is under p; otherwise the caret or selection is
  // placed there and follows the pointer until the release.
  bool PlaceCaretOrSelect(CTabloView& view, uint32_t flags, Point p);
  void CreateByClick(CTabloView& view, Point p);
  void CreateByDrag(CTabloView& view, Point p);
  // A new text in the tool's style as the edited group's frontmost child,
  // the left end of its first baseline at p; inside the open change.
  CPicText& AddText(CTabloView& view, Point p, bool autoWidth) const;

  // The panel read into a style: what every control shows.
  TextStyle ReadPanel(PanelToolBar& toolbar);
  void ReadFace(const PanelControl& box, TextStyle& into) const;
  int16_t ReadSize(PanelControl& box) const;
  void ShowFace(PanelControl& box) const;
  void ShowSize(PanelControl& box) const;

  uint32_t colour_ = kBlack;
  TextStyle style_;
};

// The font box's entries: the scalable families whose names a style can
// hold, read once; item data is the character set << 8 | pitch and family.
const std::vector<ComboItem>& FontBoxItems();

}  // namespace penmoor
