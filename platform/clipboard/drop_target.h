// A window as a drop target: Qt's drag events reach the handler as data
// objects (only the formats it reads), held keys and window points, and
// the effect it answers goes back to the drag.
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "platform/clipboard/drop_effect.h"
#include "platform/clipboard/mime_bridge.h"

namespace penmoor {

// Keys held during a drag.
struct DragKeys {
  bool control = false;
  bool shift = false;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  // The formats worth fetching from a drag.
  virtual bool Wants(std::string_view format) const = 0;
  virtual DropEffect DragEnter(const DataObject& data, DragKeys keys, QPoint point) = 0;
  virtual DropEffect DragOver(const DataObject& data, DragKeys keys, QPoint point) = 0;
  virtual void DragLeave() = 0;
  // False when the data was not taken.
  virtual bool Drop(const DataObject& data, DropEffect effect, QPoint point) = 0;
};

// The window takes drops for its life; the handler lives as long.
void InstallDropTarget(QWidget& window, std::unique_ptr<DropHandler> handler);

}  // namespace penmoor
