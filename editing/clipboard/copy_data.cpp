/*
 * Builds the data object for a copy or a drag. CopySelectionData takes the selected characters
 * while a text is edited and otherwise the selected children of the edited group; ObjectsData
 * takes a list handed to it. Both object paths first write the picture bytes, then let
 * AddPictureFormats derive the other formats from them.
 */
#include "editing/clipboard/copy_data.h"

#include <vector>

#include "editing/clipboard/picture_data.h"
#include "editing/clipboard/picture_renderings.h"
#include "editing/clipboard/text_data.h"
#include "editing/view/embedded_transfer.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"

namespace penmoor {

std::optional<DataObject> CopySelectionData(CTabloView& view, const Point* grab) {
  DataObject data;
  if (const auto* text = dynamic_cast<const CPicText*>(view.EditedText())) {
    // A bare caret gives nothing to copy; selected objects are not considered as long as a text is
    // edited.
    if (text->selStart == text->selEnd) return std::nullopt;
    AddTextFormats(*text, data);
    return data;
  }
  CDocumentPage* page = view.ShownPage();
  CPicShape* group = view.EditedShape();
  if (page == nullptr || group == nullptr) return std::nullopt;
  std::vector<uint8_t> picture;
  std::vector<CPicObj*> selected;
  const bool written = RunPageChange(*page, kChangeEdit, [&] {
    view.FloatSelectedParts();
    // Collected after the floating, because that step turns selected parts into objects, which a
    // list made earlier would miss.
    selected = SelectedChildren(*group);
    picture = WritePictureData(selected, false, view.TabloDoc(), page);
  });
  if (!written || selected.empty()) return std::nullopt;
  AddPictureFormats(picture, view.TabloDoc(), page, grab, data);
  if (const EmbeddedTransfer& embedded = GetEmbeddedTransfer(); embedded.addFormats) embedded.addFormats(view, data);
  return data;
}

DataObject ObjectsData(const ObjectDragRequest& request, const Point* grab) {
  DataObject data;
  if (request.view == nullptr || request.objects.empty()) return data;
  CTabloView& view = *request.view;
  const std::vector<uint8_t> picture =
      WritePictureData(request.objects, request.removeColor, view.TabloDoc(), view.ShownPage());
  AddPictureFormats(picture, view.TabloDoc(), view.ShownPage(), grab, data);
  return data;
}

}  // namespace penmoor
