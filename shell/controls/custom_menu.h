// CCustomMenu: the base of every popup palette. A palette opens under its
// owner button without taking the activation from the main window; once
// the owner hands it the input (InstallHooks), every key and mouse event
// of the editor goes to it first, and a press in another program closes
// it through the mouse filter.
//
// A subclass gives the palette its cells: its size (GetPopupSize), where
// a point falls (HitTest), the painting (OnPaint, over the background
// that OnEraseBackground draws), and what the arrows, Tab, Enter (Accept),
// Esc (Cancel) and the hooked mouse do. Points it receives are client
// points of the palette window. Accept and Cancel close the palette and
// tell the owner; a subclass that tells its owner more overrides
// OnShowWindow and calls the base there.
//
// An owner button opens the palette with SetOwner and PopUp(true), then
// calls InstallHooks when its button is released over it or the pointer
// is dragged from it into the palette (SetLeftDown(true) then, so the
// release over a cell picks it). Buttons that share one palette count
// themselves with AddRef and Release; the last Release destroys the
// window. An owner going away calls ForgetOwner first.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>

#include "platform/ui/input_hook.h"
#include "platform/ui/palette_window.h"
#include "shell/controls/popup_palette.h"

namespace penmoor {

// HitTest answers of the palettes.
inline constexpr int kHitCell = 1;
inline constexpr int kHitSeparator = 4;

class CCustomMenu : public PaletteWindowClient, public InputHook, public virtual PopupPalette {
 public:
  CCustomMenu() = default;
  virtual ~CCustomMenu();
  CCustomMenu(const CCustomMenu&) = delete;
  CCustomMenu& operator=(const CCustomMenu&) = delete;

  // Makes the (hidden) window at that screen rectangle; palettes are
  // children of the desktop. False when it exists already.
  bool Create(const QRect& rect) override;
  bool HasWindow() const override { return window_ != nullptr; }
  PaletteWindow* Window() const { return window_; }
  bool IsOpen() const override;
  QRect ScreenRect() const override;
  // Hides the palette first when it is open.
  void DestroyWindow();

  // The size the palette opens with; the base keeps the window's.
  virtual QSize GetPopupSize();
  // What lies at a client point; 0: nothing. The codes and the cell they
  // name in column and row are the subclass's.
  virtual int HitTest(const QPoint& point, int& column, int& row);
  virtual void OnArrowLeft() {}
  virtual void OnArrowRight() {}
  virtual void OnArrowUp() {}
  virtual void OnArrowDown() {}
  virtual void OnTabKey() {}
  // Closes the palette, then tells the owner (not accepted, notify).
  virtual void Cancel();
  // Closes the palette, then tells the owner (accepted, notify).
  virtual void Accept();
  virtual void OnHookLButtonDown(const QPoint&) {}
  virtual void OnHookLButtonUp(const QPoint&) {}
  // flags is always 0.
  virtual void OnHookMouseMove(uint32_t, const QPoint&) {}
  virtual void OnHookRButtonDown(const QPoint&) {}
  virtual void OnHookRButtonUp(const QPoint&) {}

  // Opens a hidden palette under its owner or closes an open one; open
  // false does nothing. Every way of closing goes through here.
  void PopUp(bool open) override;
  // Takes the editor's input; only for an open palette, once.
  void InstallHooks() override;
  void RemoveHooks();
  bool HooksInstalled() const { return hooked_; }
  // The left button went down in the palette (a drag from the owner).
  void SetLeftDown(bool down) override { leftDown_ = down; }

  void SetOwner(PopupOwner* owner) override { owner_ = owner; }
  PopupOwner* Owner() const { return owner_; }
  // That owner goes away: it is told nothing more, and a palette it has
  // open closes.
  void ForgetOwner(const PopupOwner& owner) override;
  void AddRef() override { ++users_; }
  void Release() override;
  int Users() const { return users_; }

 protected:
  // Called before the window shows or hides, whoever asked for it.
  void OnShowWindow(bool shown) override;
  virtual void OnEraseBackground(QPainter& painter);
  virtual void OnPaint(QPainter&) {}
  QRect ClientRect() const;
  bool LeftDown() const { return leftDown_; }
  bool RightDown() const { return rightDown_; }
  QPoint ScreenToClient(const QPoint& screen) const;
  // Repaints at once.
  void UpdateWindow();

 private:
  void OnPaintWindow(QPainter& painter) final;
  void OnHookKey(int qtKey, bool down) final;
  bool OnHookMouse(HookMouseMessage message, const QPoint& screenPoint) final;
  bool RouteOutside(HookMouseMessage message, const QPoint& screenPoint);
  void RouteInside(HookMouseMessage message, const QPoint& client);
  void Close(bool accepted);

  PaletteWindow* window_ = nullptr;  // deleted later: events may be on its way
  PopupOwner* owner_ = nullptr;
  bool hooked_ = false;
  bool leftDown_ = false;
  bool rightDown_ = false;
  int users_ = 0;
};

// The palette that is shown now; at most one.
extern CCustomMenu* g_openPalette;

}  // namespace penmoor
