// Data objects as Qt's MIME data and back. Only the formats a reader asks
// for are fetched, since another program's data arrives format by format.
#pragma once

#include <QMimeData>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/framework/data_object.h"

namespace penmoor {

inline constexpr char kUtf8TextFormat[] = "text/plain;charset=utf-8";

// Every format with its bytes; UTF-8 text is also offered as plain text.
std::unique_ptr<QMimeData> ToMimeData(const DataObject& data);

using FormatFilter = std::function<bool(std::string_view format)>;
// The offered formats the filter takes, in the order offered.
DataObject FromMimeData(const QMimeData& mime, const FormatFilter& wanted);

}  // namespace penmoor
