/*
 * Edits an embedded drawing as a separate document and carries the result back to the container's
 * item. Open reads the item's storage into the document and hooks two callbacks to its server
 * item: one stores the drawing through Update, the other passes on whether it is shown. Close ends
 * the document first and drops the server item last.
 */
#include "shell/frames/embedded_session.h"

#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_srvr_item.h"
#include "platform/storage/storage_error.h"
#include "render/interchange/drawing_object_server.h"

namespace penmoor {
namespace {

std::string WorkFile(const QTemporaryDir& folder) { return folder.filePath("object.pmr").toStdString(); }

}  // namespace

EmbeddedSession::EmbeddedSession(CTabloCntrItem& item) : item_(item), doc_(std::make_unique<CTabloDoc>()) {}

EmbeddedSession::~EmbeddedSession() = default;

bool EmbeddedSession::Open() {
  if (!work_.isValid()) return false;
  try {
    Storage storage = item_.ItemStorage();
    // The callbacks are hooked up only after a successful read, so a failed Open leaves
    // serverItem_ null and Close then does nothing.
    if (!OpenEmbeddedDrawing(storage, *doc_, WorkFile(work_))) return false;
  } catch (const StorageError&) {
    return false;
  }
  serverItem_ = doc_->OnGetEmbeddedItem();
  serverItem_->Advise({[this] { Update(); },
                       [this](bool shown) {
                         item_.state = shown ? ClientItemState::kOpen : ClientItemState::kLoaded;
                         item_.OnChange(ItemChange::kChanged);
                       }});
  return true;
}

void EmbeddedSession::Close(CloseOption option) {
  // The server item has to outlive OnClose, because the last update reaches the container through
  // its callback.
  if (serverItem_ != nullptr) doc_->OnClose(option);
  serverItem_.reset();
}

void EmbeddedSession::Update() {
  try {
    Storage storage = item_.ItemStorage();
    if (!StoreEmbeddedDrawing(*doc_, storage, WorkFile(work_))) return;
  } catch (const StorageError&) {
    // The object keeps what it held before the edit.
    return;
  }
  item_.ReloadPicture();
  item_.OnChange(ItemChange::kChanged);
  if (item_.document != nullptr) item_.document->SetModifiedFlag(true);
}

}  // namespace penmoor
