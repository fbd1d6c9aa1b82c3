/*
 * Creates an embedded object and makes it the view's only selection. InsertObjectFromFile opens
 * one page change, embeds the file in it and hands the result to PlaceNewObject, which relies on
 * that change being open.
 */
#include "editing/view/embedded_object_place.h"

#include "editing/view/tablo_view.h"
#include "model/document/embed_object.h"
#include "model/document/page_edit.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {

void PlaceNewObject(CTabloView& view, CPicOle& pic, const Point* where) {
  view.SelectAll(false);
  view.EditedGroup()->InsertChild(&pic, InsertWhere::kFrontmost);
  pic.SetSelected(true);
  if (where == nullptr) {
    // This works on the selection, so the object must already be selected and the others
    // deselected.
    view.MoveSelectionIntoView();
    return;
  }
  Rect bounds;
  Rect::SetEmpty(bounds);
  pic.GetBounds(bounds, true);
  Matrix move;
  // Shifts the centre of the bounds onto where: bounds from 100 to 300 in x and a where of 500
  // give a move of 300.
  Matrix::SetTranslation(where->x - (bounds.xmin + bounds.xmax) / 2, where->y - (bounds.ymin + bounds.ymax) / 2, move);
  pic.Transform(move);
}

bool InsertObjectFromFile(CTabloView& view, ObjectServer& server, const std::string& path, const Point* where) {
  CDocumentPage* page = view.ShownPage();
  CTabloDoc* doc = view.TabloDoc();
  // Without a page, document or edited group no change is opened, and the caller gets false with
  // no message.
  if (page == nullptr || doc == nullptr || view.EditedGroup() == nullptr) return false;
  bool made = false;
  RunPageChange(*page, kChangeEdit, [&] {
    CPicOle* pic = EmbedFile(*doc, *page, server, path);
    if (pic == nullptr) return;
    PlaceNewObject(view, *pic, where);
    made = true;
  });
  if (!made) ShowMessageText(kObjectNotCreatedText, MessageBoxIcon::kExclamation);
  return made;
}

}  // namespace penmoor
