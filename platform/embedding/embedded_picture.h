// EmbeddedPicture: an item's kept picture made ready to draw. A metafile
// picture draws the enhanced metafile its escapes carry, or else its own
// records converted; a DIB is stretched into place. Made once when the
// picture is read, so repaints do not parse the stream again.
#pragma once

#include <memory>
#include <optional>

#include "platform/embedding/presentation_stream.h"
#include "platform/gdi/device_context.h"
#include "platform/metafile/enh_metafile.h"
#include "render/raster/dib_image.h"

namespace penmoor {

class EmbeddedPicture {
 public:
  // Nothing when the data cannot be drawn.
  static std::optional<EmbeddedPicture> From(const Presentation& presentation);

  // The picture fills output (device units of dc).
  void Draw(DeviceContext& dc, const RECT& output) const;

 private:
  std::optional<EnhMetaFile> metafile_;
  std::shared_ptr<DibImage> image_;
};

}  // namespace penmoor
