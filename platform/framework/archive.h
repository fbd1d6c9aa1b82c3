// The framework's archive: a storing or loading pass over a ByteStream
// through a 512-byte buffer, little-endian values (the ByteArchive
// helpers), and persistent objects written with their class:
//
//   tag 0                null object
//   tag 0xFFFF           an object of a class new to this archive: uint16
//                        schema, uint16 name length, the name (no
//                        terminator), then the object's record
//   tag 0x8000 | n       an object of the class with index n, then its record
//   tag n (1..0x7FFE)    the object with index n, already in this archive
//
// Classes and objects take their indices from one counter, in order of
// first appearance; it starts at 1 and the archive fails with bad index
// rather than hand out an index past 0x7FFE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/geometry/byte_archive.h"
#include "platform/framework/byte_stream.h"
#include "platform/framework/persistent_object.h"
#include "platform/framework/runtime_class.h"

namespace penmoor {

class Document;

// The buffer every document archive works on; the stream sees writes and
// reads of this size, whatever the records' own sizes.
inline constexpr std::size_t kArchiveBufferSize = 512;

inline constexpr uint16_t kNullObjectTag = 0;
inline constexpr uint16_t kNewClassTag = 0xFFFF;
inline constexpr uint16_t kClassTagFlag = 0x8000;
// The highest index a tag can carry: 0x7FFF with the class flag would be
// the new-class tag.
inline constexpr uint16_t kMaxArchiveIndex = 0x7FFE;

class Archive : public ByteArchive {
 public:
  enum class Mode { kStore, kLoad };

  Archive(ByteStream& stream, Mode mode);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsStoring() const { return mode_ == Mode::kStore; }
  bool IsLoading() const { return mode_ == Mode::kLoad; }

  // Embedded objects go inline (flat) or into the document's own streams.
  bool ForceFlat() const { return forceFlat_; }
  void SetForceFlat(bool flat) { forceFlat_ = flat; }

  // The document whose records are being stored or loaded, for the
  // records that reach into it; null when there is none.
  Document* GetDocument() const { return document_; }
  void SetDocument(Document* document) { document_ = document; }

  void WriteBytes(const void* data, std::size_t size) override;
  // Throws ArchiveException end of file when the data is shorter.
  void ReadBytes(void* data, std::size_t size) override;
  // ArchiveException, generic cause.
  [[noreturn]] void FailBadFormat(const char* why) override;

  // Writes the object (null allowed) with the tags above; an object seen
  // before in this archive is written as a reference.
  void WriteObject(PersistentObject* object);
  // Reads an object written by WriteObject; null for the null tag. The
  // caller owns a new object; a reference returns the object read before.
  // An object not derived from expected (when given) fails with bad
  // class; with newRequired, a reference fails with bad index. An object
  // whose record fails is not deleted: its owner's cleanup finds it.
  PersistentObject* ReadObject(const RuntimeClass* expected = nullptr, bool newRequired = false);

  // A storing archive hands its buffered bytes to the stream; Close must
  // be called for the last bytes to arrive. An archive destroyed without
  // Close (after an exception) drops them.
  void Flush();
  void Close();

  // Every object this loading archive made, in order of reading, so a
  // reader that fails can destroy those no owner has taken yet.
  std::vector<PersistentObject*> LoadedObjects() const;

 private:
  // One index of the shared counter: a class, or an object and its class.
  struct LoadedEntry {
    const RuntimeClass* cls;
    PersistentObject* object;  // null for a class entry
  };

  void FillBuffer();
  // Takes count indices from the counter, or fails with bad index.
  uint16_t TakeIndices(int count);
  const RuntimeClass& ReadNewClass();
  const RuntimeClass& LoadedClass(uint16_t tag) const;

  ByteStream& stream_;
  Mode mode_;
  bool forceFlat_ = false;
  Document* document_ = nullptr;

  uint8_t buffer_[kArchiveBufferSize];
  std::size_t bufferPos_ = 0;  // next byte to write or read
  std::size_t bufferEnd_ = 0;  // loading: bytes held in the buffer

  uint32_t nextIndex_ = 1;
  std::unordered_map<const RuntimeClass*, uint16_t> storedClasses_;
  std::unordered_map<const PersistentObject*, uint16_t> storedObjects_;
  std::vector<LoadedEntry> loaded_;  // entry i has index i + 1
};

}  // namespace penmoor
