// The colour file: the colour list stored as one archived object, read at
// start-up and written at exit. A file that is missing, unreadable or
// holds no colours gives the built-in colours; writing replaces the file
// only once the new one is complete.
#pragma once

#include <memory>
#include <string>

#include "platform/framework/byte_stream.h"
#include "platform/storage/byte_sink.h"
#include "shell/colours/color_list.h"

namespace penmoor {

inline constexpr char kColorFileName[] = "Tablo95.clr";

// The file beside the settings file.
std::string ColorFilePath();

// The list an archive on the stream holds; null when the stream holds no
// readable list.
std::unique_ptr<CColorList> ReadColorList(ByteStream& stream);
// Throws the framework's or the storage layer's exceptions.
void WriteColorList(CColorList& list, ByteStream& stream);

// Replaces g_colorList by the file's list, or by the built-in colours.
void LoadColorList(const std::string& path = ColorFilePath());
// Writes g_colorList; false when nothing was written, and the file at
// path is then as it was. decorate_sink lets tests put a fault in.
bool SaveColorList(const std::string& path = ColorFilePath(), const SinkDecorator& decorate_sink = {});

}  // namespace penmoor
