/*
 * Copies data between the program's data objects and Qt's MIME data, format by format and byte for
 * byte.
 */
#include "platform/clipboard/mime_bridge.h"

#include <QByteArray>
#include <QString>

namespace penmoor {

std::unique_ptr<QMimeData> ToMimeData(const DataObject& data) {
  auto mime = std::make_unique<QMimeData>();
  for (const std::string& format : data.Formats()) {
    const std::vector<uint8_t>& bytes = *data.Get(format);
    const QByteArray array(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // setText adds the plain text entry; setData below still stores the original bytes under their
    // full name.
    if (format == kUtf8TextFormat) mime->setText(QString::fromUtf8(array));
    mime->setData(QString::fromStdString(format), array);
  }
  return mime;
}

DataObject FromMimeData(const QMimeData& mime, const FormatFilter& wanted) {
  DataObject data;
  for (const QString& name : mime.formats()) {
    const std::string format = name.toStdString();
    // The filter is asked before the bytes are fetched, and a name offered twice keeps its first
    // data.
    if (!wanted(format) || data.Has(format)) continue;
    const QByteArray array = mime.data(name);
    data.Set(format, std::vector<uint8_t>(array.begin(), array.end()));
  }
  return data;
}

}  // namespace penmoor
