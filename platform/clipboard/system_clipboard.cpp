/*
 * Moves data objects to and from Qt's clipboard through the MIME bridge, treating a missing
 * clipboard or missing MIME data as empty.
 */
#include "platform/clipboard/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace penmoor {

void PutOnClipboard(const DataObject& data) {
  // The clipboard takes ownership of the MIME data, hence the release.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(ToMimeData(data).release());
}

DataObject ReadClipboard(const FormatFilter& wanted) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // This pointer still belongs to the clipboard and must not be deleted here.
  const QMimeData* mime = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  return mime != nullptr ? FromMimeData(*mime, wanted) : DataObject{};
}

std::vector<std::string> ClipboardFormats() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* mime = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  std::vector<std::string> names;
  if (mime == nullptr) return names;
  for (const QString& name : mime->formats()) names.push_back(name.toStdString());
  return names;
}

}  // namespace penmoor
