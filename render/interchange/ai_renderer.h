// The back end that writes a drawing as Illustrator 88 art: paths with
// their paint, text objects and group brackets, in points with y upward
// (the caller's matrix turns the drawing's y-down twips the right way up).
// Lines end in CR LF.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "render/renderer/renderer.h"

namespace penmoor {

class CIllustratorRenderer : public CRenderer {
 public:
  explicit CIllustratorRenderer(std::FILE* stream);

  // Dashed lines go out whole, as Illustrator dashes them itself; other
  // styled lines arrive as solid pieces.
  void StrokeStyledPath(const Path& path, const LineStyle& line) override;
  void DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill) override;
  // Runs longer than one text object holds go as several, each at the x
  // of its first character (ai_renderer_text.cpp).
  bool DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                const TextStyle& style) override;
  void MarkGroup(bool begin) override;

  // The line with CR LF after it.
  void WriteLine(std::string_view line);
  void Write(std::string_view text);

 private:
  void WriteColor(uint32_t colour, bool fill);
  void WritePoint(const Point& drawing);
  // One text object of at most 149 characters (written escaped).
  void WriteTextObject(const Point& origin, const std::string& escaped, const std::string& fontLine,
                       const TextStyle& style);
};

}  // namespace penmoor
