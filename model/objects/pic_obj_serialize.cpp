// The object part of every drawing object's record:
//
//   uint8 version (0)   uint8 stored flags   children back to front   null
//
// The stored flag bits are not the in-memory ones; kStoredFlagBits maps
// them.
#include <cstdint>

#include "model/objects/pic_obj.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

constexpr uint8_t kPicObjRecordVersion = 0;

struct StoredFlagBit {
  uint8_t stored;
  uint8_t inMemory;
};
constexpr StoredFlagBit kStoredFlagBits[] = {
    {0x01, kObjFloating},
    {0x02, kObjSelected},
    {0x04, kObjLocked},
    {0x08, kObjBackground},
};

// How many object records are open on the reader's stack right now.
int g_readNesting = 0;

class ReadNestingLevel {
 public:
  ReadNestingLevel() {
    if (g_readNesting >= kMaxReadNesting) {
      throw ArchiveException(ArchiveException::Cause::kGeneric, "objects nested too deep");
    }
    ++g_readNesting;
  }
  ReadNestingLevel(const ReadNestingLevel&) = delete;
  ReadNestingLevel& operator=(const ReadNestingLevel&) = delete;
  ~ReadNestingLevel() { --g_readNesting; }
};

uint8_t StoredFlags(uint8_t inMemory) {
  uint8_t stored = 0;
  for (const StoredFlagBit& bit : kStoredFlagBits) {
    if ((inMemory & bit.inMemory) != 0) stored |= bit.stored;
  }
  return stored;
}

uint8_t WithStoredFlags(uint8_t inMemory, uint8_t stored) {
  for (const StoredFlagBit& bit : kStoredFlagBits) {
    inMemory &= static_cast<uint8_t>(~bit.inMemory);
    if ((stored & bit.stored) != 0) inMemory |= bit.inMemory;
  }
  return inMemory;
}

}  // namespace

void CPicObj::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    archive.WriteU8(kPicObjRecordVersion);
    archive.WriteU8(StoredFlags(flags));
    for (CPicObj* child = backmost; child != nullptr; child = child->front) {
      archive.WriteObject(child);
    }
    archive.WriteObject(nullptr);
    return;
  }

  JoinReadChain();
  const ReadNestingLevel level;
  archive.ReadU8();  // the version tells nothing yet
  flags = WithStoredFlags(flags, archive.ReadU8());
  // Children must be new objects: a reference could name this object or
  // an ancestor, and with references refused no cycle can be built.
  while (PersistentObject* read = archive.ReadObject(&CPicObj::kClass, true)) {
    InsertChild(static_cast<CPicObj*>(read), InsertWhere::kFrontmost);
  }
}

}  // namespace penmoor
