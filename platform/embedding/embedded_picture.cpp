/*
 * Loads a stored presentation as either a bitmap or an enhanced metafile and draws it into a
 * rectangle. From sets one of image_ and metafile_ or returns nothing, and Draw relies on that.
 */
#include "platform/embedding/embedded_picture.h"

#include <span>
#include <utility>

#include "platform/embedding/emf_in_wmf.h"
#include "platform/metafile/device_context_playback.h"

namespace penmoor {

std::optional<EmbeddedPicture> EmbeddedPicture::From(const Presentation& presentation) {
  EmbeddedPicture picture;
  const MetaBytes data(presentation.data);
  if (presentation.format == kPresentationDib) {
    auto image = std::make_shared<DibImage>();
    if (!image->LoadFromDib(data.data(), data.size(), nullptr, 0)) return std::nullopt;
    picture.image_ = std::move(image);
    return picture;
  }
  // An enhanced metafile carried inside the data is preferred; conversion of the Windows metafile
  // follows when none is carried or its bytes do not load.
  if (std::optional<std::vector<uint8_t>> carried = EnhancedCarriedBy(data)) {
    picture.metafile_ = EnhMetaFile::FromBytes(std::move(*carried));
  }
  if (!picture.metafile_) {
    picture.metafile_ =
        ConvertWindowsMetaFile(data, MetaFilePicture{MM_ANISOTROPIC, presentation.width, presentation.height});
  }
  if (!picture.metafile_) return std::nullopt;
  return picture;
}

void EmbeddedPicture::Draw(DeviceContext& dc, const RECT& output) const {
  if (metafile_) {
    PlayEnhMetaFile(*metafile_, dc, output);
    return;
  }
  // Without a metafile, From has set image_, so it is not null here.
  const ScanImage view = image_->View();
  dc.StretchDIBits(output, RECT{0, 0, view.width, view.height}, view, RasterOp::SrcCopy);
}

}  // namespace penmoor
