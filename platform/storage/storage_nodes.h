// The in-memory tree behind Storage and Stream handles. A node either
// still refers to its element in the file it was read from (source) or
// holds what the program wrote (the overlay); commit writes the overlay and
// copies the rest from the sources.
#pragma once

#include <gsf/gsf-infile.h>
#include <gsf/gsf-input.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/gsf_ref.h"
#include "platform/storage/storage.h"

namespace penmoor {

// What every handle of one compound file shares: the name used in errors
// (it changes with Save As) and whether writing is allowed.
struct FileContext {
  std::string path;
  bool read_only = false;
};

struct StreamNode {
  GsfRef<GsfInput> source;
  // Set once the stream has been read or written; from then on the bytes
  // here are the stream's content.
  std::optional<std::vector<std::uint8_t>> bytes;
};

struct StorageNode;
using ElementNode = std::variant<std::shared_ptr<StreamNode>, std::shared_ptr<StorageNode>>;

struct StorageNode {
  GsfRef<GsfInfile> source;
  // Read with the directory; kept and written back unchanged.
  ClassId class_id{};
  // No stream can be longer than the file it lies in; a damaged directory
  // claiming more is rejected before anything is allocated.
  std::uint64_t source_file_size = 0;
  // Children are read from the source on first use.
  bool listed = false;
  std::map<std::string, ElementNode> children;
};

// The class id of a storage read from a file, from its directory entry.
void ReadClassId(StorageNode& node);

// The children of node, read from its source the first time.
std::map<std::string, ElementNode>& ChildrenOf(StorageNode& node, const FileContext& file);

// The stream's content, read whole from its source the first time.
std::vector<std::uint8_t>& BytesOf(StreamNode& node, const FileContext& file);

// The stream's length without reading it.
std::uint64_t SizeOf(const StreamNode& node);

// An independent copy: later writes to either side leave the other as it
// was. Unread content still refers to the same source.
ElementNode CloneElement(const ElementNode& element);

}  // namespace penmoor
