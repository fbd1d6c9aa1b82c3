// A renderer back end for tests that records, as short text lines, what
// reaches it: paths with their styles, regions, styled strokes, group
// marks; and a device that records shading, handles and its background
// mode.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/planar/planar_map.h"
#include "render/renderer/render_device.h"
#include "render/renderer/renderer.h"
#include "render/raster/scan_converter.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

inline std::string Hex(uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", colour);
  return text;
}

// "line W #COLOUR mode M" / "fill #COLOUR mode M"
inline std::string DescribeLine(const LineStyle& line) {
  return "line " + std::to_string(line.width) + " #" + Hex(line.colour) + " mode " +
         std::to_string(line.renderMode);
}
inline std::string DescribeFill(const FillStyle& fill) {
  return "fill #" + Hex(fill.colour) + " mode " + std::to_string(fill.renderMode);
}

class RecordingRenderer : public CRenderer {
 public:
  explicit RecordingRenderer(RenderDevice* device = nullptr) : CRenderer(device, nullptr) {
    flagsA = RenderFlagsA::FullDrawing;
  }

  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    std::string text = "path";
    if (fill) text += " " + DescribeFill(*fill);
    if (line) text += " " + DescribeLine(*line);
    calls.push_back(text);
    paths.push_back(Describe(path));
  }
  void StrokeStyledPath(const Path& path, const LineStyle& line) override {
    calls.push_back("styled " + DescribeLine(line) + " kind " + std::to_string(line.kind));
    paths.push_back(Describe(path));
  }
  void FillRegion(Loop* loop, const FillStyle& fill) override {
    regions.push_back(loop);
    if (scanConverter) regionPasses.push_back(scanConverter->passCounter);
    CRenderer::FillRegion(loop, fill);
  }
  void MarkGroup(bool begin) override { calls.push_back(begin ? "(" : ")"); }

  // The recorded calls that start with prefix.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return found;
  }

  std::vector<std::string> calls;
  std::vector<std::string> paths;  // the path of each "path" and "styled" call
  std::vector<Loop*> regions;      // every FillRegion, in order
  std::vector<int64_t> regionPasses;  // the converter's pass at each of them
};

class RecordingDevice : public RenderDevice {
 public:
  void ShadeRect(const RECT& device) override { shaded.push_back(device); }
  void DrawHandle(const HandleFigure& figure) override { handles.push_back(figure); }
  void SetOpaqueBackground() override { ++opaqueCalls; }

  std::vector<RECT> shaded;
  std::vector<HandleFigure> handles;
  int opaqueCalls = 0;
};

}  // namespace penmoor
