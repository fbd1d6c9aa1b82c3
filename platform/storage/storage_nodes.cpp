/*
 * Reads a compound file's tree lazily through libgsf: a storage lists its children when ChildrenOf
 * is first called, a stream loads its bytes when BytesOf is. Once listed or bytes is set, later
 * calls answer from the node and no longer ask the source. Damage found on the way is thrown as
 * StorageError with kDamaged, and the node stays unlisted or unread.
 */
#include "platform/storage/storage_nodes.h"

#include <gsf/gsf-infile-msole.h>

#include <string>

#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// libgsf's OLE2 reader gives every child as a GsfInfile; a stream is the
// one that answers -1 children.
bool IsStorage(GsfInput* child) {
  return GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0;
}

ElementNode ReadChild(GsfInput* adopted, std::uint64_t source_file_size, const FileContext& file) {
  if (IsStorage(adopted)) {
    auto storage = std::make_shared<StorageNode>();
    storage->source = GsfRef<GsfInfile>(GSF_INFILE(adopted));
    ReadClassId(*storage);
    storage->source_file_size = source_file_size;
    return storage;
  }
  auto stream = std::make_shared<StreamNode>();
  // The node holds the child before the check below, so a throw drops both together.
  stream->source = GsfRef<GsfInput>(adopted);
  const gsf_off_t size = gsf_input_size(adopted);
  // Sizes are bounded here so that BytesOf can allocate without a check: in a file of 4096 bytes a
  // stream claiming 5000 is refused, one claiming 4096 passes.
  if (size < 0 || static_cast<std::uint64_t>(size) > source_file_size) {
    throw StorageError(file.path, "stream \"" + std::string(gsf_input_name(adopted)) +
                                      "\" claims more bytes than the file holds",
                       StorageError::Reason::kDamaged);
  }
  return stream;
}

}  // namespace

void ReadClassId(StorageNode& node) {
  if (GSF_IS_INFILE_MSOLE(node.source.get())) {
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(node.source.get()), node.class_id.data());
  }
}

std::map<std::string, ElementNode>& ChildrenOf(StorageNode& node, const FileContext& file) {
  if (node.listed) return node.children;
  if (node.source) {
    GsfInfile* infile = node.source.get();
    const int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
      const char* name = gsf_infile_name_by_index(infile, i);
      GsfInput* child = gsf_infile_child_by_index(infile, i);
      if (name == nullptr || child == nullptr) {
        if (child != nullptr) g_object_unref(child);
        throw StorageError(file.path, "damaged directory entry " + std::to_string(i), StorageError::Reason::kDamaged);
      }
      // Of two entries with one name the later wins. After a throw listed is still false, so the
      // next call reads the directory again and overwrites what was entered.
      node.children.insert_or_assign(name, ReadChild(child, node.source_file_size, file));
    }
  }
  node.listed = true;
  return node.children;
}

std::vector<std::uint8_t>& BytesOf(StreamNode& node, const FileContext& file) {
  if (node.bytes) return *node.bytes;
  // Filled aside and moved in only after the read succeeded; a failed read leaves node.bytes
  // unset, and the next call tries again.
  std::vector<std::uint8_t> bytes;
  if (node.source) {
    GsfInput* input = node.source.get();
    const gsf_off_t size = gsf_input_size(input);
    bytes.resize(static_cast<std::size_t>(size));
    // gsf_input_seek answers TRUE on failure; gsf_input_read null when the
    // sector chain ends before the stated length.
    if (size > 0 && (gsf_input_seek(input, 0, G_SEEK_SET) ||
                     gsf_input_read(input, bytes.size(), bytes.data()) == nullptr)) {
      throw StorageError(file.path,
                         "stream \"" + std::string(gsf_input_name(input)) + "\" is cut short",
                         StorageError::Reason::kDamaged);
    }
  }
  node.bytes = std::move(bytes);
  return *node.bytes;
}

std::uint64_t SizeOf(const StreamNode& node) {
  if (node.bytes) return node.bytes->size();
  if (node.source) return static_cast<std::uint64_t>(gsf_input_size(node.source.get()));
  return 0;
}

ElementNode CloneElement(const ElementNode& element) {
  if (const auto* stream = std::get_if<std::shared_ptr<StreamNode>>(&element)) {
    return std::make_shared<StreamNode>(**stream);
  }
  const auto& storage = std::get<std::shared_ptr<StorageNode>>(element);
  auto copy = std::make_shared<StorageNode>();
  copy->source = storage->source;
  copy->source_file_size = storage->source_file_size;
  copy->class_id = storage->class_id;
  // Children are cloned one by one, as copying the map would share their nodes. A storage not yet
  // listed needs none: the copy lists itself from the same source later.
  if (storage->listed) {
    for (const auto& [name, child] : storage->children) {
      copy->children.emplace(name, CloneElement(child));
    }
    copy->listed = true;
  }
  return copy;
}

}  // namespace penmoor
