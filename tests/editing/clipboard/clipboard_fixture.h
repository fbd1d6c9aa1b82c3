// The running editor with helpers for the clipboard: what it holds, data
// put on it as another program would, and the objects a paste added.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <set>
#include <string>
#include <vector>

#include "editing/clipboard/clipboard_commands.h"
#include "editing/clipboard/clipboard_formats.h"
#include "editing/commands/view_change.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/planar_map.h"
#include "platform/clipboard/mime_bridge.h"
#include "platform/clipboard/system_clipboard.h"
#include "platform/ui/command_ids.h"
#include "tests/editing/commands/editor_fixture.h"

namespace penmoor {

class ClipboardTest : public EditorCommandsTest {
 public:
  void SetUp() override {
    EditorCommandsTest::SetUp();
    QGuiApplication::clipboard()->clear();
  }

  // Every format the clipboard holds, with its bytes.
  static DataObject Held() { return ReadClipboard([](std::string_view) { return true; }); }
  static std::vector<std::string> HeldFormats() { return ClipboardFormats(); }

  std::vector<CPicObj*> Children() {
    std::vector<CPicObj*> children;
    for (CPicObj* child = Group().backmost; child != nullptr; child = child->front) children.push_back(child);
    return children;
  }
  std::vector<CPicObj*> SelectedObjects() {
    std::vector<CPicObj*> selected;
    for (CPicObj* child : Children()) {
      if (IsSelected(*child)) selected.push_back(child);
    }
    return selected;
  }
  // An inch square with a black line and a red fill, selected.
  CPicShape* AddFilledSquare() {
    CPicShape* square = ShapeWithStrokes({"720,720 720,2160 2160,2160 2160,720 720,720"});
    Change([&] {
      Group().InsertChild(square, InsertWhere::kFrontmost);
      square->SetSelected(true);
    });
    return square;
  }
  void DeleteAll() {
    Change([&] {
      while (Group().frontmost != nullptr) Group().frontmost->Delete();
    });
  }
  void SelectOnly(CPicObj* object) {
    Change([&] {
      View().SelectAll(false);
      object->SetSelected(true);
    });
  }
};

// Geometry size of an object, in twips.
inline Point SizeOf(const CPicObj& object) {
  const Rect r = BoundsOf(object);
  return {r.xmax - r.xmin, r.ymax - r.ymin};
}

// The colours of a shape's fills.
inline std::set<uint32_t> FillColours(const CPicShape& shape) {
  std::set<uint32_t> colours;
  IndexScan scan;
  StartIndexScan(scan, shape.map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    for (const HalfEdge& half : edge->half) {
      if (!HasStyle(half.fill)) continue;
      FillStyle f;
      GetFillStyle(shape.map, half.fill, f);
      colours.insert(f.colour);
    }
  }
  return colours;
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace penmoor
