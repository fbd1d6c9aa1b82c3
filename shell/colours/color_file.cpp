/*
 * Moves the colour list between g_colorList and its file through an Archive, with two small
 * adapters that present an ifstream and a ByteSink as the ByteStream the archive works on. A read
 * that fails or yields no list ends in the built-in colours, so g_colorList is set once
 * LoadColorList returns. Saving goes through ReplaceFile and turns exceptions into false.
 */
#include "shell/colours/color_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/settings/profile.h"
#include "platform/storage/file_replace.h"

namespace penmoor {
namespace {

class FileReadStream : public ByteStream {
 public:
  explicit FileReadStream(std::ifstream& in) : in_(in) {}
  std::size_t Read(void* data, std::size_t size) override {
    in_.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
    // At the end of the file this is a short count, possibly 0; the stream itself does not throw
    // by default.
    return static_cast<std::size_t>(in_.gcount());
  }
  void Write(const void*, std::size_t) override {
    throw FileException(FileException::Cause::kAccessDenied, kColorFileName);
  }

 private:
  std::ifstream& in_;
};

class SinkWriteStream : public ByteStream {
 public:
  explicit SinkWriteStream(ByteSink& sink) : sink_(sink) {}
  std::size_t Read(void*, std::size_t) override { return 0; }
  void Write(const void* data, std::size_t size) override {
    sink_.Write(static_cast<const uint8_t*>(data), size);
  }

 private:
  ByteSink& sink_;
};

// A failed read leaves the objects made so far with the archive: the
// list owns the entries it took, which are the ones read right after it;
// anything read after those is the entry whose record failed.
void DeleteUnowned(const Archive& ar) {
  const std::vector<PersistentObject*> objects = ar.LoadedObjects();
  if (objects.empty()) return;
  auto* list = static_cast<CColorList*>(objects.front());
  // The front object is the list, so its entries start at 1. With 5 objects and 3 entries owned,
  // only objects[4] is deleted here. The list goes last because its Count is needed first.
  for (std::size_t i = list->Count() + 1; i < objects.size(); ++i) delete objects[i];
  delete list;
}

std::unique_ptr<CColorList> DefaultList() {
  auto list = std::make_unique<CColorList>();
  AddDefaultColors(*list);
  return list;
}

}  // namespace

std::string ColorFilePath() {
  // The temporary Profile serves only to give the settings file's path.
  return (std::filesystem::path(Profile().FileName()).parent_path() / kColorFileName).string();
}

std::unique_ptr<CColorList> ReadColorList(ByteStream& stream) {
  Archive ar(stream, Archive::Mode::kLoad);
  try {
    return std::unique_ptr<CColorList>(static_cast<CColorList*>(ar.ReadObject(&CColorList::kClass)));
  } catch (const std::exception&) {
    DeleteUnowned(ar);
    return nullptr;
  }
}

void WriteColorList(CColorList& list, ByteStream& stream) {
  Archive ar(stream, Archive::Mode::kStore);
  ar.WriteObject(&list);
  ar.Close();
}

void LoadColorList(const std::string& path) {
  std::unique_ptr<CColorList> list;
  if (std::ifstream in(path, std::ios::binary); in) {
    FileReadStream stream(in);
    list = ReadColorList(stream);
  }
  if (list == nullptr) list = DefaultList();
  // A stored list may hold no colours; the palette needs at least one.
  AddDefaultColors(*list);
  // The old list is freed only when the new one is ready; release() then passes ownership to the
  // global pointer, which FreeColorList deletes.
  FreeColorList();
  g_colorList = list.release();
}

bool SaveColorList(const std::string& path, const SinkDecorator& decorate_sink) {
  if (g_colorList == nullptr) return false;
  try {
    std::error_code ignored;
    // With the error code argument a failure here does not throw, and an existing folder is no
    // error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    ReplaceFile(path, decorate_sink, [](ByteSink& sink) {
      SinkWriteStream stream(sink);
      WriteColorList(*g_colorList, stream);
      // Reached only after the whole list is written: an exception from WriteColorList skips it.
      sink.Finish();
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace penmoor
