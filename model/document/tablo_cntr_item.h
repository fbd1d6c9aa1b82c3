// CTabloCntrItem: an object of another kind (another drawing, a file,
// another program's object) embedded in a drawing. Beyond the framework's
// item record it stores
//
//   uint8 0   then, outside flat streams:   uint16 item number   the owning page (object)
//
// A flat stream (clipboard, drag data) has no item numbers and no pages:
// its items belong to g_flatArchivePage.
//
// The item shows the picture kept in its storage; its size is the
// picture's, in 0.01 mm, which becomes twips of its CPicOle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/geometry/rect.h"
#include "platform/embedding/presentation_stream.h"
#include "platform/framework/client_item.h"

namespace penmoor {

class Archive;
class CDocumentPage;
class CPicOle;
class CTabloDoc;
class DeviceContext;
class EmbeddedPicture;

// While a flat stream is read or written: the page embedded items attach
// to. Null otherwise.
extern CDocumentPage* g_flatArchivePage;

// A flat stream's reading or writing: g_flatArchivePage and the archive's
// flat mode are set for the scope and put back however it ends.
class FlatArchiveScope {
 public:
  FlatArchiveScope(Archive& archive, CDocumentPage* page);
  ~FlatArchiveScope();
  FlatArchiveScope(const FlatArchiveScope&) = delete;
  FlatArchiveScope& operator=(const FlatArchiveScope&) = delete;

 private:
  Archive& archive_;
  bool wasFlat_;
  CDocumentPage* previousPage_;
};

// Twips from 0.01 mm and back, as 16.16 factors.
inline constexpr int32_t kTwipsPerHimetric16 = 37154;
inline constexpr int32_t kHimetricPerTwip16 = 115598;

// An extent in 0.01 mm.
struct ItemExtent {
  int32_t cx;
  int32_t cy;
};

class CTabloCntrItem : public ClientItem {
 public:
  static const RuntimeClass kClass;
  // For reading; the reader gives number and page.
  CTabloCntrItem() = default;
  // A new item of the document, on the next storage and item numbers; the
  // document owns it.
  CTabloCntrItem(CTabloDoc& doc, CDocumentPage* owningPage);
  ~CTabloCntrItem() override;

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override;

  // The picture is repainted, at the server's new size.
  void OnChange(ItemChange change) override;

  // From the kept picture; nothing when it has none.
  std::optional<ItemExtent> GetExtent();
  // The picture takes the server's size (not undoable). False when there
  // is no size or it did not change.
  bool UpdateExtent();
  // The server wrote a new picture into the storage: read it again.
  void ReloadPicture();
  // Keeps a new picture in the storage and shows it from now on.
  void SetPresentation(const Presentation& presentation);
  // Draws the kept picture into output; nothing when there is none.
  void Draw(DeviceContext& dc, const RECT& output);
  ClassId GetClassId();
  // The pair's links; either side clears both when it goes.
  void AttachPicOle(CPicOle& pic);
  void DetachPicOle();

  // Links the item with the pictures that show it (0 in a flat stream).
  uint16_t itemNumber = 0;
  CPicOle* picture = nullptr;
  CDocumentPage* page = nullptr;

 private:
  const EmbeddedPicture* LoadedPicture();

  bool pictureRead_ = false;
  std::optional<Presentation> presentation_;
  std::shared_ptr<const EmbeddedPicture> shown_;
};

// From 0.01 mm to a rect at origin (twips).
Rect ItemRectFromExtent(const ItemExtent& extent, int32_t left, int32_t top);

}  // namespace penmoor
