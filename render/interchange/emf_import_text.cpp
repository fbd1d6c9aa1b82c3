// Text records as text objects: the font as a text style, the reference
// point placed by the text alignment, an opaque background as a shape.
#include <QString>

#include "model/geometry/path.h"
#include "model/text/pic_text.h"
#include "platform/gdi/text_bytes.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

namespace {

// EMRTEXT fields from the start of the text record.
constexpr size_t kReferenceAt = 0;
constexpr size_t kCharsAt = 8;
constexpr size_t kStringAt = 12;
constexpr size_t kOptionsAt = 16;
constexpr size_t kClipAt = 20;
constexpr uint32_t kAnchorBits = TA_CENTER | TA_BASELINE;

// The record's characters as bytes of the font's character set.
std::string TextBytes(const EmfRecord& r, uint32_t offset, uint32_t chars, bool wide, uint8_t charSet) {
  if (!wide) return std::string(r.bytes.begin() + offset, r.bytes.begin() + offset + chars);
  std::u16string units;
  units.reserve(chars);
  for (uint32_t i = 0; i < chars; ++i) units.push_back(GetU16(r.bytes, offset + 2 * size_t{i}));
  return EncodeTextBytes(QString::fromUtf16(units.data(), qsizetype(units.size())), charSet);
}

}  // namespace

void AddText(EmfImportState& state, const EmfRecord& r, size_t at, bool wide) {
  if (!r.Holds(at, kEmrTextSize)) return;
  const uint32_t chars = GetU32(r.bytes, at + kCharsAt);
  const uint32_t stringAt = GetU32(r.bytes, at + kStringAt);
  const uint32_t options = GetU32(r.bytes, at + kOptionsAt);
  if (!r.Holds(stringAt, uint64_t{chars} * (wide ? 2 : 1))) return;
  state.UpdateMatrix();
  state.ReadFont();
  if (options & ETO_OPAQUE) {
    Rect clip;
    Rect::FromCoords(GetI32(r.bytes, at + kClipAt), GetI32(r.bytes, at + kClipAt + 4),
                     GetI32(r.bytes, at + kClipAt + 8), GetI32(r.bytes, at + kClipAt + 12), clip);
    Path background;
    MakeRectPath(background, clip);
    AddPathShape(state, background, PathShapeMode::kBackground);
  }
  // Glyph indexes name no characters; an empty run only paints its box.
  if (chars == 0 || (options & ETO_GLYPH_INDEX)) return;
  const std::string bytes = TextBytes(r, stringAt, chars, wide, state.text.charSet);
  if (bytes.empty()) return;

  Point reference{GetI32(r.bytes, at + kReferenceAt), GetI32(r.bytes, at + kReferenceAt + 4)};
  if (state.textAlign & TA_UPDATECP) reference = state.Player().State().current;
  Matrix::TransformPoint(state.current, reference, reference);

  PendingObject<CPicText> text(state.target);
  text->SetAutoWidth(true);
  text->ApplyStyle(state.text, kStyleAll, false);
  // The characters take the style the blank text now has at its caret.
  TextStyle caretStyle;
  text->GetCurrentStyle(caretStyle, true);
  const int32_t slot = text->FindOrAddStyle(caretStyle);
  if (!text->InsertBytes(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size()), slot)) return;
  if (state.escapement != 0) {
    Matrix rotation;
    Matrix::SetRotation(state.escapement, rotation);
    text->Transform(rotation);
  }
  text->MoveAnchorTo(reference, state.textAlign & kAnchorBits);
  text.Keep();
}

}  // namespace penmoor
