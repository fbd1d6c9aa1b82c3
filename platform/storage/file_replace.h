// Replaces the file at path with what write puts into a sink: the bytes go
// to a temporary file in the same folder, flushed, then renamed over path.
// On any failure the temporary file is removed and path is untouched.
#pragma once

#include <functional>
#include <string>

#include "platform/storage/byte_sink.h"

namespace penmoor {

void ReplaceFile(const std::string& path, const SinkDecorator& decorate_sink,
                 const std::function<void(ByteSink&)>& write);

}  // namespace penmoor
