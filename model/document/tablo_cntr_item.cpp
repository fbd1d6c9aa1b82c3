/*
 * Ties an embedded object's storage to the CPicOle that shows it. LoadedPicture reads the picture
 * from storage on first need and keeps it for both GetExtent and Draw, until ReloadPicture drops
 * it or SetPresentation replaces it. OnChange marks the shown object for repainting and then lets
 * UpdateExtent fit its rect to the picture, each as an unrecorded change of the owning page. Item
 * and CPicOle point at each other, and AttachPicOle and DetachPicOle keep the two pointers in
 * agreement.
 */
#include "model/document/tablo_cntr_item.h"

#include <algorithm>

#include "model/document/document_page.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "platform/embedding/embedded_picture.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

constexpr uint8_t kItemRecordVersion = 0;

std::shared_ptr<const EmbeddedPicture> ShownPicture(const Presentation& presentation) {
  std::optional<EmbeddedPicture> picture = EmbeddedPicture::From(presentation);
  // A presentation may have a size and still yield no picture; GetExtent then answers while Draw
  // paints nothing.
  if (!picture) return nullptr;
  return std::make_shared<const EmbeddedPicture>(*std::move(picture));
}

}  // namespace

CDocumentPage* g_flatArchivePage = nullptr;

// The old values are taken before the new ones are set, so scopes can nest.
FlatArchiveScope::FlatArchiveScope(Archive& archive, CDocumentPage* page)
    : archive_(archive), wasFlat_(archive.ForceFlat()), previousPage_(g_flatArchivePage) {
  archive.SetForceFlat(true);
  g_flatArchivePage = page;
}

FlatArchiveScope::~FlatArchiveScope() {
  g_flatArchivePage = previousPage_;
  archive_.SetForceFlat(wasFlat_);
}

const RuntimeClass CTabloCntrItem::kClass{"CTabloCntrItem", 0, CreateObject<CTabloCntrItem>,
                                          &ClientItem::kClass};

namespace {
const ClassRegistration registration(CTabloCntrItem::kClass);
}  // namespace

// The factor is 37154 / 65536, about 0.567 twips: an extent of 2540, which is one inch, comes to
// about 1440 twips.
Rect ItemRectFromExtent(const ItemExtent& extent, int32_t left, int32_t top) {
  return Rect{left, left + FixMul(extent.cx, kTwipsPerHimetric16, 16), top,
              top + FixMul(extent.cy, kTwipsPerHimetric16, 16)};
}

CTabloCntrItem::CTabloCntrItem(CTabloDoc& doc, CDocumentPage* owningPage) : page(owningPage) {
  storageNumber = doc.NextStorageNumber();
  itemNumber = static_cast<uint16_t>(doc.nextItemNumber++);
  doc.AddItem(this);
}

CTabloCntrItem::~CTabloCntrItem() { DetachPicOle(); }

void CTabloCntrItem::Serialize(Archive& archive) {
  ClientItem::Serialize(archive);
  if (archive.IsStoring()) {
    archive.WriteU8(kItemRecordVersion);
    if (g_flatArchivePage != nullptr) return;
    archive.WriteU16(itemNumber);
    archive.WriteObject(page);
    return;
  }
  archive.ReadU8();  // the version tells nothing yet
  // The stream has neither field in this mode, so reading must run in the same mode as the writing
  // did. The number stays 0 until CPicOle::ReadItemReference gives a new one.
  if (g_flatArchivePage != nullptr) {
    itemNumber = 0;
    page = g_flatArchivePage;
    return;
  }
  itemNumber = archive.ReadU16();
  page = static_cast<CDocumentPage*>(archive.ReadObject(&CDocumentPage::kClass));
}

// Both former partners are let go first, so neither keeps a pointer to an item or object that now
// belongs elsewhere.
void CTabloCntrItem::AttachPicOle(CPicOle& pic) {
  DetachPicOle();
  if (pic.item != nullptr) pic.item->DetachPicOle();
  picture = &pic;
  pic.item = this;
}

