/*
 * Keeps a view fitted to its page through an event filter that is the view's child and removes
 * itself at the first press, wheel turn or key.
 */
#include "shell/app/program/lesson_fit.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include "editing/view/tablo_view.h"

namespace penmoor {
namespace {

class PageFitKeeper : public QObject {
 public:
  explicit PageFitKeeper(CTabloView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        // After the view has taken the new size.
        QTimer::singleShot(0, &view_, [view = &view_] { view->ShowWholePage(); });
        break;
      case QEvent::MouseButtonPress:
      case QEvent::Wheel:
      case QEvent::KeyPress:
        view_.removeEventFilter(this);
        // Deferred because this object's own eventFilter is still running: a plain delete would
        // leave the return below using a destroyed object.
        deleteLater();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  CTabloView& view_;
};

}  // namespace

void KeepPageFitted(CTabloView& view) {
  view.ShowWholePage();
  new PageFitKeeper(view);
}

}  // namespace penmoor
