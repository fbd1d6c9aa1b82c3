// Keys typed as the window system delivers them: through the window's
// shortcuts first, then to its focus widget.
#pragma once

#include <QEvent>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <Qt>

// Qt's own entry for synthetic key input (what its test library uses).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autoRepeat, ushort count);

namespace penmoor {

inline void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString(), bool autoRepeat = false) {
  qt_handleKeyEvent(window.window()->windowHandle(), QEvent::KeyPress, key, modifiers, text, autoRepeat, 1);
}

inline void ReleaseKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       const QString& text = QString(), bool autoRepeat = false) {
  qt_handleKeyEvent(window.window()->windowHandle(), QEvent::KeyRelease, key, modifiers, text, autoRepeat, 1);
}

// A press and its release.
inline void TypeKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString()) {
  PressKey(window, key, modifiers, text);
  ReleaseKey(window, key, modifiers, text);
}

}  // namespace penmoor
