// A floating clip-art window as the frame that owns it sees it.
#pragma once

namespace penmoor {

class Document;

class ClipArtFrame {
 public:
  virtual Document* ActiveDocument() const = 0;
  virtual void DestroyWindow() = 0;
  // Above the other windows, without taking the activation.
  virtual void BringToTop() = 0;
  // Rolled up the window shows its caption only.
  virtual void RollUp(bool rollUp) = 0;
  virtual bool RolledUp() const = 0;

 protected:
  ~ClipArtFrame() = default;
};

}  // namespace penmoor
