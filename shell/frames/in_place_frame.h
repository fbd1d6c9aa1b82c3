// CInPlaceFrame: an embedded drawing edited where it lies. The frame is a
// child window over the object in the container's view, holding a
// drawing view of its own on a copy of the object's drawing, with a
// resize grip at its corner. While it is open the main window's toolbars
// stand back and the object is hatched in the container; Esc, the Cancel
// In Place command or a click into the container ends it, and the
// drawing goes back into the object with a new picture.
#pragma once

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "platform/framework/client_item.h"
#include "shell/app/settings_fields.h"

class QSizeGrip;

namespace penmoor {

class CTabloCntrItem;
class CTabloDoc;
class CTabloView;

// The framework's id of the resize bar.
inline constexpr uint32_t kResizeBarId = 0xE803;
// The container cannot shrink the drawing below a quarter inch.
inline constexpr int32_t kMinInPlaceTwips = 360;

class CInPlaceFrame : public QWidget, public InPlaceSite {
 public:
  // Opens the item's drawing in place in the view of the container that
  // shows its page; the frame open before is closed first. Null when the
  // item is shown by no view or its drawing cannot be read.
  static CInPlaceFrame* Activate(CTabloCntrItem& item);
  // The open frame, or null.
  static CInPlaceFrame* Current();

  ~CInPlaceFrame() override;

  CTabloView& View() { return *view_; }
  CTabloDoc& Drawing() { return *doc_; }
  QSizeGrip& ResizeBar() { return *grip_; }
  const OleToolbarSettings& BarSettings() const { return settings_; }

  // Puts the drawing back into the item and closes the frame.
  void Close();
  // The container gave the object a new size (its pixels): the drawing's
  // area keeps its top-left corner and takes the size, at least a
  // quarter inch each way.
  void OnSizeChild(const QSize& pixels);
  // The in-place Toolbars command: the choices go into the frame's
  // switches and the profile's "OLE Toolbar settings".
  void RunToolbarsCommand();
  // InPlaceSite: the object moved in the container.
  void SetItemRects() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CInPlaceFrame(CTabloView& container, CTabloCntrItem& item);
  bool Open();
  QRect ItemPosition() const;
  void ShowMainToolBars(bool show);

  CTabloView& container_;
  CTabloCntrItem& item_;
  OleToolbarSettings settings_;
  QTemporaryDir work_;
  std::unique_ptr<CTabloDoc> doc_;
  CTabloView* view_ = nullptr;
  QSizeGrip* grip_ = nullptr;
  bool closing_ = false;
};

}  // namespace penmoor
