// The bits of the renderer's three flag bytes.
#pragma once

#include <cstdint>

namespace penmoor {

// CRenderer::flagsA: what is drawn.
struct RenderFlagsA {
  // Fills, styled lines and real images; clear, shapes are thin outlines.
  static constexpr uint8_t FullDrawing = 0x01;
  static constexpr uint8_t FramesOnly = 0x02;      // text objects draw their frame only
  static constexpr uint8_t OnlyChanged = 0x04;     // only what changed in the open edit
  static constexpr uint8_t BlackAndWhite = 0x08;   // fills black or white, lines black
  static constexpr uint8_t MetafileOutput = 0x10;  // a metafile or a container is the target
  static constexpr uint8_t Dimmed = 0x20;
  static constexpr uint8_t EditedText = 0x80;  // the edited text draws its box and frame
};

// CRenderer::flagsB: output and selection display.
struct RenderFlagsB {
  static constexpr uint8_t Printing = 0x01;       // stop between objects on a print abort
  static constexpr uint8_t OutlineText = 0x04;    // text may be drawn as glyph outlines
  static constexpr uint8_t ShowSelection = 0x08;  // the edited shape shows its selected parts
  static constexpr uint8_t AllSelected = 0x10;    // all of the current shape is selected
  static constexpr uint8_t GdiPaths = 0x20;       // the device may draw paths natively
  static constexpr uint8_t AdvancedMode = 0x40;   // the device takes world transforms
};

// CRenderer::flagsC: the object tree.
struct RenderFlagsC {
  static constexpr uint8_t SkipBackground = 0x01;  // shapes skip their background children
  static constexpr uint8_t MarkGroups = 0x08;      // each shape is bracketed by MarkGroup
};

}  // namespace penmoor
