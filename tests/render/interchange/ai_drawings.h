// Drawings for the Illustrator tests: a sample with groups, curves, a
// dashed line and text; the export of a group as text; and renders
// through the screen renderer to compare what two drawings look like.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "render/interchange/ai_export.h"
#include "render/interchange/bitmap_export.h"
#include "tests/render/interchange/square_drawings.h"

namespace penmoor {

inline std::string Exported(const CPicObj& group) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  EXPECT_EQ(ExportIllustratorFile(stream, group), 0);
  std::fclose(stream);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Red and blue squares; beside them a group of a dashed green curve and
// a bold 24-point text.
inline CPicShape* SampleDrawing() {
  CPicShape* root = new CPicShape();
  root->InsertChild(RedAndBlueSquares(), InsertWhere::kFrontmost);
  auto* group = new CPicShape();
  root->InsertChild(group, InsertWhere::kFrontmost);
  auto* curve = new CPicShape();
  LineStyle dashed{};
  dashed.kind = kLineDashed;
  dashed.colour = 0xFF00A000;
  dashed.width = 60;
  dashed.params[0] = 200;
  dashed.params[1] = 100;
  const uint16_t line = FindOrAddLineStyle(curve->map, dashed);
  EXPECT_EQ(AddStroke(curve->map, "1440,3600 c 2880,2600 4320,3600 c 5000,4400 5760,3600", {line, 0, 0}), 0);
  CommitEdit(curve->map);
  group->InsertChild(curve, InsertWhere::kFrontmost);
  auto* text = new CPicText();
  group->InsertChild(text, InsertWhere::kFrontmost);
  TextStyle style;
  style.SetDefault();
  style.SetFaceName("Liberation Sans");
  style.bold = 1;
  style.size = 480;
  style.colour = 0xFF800000;
  text->ApplyStyle(style, kStyleAll, false);
  text->InsertString("Penmoor 88");
  Matrix place;
  Matrix::SetTranslation(1440, 4400, place);
  text->Transform(place);
  return root;
}

// The group as the screen renderer draws it, 24-bit at 72 dots per inch.
inline ExportImage Rendered(const CPicObj& group) {
  ExportImage image;
  EXPECT_EQ(RenderBitmapExport(group, {kExportColor24, "72", 0}, {96, 96}, image), ExportResult::kWritten);
  return image;
}

inline bool SameColour(const ExportImage& a, int ax, int ay, const ExportImage& b, int bx, int by) {
  for (int c = 0; c < 3; ++c) {
    const int pa = a.pixels[size_t(ay) * a.stride + size_t(ax) * 3 + c];
    const int pb = b.pixels[size_t(by) * b.stride + size_t(bx) * 3 + c];
    if (std::abs(pa - pb) > 64) return false;
  }
  return true;
}

// Pixels of a without a pixel of about its colour in b within one pixel:
// edges that fall on pixel boundaries may land either side of them.
inline int UnmatchedPixels(const ExportImage& a, const ExportImage& b) {
  int unmatched = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int bx = x + dx, by = y + dy;
          found = bx >= 0 && by >= 0 && bx < b.width && by < b.height && SameColour(a, x, y, b, bx, by);
        }
      unmatched += !found;
    }
  return unmatched;
}

// Pixels of two renders of one size that either lacks near the other.
inline int DifferentPixels(const ExportImage& a, const ExportImage& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  return UnmatchedPixels(a, b) + UnmatchedPixels(b, a);
}

// The render as a binary PPM file, for people to look at.
inline void SavePpm(const ExportImage& image, const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  std::fprintf(out, "P6\n%d %d\n255\n", image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[size_t(y) * image.stride + size_t(x) * 3];
      const uint8_t rgb[3] = {p[2], p[1], p[0]};
      std::fwrite(rgb, 1, 3, out);
    }
  std::fclose(out);
}

}  // namespace penmoor
