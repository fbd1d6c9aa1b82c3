// Writes a whole storage tree as an OLE2 compound file into a sink:
// what the program wrote from memory, everything else copied from the
// file it was read from.
#pragma once

#include "platform/storage/byte_sink.h"
#include "platform/storage/storage_nodes.h"

namespace penmoor {

void WriteCompoundFile(StorageNode& root, const FileContext& file, ByteSink& sink);

}  // namespace penmoor
