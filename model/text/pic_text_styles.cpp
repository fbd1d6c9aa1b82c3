// The text's style table and restyling characters and paragraphs.
#include <new>

#include "model/text/pic_text.h"

namespace penmoor {

int32_t CPicText::FindOrAddStyle(const TextStyle& style) {
  int32_t freeSlot = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(styles.size()); ++i) {
    const bool inUse = (styles[i].styleFlags & kStyleInUse) != 0;
    if (inUse && styles[i].CompareMask(style) == kStyleAll) return i;
    if (!inUse && freeSlot < 0) freeSlot = i;
  }
  if (freeSlot < 0) {
    // A full table maps new styles to the first slot.
    if (static_cast<int32_t>(styles.size()) >= kMaxTextStyles) return 0;
    try {
      styles.emplace_back();
    } catch (const std::bad_alloc&) {
      return 0;
    }
    freeSlot = static_cast<int32_t>(styles.size()) - 1;
  }
  styles[freeSlot] = style;
  styles[freeSlot].styleFlags |= kStyleInUse;
  fonts_.Forget(freeSlot);
  return freeSlot;
}

void CPicText::MarkStylesInUse() {
  for (TextStyle& s : styles) s.styleFlags &= ~kStyleInUse;
  for (const TextChar& c : chars) styles[c.style].styleFlags |= kStyleInUse;
  if (pendingStyle >= 0) styles[pendingStyle].styleFlags |= kStyleInUse;
}

void CPicText::GetCharStyle(int32_t index, TextStyle& out) const { out = StyleOf(index); }

TextStyleMask CPicText::GetCurrentStyle(TextStyle& out, bool atSelection) const {
  if (atSelection && selStart == selEnd) {
    if (pendingStyle >= 0) {
      out = styles[pendingStyle];
    } else {
      // A caret takes the style of the character before it, except at the
      // start of a paragraph.
      const bool paragraphStart = selStart == 0 || chars[selStart - 1].code == kParagraphEnd;
      out = StyleOf(paragraphStart ? selStart : selStart - 1);
    }
    return kStyleAll;
  }
  const int32_t first = atSelection ? selStart : 0;
  const int32_t end = atSelection ? selEnd : CharCount();
  out = StyleOf(first);
  TextStyleMask shared = kStyleAll;
  int32_t seen = chars[first].style;
  for (int32_t i = first + 1; i < end && shared != 0; ++i) {
    if (chars[i].style == seen) continue;
    seen = chars[i].style;
    shared &= out.CompareMask(styles[seen]);
  }
  return shared;
}

void CPicText::ApplyStyleToRange(const TextStyle& style, TextStyleMask mask, int32_t first, int32_t end) {
  if ((mask & ~kStyleAddMode) == 0 || first >= end) return;
  // Styling up to the last paragraph mark styles the mark too.
  if (end == CharCount() - 1) end = CharCount();
  PrepareEdit(first, end, end - first);
  InvalidateRange(first, end);
  // In-use flags that are up to date keep the slots of these characters
  // from being reused while the runs are restyled one by one.
  MarkStylesInUse();
  for (int32_t i = first; i < end;) {
    const int16_t from = chars[i].style;
    TextStyle restyled = styles[from];
    restyled.CopyAttributes(style, mask);
    const auto to = static_cast<int16_t>(FindOrAddStyle(restyled));
    for (; i < end && chars[i].style == from; ++i) chars[i].style = to;
  }
  MarkStylesInUse();
}

int32_t CPicText::ApplyStyle(const TextStyle& style, TextStyleMask mask, bool toSelection) {
  if (!toSelection) {
    ApplyStyleToRange(style, mask, 0, CharCount());
    return -1;
  }
  if ((mask & kStyleParagraph) != 0) {
    ApplyStyleToRange(style, mask & kStyleParagraph, ParagraphStart(selStart), ParagraphEnd(selEnd));
  }
  if (selStart != selEnd) {
    ApplyStyleToRange(style, mask, selStart, selEnd);
    return -1;
  }
  if (IsBlank()) {
    ApplyStyleToRange(style, mask, 0, CharCount());
    return -1;
  }
  // A caret keeps the style for the next typed characters.
  TextStyle current;
  GetCurrentStyle(current, true);
  current.CopyAttributes(style, mask);
  RecordUndo(false);
  pendingStyle = FindOrAddStyle(current);
  return pendingStyle;
}

}  // namespace penmoor
