// Text records as text objects: the font as a text style, the reference
// point placed by the text alignment, an opaque background as a shape.
#include "model/geometry/path.h"
#include "model/text/pic_text.h"
#include "platform/metafile/emf_records.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/emf_import_state.h"

namespace penmoor {

// The text alignment's bits are the anchor flags of MoveAnchorTo.
constexpr uint32_t kAnchorBits = TA_CENTER | TA_BASELINE;

void AddText(EmfImportState& state, const EmfRecord& r, size_t at, bool wide) {
  std::optional<EmrText> t = ReadEmrText(r, at, wide);
  if (!t) return;
  state.UpdateMatrix();
  state.ReadFont();
  if (t->options & ETO_OPAQUE) {
    Rect clip;
    Rect::FromCoords(t->clip.left, t->clip.top, t->clip.right, t->clip.bottom, clip);
    Path background;
    MakeRectPath(background, clip);
    AddPathShape(state, background, PathShapeMode::kBackground);
  }
  // Glyph indexes name no characters; an empty run only paints its box.
  if (t->chars == 0 || (t->options & ETO_GLYPH_INDEX)) return;
  const std::string bytes = EmrTextBytes(r, *t, wide, state.text.charSet);
  if (bytes.empty()) return;

  Point reference = t->reference;
  if (state.textAlign & TA_UPDATECP) reference = state.Player().State().current;
  if (!state.ToTwips(reference, reference)) return;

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
