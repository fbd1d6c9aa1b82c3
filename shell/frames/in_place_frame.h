// CInPlaceFrame: an embedded drawing edited where it lies. The frame is a
// child window over the object in the container's view, holding a
// drawing view of its own on the object's drawing, with a resize grip at
// its corner. While it is open its own toolbars take the place of the
// main window's, the menu bar shows the container's menus beside the
// drawing's, the tools' option panels follow in its drawing toolbar, and
// the object is hatched in the container; Esc, the Cancel In Place
// command or a click into the container ends it, and the drawing goes
// back into the object with a new picture.
#pragma once

#include <QWidget>
#include <memory>

#include "editing/tools/tool_host.h"
#include "platform/framework/client_item.h"
#include "shell/app/settings_fields.h"
#include "shell/frames/embedded_session.h"
#include "shell/frames/view_window_commands.h"

class QSizeGrip;

namespace penmoor {

class CTabloCntrItem;
class CTabloView;
class CurrentTool;
class Document;
class InPlaceBars;
class MdiFrame;

// The framework's id of the resize bar.
inline constexpr uint32_t kResizeBarId = 0xE803;
// The container cannot shrink the drawing below a quarter inch.
inline constexpr int32_t kMinInPlaceTwips = 360;

class CInPlaceFrame : public QWidget, public InPlaceSite, public ViewWindowCommands, public ToolFrame {
 public:
  // Opens the item's drawing in place in the view of the container that
  // shows its page; the frame open before is closed first. Null when the
  // item is shown by no view or its drawing cannot be read.
  static CInPlaceFrame* Activate(CTabloCntrItem& item, CurrentTool& current);
  // The open frame, or null.
  static CInPlaceFrame* Current();

  ~CInPlaceFrame() override;

  CTabloView& View() { return *view_; }
  CTabloDoc& Drawing() { return session_.Drawing(); }
  QSizeGrip& ResizeBar() { return *grip_; }
  InPlaceBars& Bars() { return *bars_; }
  const OleToolbarSettings& BarSettings() const { return settings_; }

  // Puts the drawing back into the item and closes the frame.
  void Close();
  // Closes the open frame when its object belongs to document: what was
  // drawn in place is in the document before anything asks to save it.
  static void CloseIn(const Document& document);
  // The container gave the object a new size (its pixels): the drawing's
  // area keeps its top-left corner and takes the size, at least a
  // quarter inch each way.
  void OnSizeChild(const QSize& pixels);
  // The in-place Toolbars command: the choices go into the frame's
  // switches, its bars and the profile's "OLE Toolbar settings".
  void RunToolbarsCommand();
  // InPlaceSite: the object moved in the container.
  void SetItemRects() override;

  // ToolFrame.
  bool IsVisible() const override { return isVisible(); }
  bool IsInPlace() const override { return true; }
  void ShowPanel(int32_t panel) override;
  PanelToolBar* DrawingToolBar() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CInPlaceFrame(CTabloView& container, MdiFrame& containerFrame, CTabloCntrItem& item, CurrentTool& current);
  bool Open();
  // The bars in the container's frame window, the main window's put away.
  void OnCreateControlBars();
  // The frame comes up: the tool's panel is shown in its drawing bar.
  void OnActivate();
  void MergeMenus();
  // The bars, menus and tools' frame back as they were before.
  void TakeDownInterface();
  QRect ItemPosition() const;
  void ShowMainToolBars(bool show);

  CTabloView& container_;
  MdiFrame& containerFrame_;
  CTabloCntrItem& item_;
  CurrentTool& current_;
  OleToolbarSettings settings_;
  EmbeddedSession session_;
  std::unique_ptr<InPlaceBars> bars_;
  CTabloView* view_ = nullptr;
  QSizeGrip* grip_ = nullptr;
  bool closing_ = false;
};

}  // namespace penmoor
