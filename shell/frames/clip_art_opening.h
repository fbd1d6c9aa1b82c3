// Set while File > Open as Motifry runs: its file dialog hands the focus
// back through the clip-art window's view, which otherwise refuses it.
#pragma once

namespace penmoor {

bool OpeningAsClipArt();

// Sets the flag for its lifetime.
class OpeningAsClipArtScope {
 public:
  OpeningAsClipArtScope();
  ~OpeningAsClipArtScope();
  OpeningAsClipArtScope(const OpeningAsClipArtScope&) = delete;
  OpeningAsClipArtScope& operator=(const OpeningAsClipArtScope&) = delete;

 private:
  bool previous_;
};

}  // namespace penmoor
