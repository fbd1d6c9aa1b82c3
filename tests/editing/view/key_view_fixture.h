// The drawing view of a new four-inch drawing, focused in an active
// window, with ten stand-in tool objects that the view selects by tool
// number, and helpers that type keys and edit a text.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "editing/tools/option_panel.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/temporary_tools.h"
#include "editing/view/view_tools.h"
#include "model/text/pic_text.h"
#include "platform/framework/exceptions.h"
#include "tests/editing/view/edited_page_fixture.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/support/typed_keys.h"

namespace penmoor {

inline constexpr int32_t kToolCount = 10;
// The option panel of each tool number.
inline constexpr int32_t kToolPanels[kToolCount] = {kArrowPanel,  kPencilPanel,  kBrushPanel,     kEraserPanel,
                                                    kTextPanel,   kDropperPanel, kBrushPanel,     kPencilPanel,
                                                    kMagnifierPanel, kLassoPanel};

class KeyViewTest : public EditedPageTest, public ViewToolSource {
 protected:
  void SetUp() override {
    SetViewToolSource(this);
    for (int32_t n = 0; n < kToolCount; ++n) tools[n].AttachPanel(panels[n], kToolPanels[n]);
    EditedPageTest::SetUp();
    QApplication::setActiveWindow(&view);
    view.setFocus();
    ASSERT_TRUE(view.hasFocus());
  }
  void TearDown() override {
    ReleaseTemporaryTools();
    EditedPageTest::TearDown();
    SetViewToolSource(nullptr);
  }

  // ViewToolSource: the stand-ins, the Pencil current at first.
  CTool& CurrentTool() override { return *current; }
  CTool& StylusEraser() override { return tools[kToolEraser]; }
  CTool& ToolByNumber(int32_t toolNumber) override { return tools[toolNumber]; }
  void SelectTool(CTool& tool, int32_t panel, int32_t selectionCode) override {
    if (failSelect) throw MemoryException();
    current = &tool;
    currentPanel = panel;
    currentCode = selectionCode;
  }
  int32_t CurrentSelectionCode() override { return currentCode; }
  const TextStyle& TextToolStyle() override { return toolStyle; }
  void SetTextToolStyle(const TextStyle& style, TextStyleMask mask) override { toolStyle.CopyAttributes(style, mask); }
  void SuspendWait() override { ++suspends; }
  void ResumeWait() override { --suspends; }
  void ShowZoom(int32_t) override {}

  int32_t CurrentNumber() const { return static_cast<int32_t>(current - tools); }
  // As the user would choose it from the drawing toolbar.
  void ChooseTool(int32_t number) { SelectTool(tools[number], kToolPanels[number], ToolButtonIndex(number)); }

  void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
    TypeKey(view, key, modifiers, text);
  }
  // Each character as a key of its own.
  void TypeChars(const std::string& chars) {
    for (const char c : chars) Type(Qt::Key_A, Qt::NoModifier, QString(QChar(c)));
  }

  // Starts editing a new Courier text at (720, 720) holding chars, the
  // caret at its end.
  CPicText* EditText(const std::string& chars, int32_t width = 2880) {
    CPicText* text = MakeText(chars, StyleWith("Courier New", 240), width).release();
    Matrix::SetTranslation(720, 720, text->matrix);
    Change([&] { Group().InsertChild(text, InsertWhere::kFrontmost); });
    view.BeginTextEdit(text);
    EXPECT_EQ(view.EditedText(), text);
    text->SetSelection(text->CharCount() - 1, text->CharCount() - 1);
    return text;
  }
  static std::string Chars(const CPicText& text) {
    std::string out;
    text.GetText(out, false);
    return out;
  }

  CTool tools[kToolCount];
  OptionPanel panels[kToolCount];
  CTool* current = &tools[kToolPencil];
  int32_t currentPanel = kPencilPanel;
  int32_t currentCode = ToolButtonIndex(kToolPencil);
  bool failSelect = false;
  int suspends = 0;
  TextStyle toolStyle = StyleWith("Arial", 240);
};

}  // namespace penmoor