// Does nothing once the link is cut, so both destructors can call it in either order.
void CTabloCntrItem::DetachPicOle() {
  if (picture == nullptr) return;
  picture->item = nullptr;
  picture = nullptr;
}

ClassId CTabloCntrItem::GetClassId() {
  if (document == nullptr) return ClassId{};
  return ItemStorage().GetClassId();
}

const EmbeddedPicture* CTabloCntrItem::LoadedPicture() {
  if (!pictureRead_ && document != nullptr) {
    // Set before the read, so a picture that fails to load is not tried again at every draw.
    pictureRead_ = true;
    try {
      Storage storage = ItemStorage();
      if (storage.HasStream(kPresentationStreamName)) {
        Stream stream = storage.OpenStream(kPresentationStreamName, Access::kRead);
        std::vector<uint8_t> bytes(stream.Size());
        bytes.resize(stream.Read(bytes.data(), bytes.size()));
        presentation_ = ReadPresentation(bytes);
        if (presentation_) shown_ = ShownPicture(*presentation_);
      }
    } catch (const StorageError&) {
      // A damaged picture shows as an empty frame; the object is kept.
    }
  }
  return shown_.get();
}

std::optional<ItemExtent> CTabloCntrItem::GetExtent() {
  // Called for its side effect of filling presentation_.
  LoadedPicture();
  if (!presentation_ || presentation_->width <= 0 || presentation_->height <= 0) return std::nullopt;
  return ItemExtent{presentation_->width, presentation_->height};
}

// The storage is written before the members change, so if the write throws, the item goes on
// showing its old picture.
void CTabloCntrItem::SetPresentation(const Presentation& presentation) {
  Storage storage = ItemStorage();
  const std::vector<uint8_t> bytes = PresentationBytes(presentation);
  storage.CreateStream(kPresentationStreamName).Write(bytes.data(), bytes.size());
  presentation_ = presentation;
  shown_ = ShownPicture(presentation);
  pictureRead_ = true;
}

void CTabloCntrItem::ReloadPicture() {
  pictureRead_ = false;
  presentation_.reset();
  shown_.reset();
}

void CTabloCntrItem::Draw(DeviceContext& dc, const RECT& output) {
  if (const EmbeddedPicture* shown = LoadedPicture()) shown->Draw(dc, output);
}

bool CTabloCntrItem::UpdateExtent() {
  const std::optional<ItemExtent> extent = GetExtent();
  if (!extent) return false;
  // True without a resize: the size is known but there is no object to give it to. An item active
  // in place also returns true below with its rect unchanged.
  if (page == nullptr || page->root == nullptr || picture == nullptr) return true;
  const Rect& old = picture->rect;
  const bool empty = Rect::IsEmpty(old);
  // The top left corner stays where it was; an empty rect has none worth keeping and starts at 0,
  // 0.
  const Rect wanted = ItemRectFromExtent(*extent, empty ? 0 : old.xmin, empty ? 0 : old.ymin);
  if (wanted == old) return false;
  if (!IsInPlaceActive()) {
    page->BeginChange(kChangeUnrecorded);
    try {
      picture->SetRect(wanted);
    } catch (...) {
      page->AbortChange(std::current_exception());
    }
    page->EndChange();
  }
  return true;
}

void CTabloCntrItem::OnChange(ItemChange change) {
  if (change != ItemChange::kChanged || page == nullptr || page->root == nullptr || picture == nullptr) return;
  page->BeginChange(kChangeUnrecorded);
  try {
    picture->MarkChanged(MarkKind::kAboutToChange);
  } catch (...) {
    page->AbortChange(std::current_exception());
  }
  page->EndChange();
  // Runs after the first change has ended, since it opens one of its own. The repaint above
  // therefore happens even when the size is the same.
  UpdateExtent();
}

}  // namespace penmoor
