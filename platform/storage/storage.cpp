/*
 * Implements handles to the storages of a file. A Storage shares its node and the FileContext with
 * other handles, so a change made through one is seen through the others. Lookups go through
 * ChildrenOf, and calls that change something first pass RequireWritable and then alter only the
 * tree in memory, which a later commit writes out. A missing element or one of the wrong kind
 * throws StorageError when opened.
 */
#include "platform/storage/storage.h"

#include <type_traits>
#include <utility>

#include "platform/storage/storage_error.h"
#include "platform/storage/storage_nodes.h"

namespace penmoor {

bool IsValidElementName(const std::string& name) {
  // size counts bytes, so a letter that takes two bytes in UTF-8 counts twice.
  return !name.empty() && name.size() <= kMaxElementNameLength &&
         name.find_first_of("/\\:!") == std::string::npos;
}

namespace {

void CheckName(const FileContext& file, const std::string& name) {
  if (!IsValidElementName(name)) {
    throw StorageError(file.path, "invalid element name \"" + name + "\"");
  }
}

// Node selects the kind wanted, so a stream opened as a storage gets a different error from a
// missing name. The returned pointer shares ownership, and the node outlives its removal from the
// tree.
template <typename Node>
std::shared_ptr<Node> Find(StorageNode& node, const FileContext& file, const std::string& name) {
  auto& children = ChildrenOf(node, file);
  auto found = children.find(name);
  if (found == children.end()) throw StorageError(file.path, "no element \"" + name + "\"");
  auto* child = std::get_if<std::shared_ptr<Node>>(&found->second);
  if (child == nullptr) {
    throw StorageError(file.path, "\"" + name + "\" is not a " +
                                      (std::is_same_v<Node, StreamNode> ? "stream" : "storage"));
  }
  return *child;
}

}  // namespace

Storage::Storage(std::shared_ptr<StorageNode> node, std::shared_ptr<FileContext> file)
    : node_(std::move(node)), file_(std::move(file)) {}

Stream Storage::CreateStream(const std::string& name) {
  RequireWritable();
  CheckName(*file_, name);
  auto stream = std::make_shared<StreamNode>();
  // Present but empty bytes make this a stream of length zero that has no source to read.
  stream->bytes.emplace();
  // Replaces a stream or storage of the same name. Handles to the old one still work on their
  // node, but it is no longer in the tree and will not be saved.
  ChildrenOf(*node_, *file_).insert_or_assign(name, stream);
  return Stream(stream, file_, true);
}

Storage Storage::CreateStorage(const std::string& name) {
  RequireWritable();
  CheckName(*file_, name);
  auto storage = std::make_shared<StorageNode>();
  // Nothing on disk stands behind a new storage, so there are no children to list.
  storage->listed = true;
  ChildrenOf(*node_, *file_).insert_or_assign(name, storage);
  return Storage(storage, file_);
}

// Only write access needs a writable file; the handle is told which access it was opened with.
Stream Storage::OpenStream(const std::string& name, Access access) {
  if (access == Access::kReadWrite) RequireWritable();
  return Stream(Find<StreamNode>(*node_, *file_, name), file_, access == Access::kReadWrite);
}

Storage Storage::OpenStorage(const std::string& name) {
  return Storage(Find<StorageNode>(*node_, *file_, name), file_);
}

void Storage::DestroyElement(const std::string& name) {
  RequireWritable();
  // Removing a storage takes everything below it out of the tree as well.
  if (ChildrenOf(*node_, *file_).erase(name) == 0) {
    throw StorageError(file_->path, "no element \"" + name + "\"");
  }
}

std::vector<StorageElement> Storage::List() {
  std::vector<StorageElement> elements;
  for (const auto& [name, child] : ChildrenOf(*node_, *file_)) {
    elements.push_back({name, std::holds_alternative<std::shared_ptr<StorageNode>>(child)});
  }
  return elements;
}

bool Storage::HasElement(const std::string& name) {
  return ChildrenOf(*node_, *file_).contains(name);
}

bool Storage::HasStream(const std::string& name) {
  auto& children = ChildrenOf(*node_, *file_);
  const auto found = children.find(name);
  // A storage of that name gives false, where HasElement would give true.
  return found != children.end() && std::holds_alternative<std::shared_ptr<StreamNode>>(found->second);
}

void Storage::CopyElementFrom(Storage& source, const std::string& name) {
  RequireWritable();
  auto& from = ChildrenOf(*source.node_, *source.file_);
  auto found = from.find(name);
  // The error names the source's file, because the element is missing there and not here.
  if (found == from.end()) throw StorageError(source.file_->path, "no element \"" + name + "\"");
  ChildrenOf(*node_, *file_).insert_or_assign(name, CloneElement(found->second));
}

// source must be a different storage, because the children here are cleared before those of source
// are read.
void Storage::ReplaceContentsWith(Storage& source) {
  RequireWritable();
  auto& children = ChildrenOf(*node_, *file_);
  children.clear();
  for (const auto& [name, child] : ChildrenOf(*source.node_, *source.file_)) {
    children.emplace(name, CloneElement(child));
  }
  // The class id is kept outside the children, so it has to be carried over separately.
  node_->class_id = source.node_->class_id;
}

ClassId Storage::GetClassId() const { return node_->class_id; }

void Storage::SetClassId(const ClassId& id) {
  RequireWritable();
  node_->class_id = id;
}

// The flag is read from the shared context on each call, so a CommitAs also makes handles given
// out earlier writable.
void Storage::RequireWritable() const {
  if (file_->read_only) throw StorageError(file_->path, "opened for reading only");
}

}  // namespace penmoor
