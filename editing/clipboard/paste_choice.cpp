/*
 * Shows the user the forms in which the data can be pasted and carries out the one picked.
 * OfferedPasteForms filters a fixed table by what the data holds, PasteSpecial puts the result in
 * the dialog, and ReadKind reads the chosen kind inside one page change. The dialog answers with
 * an index into the filtered list, so choices and forms must keep the same order.
 */
#include "editing/clipboard/paste_choice.h"

#include "editing/clipboard/paste_readers.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/text/pic_text.h"

namespace penmoor {
namespace {

const std::vector<PasteForm>& AllForms() {
  static const std::vector<PasteForm> forms{
      {{"Penmoor Drawing", "Editable Penmoor drawing."}, {ClipKind::kPicture}},
      {{"Embedded Object", "an embedded object"}, {ClipKind::kEmbedded}},
      {{"Picture (Metafile)", "a picture"}, {ClipKind::kEnhMetafile, ClipKind::kWindowsMetafile}},
      {{"Device Independent Bitmap", "a device independent bitmap"}, {ClipKind::kBmp, ClipKind::kPng}},
      {{"Text (Native)", "formatted text"}, {ClipKind::kFormattedText}},
      {{"Text (ASCII)", "unformatted text"}, {ClipKind::kPlainText}},
  };
  return forms;
}

bool IsText(ClipKind kind) { return kind == ClipKind::kFormattedText || kind == ClipKind::kPlainText; }

}  // namespace

std::vector<PasteForm> OfferedPasteForms(const DataObject& data) {
  std::vector<PasteForm> offered;
  for (const PasteForm& form : AllForms()) {
    if (FirstOffered(data, form.kinds) != ClipKind::kOther) offered.push_back(form);
  }
  return offered;
}

bool PasteSpecial(CTabloView& view, const DataObject& data) {
  CDocumentPage* page = view.ShownPage();
  const std::vector<PasteForm> forms = OfferedPasteForms(data);
  if (page == nullptr || forms.empty()) return false;
  std::vector<PasteChoice> choices;
  for (const PasteForm& form : forms) choices.push_back(form.choice);
  const std::optional<size_t> chosen = AskPasteSpecial(choices, &view);
  if (!chosen || *chosen >= forms.size()) return false;
  // A form can stand for several kinds, so the offered one is looked up again: the bitmap form
  // gives kPng when the data has a PNG but no BMP.
  const ClipKind kind = FirstOffered(data, forms[*chosen].kinds);
  return RunPageChange(*page, kChangeEdit, [&] {
    // Text goes into the edited text; anything else ends its edit.
    const bool intoText = IsText(kind) && view.EditedText() != nullptr;
    if (!intoText) {
      // Both calls come before ReadKind, which selects what it adds; deselecting afterwards would
      // leave MoveSelectionIntoView without the pasted objects.
      view.BeginTextEdit(nullptr);
      view.SelectAll(false);
    }
    ReadKind(view, data, kind, nullptr);
    if (!intoText) view.MoveSelectionIntoView();
  });
}

}  // namespace penmoor
