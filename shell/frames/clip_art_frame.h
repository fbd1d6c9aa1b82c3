// A floating clip-art window as the frame that owns it sees it.
#pragma once

namespace penmoor {

class Document;

class ClipArtFrame {
 public:
  virtual Document* ActiveDocument() const = 0;
  virtual void DestroyWindow() = 0;

 protected:
  ~ClipArtFrame() = default;
};

}  // namespace penmoor
