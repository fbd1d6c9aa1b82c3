// A renderer back end for pattern tests: every DrawPath is logged with
// its points already through the current matrix (device units), so that
// stamped dots, which arrive as one shape under changing matrices, show
// where they landed.
#pragma once

#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "render/renderer/renderer.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

struct LoggedPath {
  std::vector<Point> points;  // device units, controls included
  std::vector<bool> isControl;
  Point origin;  // where the path's (0, 0) landed
  bool filled;
  int16_t lineWidth;  // 0 for a fill
  uint8_t lineKind;
  uint32_t colour;  // the fill's, else the line's

  std::vector<Point> OnCurvePoints() const {
    std::vector<Point> on;
    for (size_t i = 0; i < points.size(); ++i) {
      if (!isControl[i]) on.push_back(points[i]);
    }
    return on;
  }
  std::string Text() const {
    std::string text;
    for (const Point& p : points) {
      text += (text.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
  }
};

class DeviceLogRenderer : public CRenderer {
 public:
  DeviceLogRenderer() : CRenderer(nullptr, nullptr) { flagsA = RenderFlagsA::FullDrawing; }

  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    LoggedPath logged{{},
                      {},
                      {currentMatrix.tx, currentMatrix.ty},
                      fill != nullptr,
                      line ? line->width : int16_t{0},
                      line ? line->kind : uint8_t{0},
                      fill ? fill->colour : line->colour};
    for (int i = 0; i < path.count; ++i) {
      Point p;
      Matrix::TransformPoint(currentMatrix, {path.entries[i].x, path.entries[i].y}, p);
      logged.points.push_back(p);
      logged.isControl.push_back(path.entries[i].isControl != 0);
    }
    log.push_back(logged);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const LoggedPath& p : log) texts.push_back(p.Text());
    return texts;
  }

  std::vector<LoggedPath> log;
};

}  // namespace penmoor
