// A shape's planar map stored inside its own record, through the archive
// as the map stream's ByteArchive.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/planar/map_stream.h"
#include "model/planar/planar_map.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "tests/platform/framework/archive_fixtures.h"
#include "tests/support/memory_archive.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/stored_map_compare.h"

namespace penmoor {
namespace {

// A record of one byte, the map, and one more byte, so the map must
// consume exactly its own bytes.
class MapHolder : public PersistentObject {
 public:
  static const RuntimeClass kClass;

  MapHolder() { EXPECT_EQ(InitPlanarMap(map, nullptr), 0); }
  ~MapHolder() override { FreePlanarMapContents(map); }

  const RuntimeClass& GetRuntimeClass() const override { return kClass; }
  void Serialize(Archive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteU8(0xA1);
      ASSERT_EQ(WritePlanarMap(map, archive), 0);
      archive.WriteU8(0xA2);
    } else {
      EXPECT_EQ(archive.ReadU8(), 0xA1);
      ASSERT_EQ(ReadPlanarMap(map, archive), 0);
      EXPECT_EQ(archive.ReadU8(), 0xA2);
    }
  }

  PlanarMap map;
};

inline const RuntimeClass MapHolder::kClass{"MapHolder", 1, MakeTracked<MapHolder>, nullptr};
const ClassRegistration kMapHolderRegistration{MapHolder::kClass};

class ArchiveMapStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint16_t line = SolidLine(holder.map, 20, 0xFF000000);
    const uint16_t fill = SolidFill(holder.map, 0xFF0000FF);
    ASSERT_EQ(AddStroke(holder.map, "100,100 200,100 200,200 100,200 100,100", {line, fill, 0}), 0);
    ASSERT_EQ(AddStroke(holder.map, "150,50 150,250", {line, 0, 0}), 0);
    CommitEdit(holder.map);
  }
  void TearDown() override { Made().clear(); }

  Bytes Stored() {
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::kStore);
    archive.WriteObject(&holder);
    archive.Close();
    return stream.Bytes();
  }

  MapHolder holder;
};

TEST_F(ArchiveMapStreamTest, MapInsideARecordRoundTrips) {
  MemoryArchive plain;
  ASSERT_EQ(WritePlanarMap(holder.map, plain), 0);
  const Bytes stored = Stored();
  // Tag, schema, name length, "MapHolder", the record's first byte; then
  // the map's bytes exactly as a plain byte archive holds them.
  constexpr std::size_t kPrefix = 2 + 2 + 2 + 9 + 1;
  ASSERT_EQ(stored.size(), kPrefix + plain.Bytes().size() + 1);
  EXPECT_EQ(Bytes(stored.begin() + kPrefix, stored.end() - 1), plain.Bytes());

  MemoryStream stream(stored);
  Archive archive(stream, Archive::Mode::kLoad);
  auto* loaded = dynamic_cast<MapHolder*>(archive.ReadObject(&MapHolder::kClass, true));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(SameStoredContent(loaded->map, holder.map));
}

// A damaged map fails as the archive's own exception, whether it is cut
// short or refused by the map reader.
TEST_F(ArchiveMapStreamTest, DamagedMapFailsAsArchiveException) {
  constexpr std::size_t kVersionAt = 2 + 2 + 2 + 9 + 1;
  Bytes wrongVersion = Stored();
  wrongVersion[kVersionAt] = 0x09;
  Bytes cut = Stored();
  cut.resize(cut.size() - 8);
  const struct {
    const char* what;
    Bytes bytes;
    ArchiveException::Cause cause;
  } cases[] = {
      {"unknown map version", wrongVersion, ArchiveException::Cause::kGeneric},
      {"map cut short", cut, ArchiveException::Cause::kEndOfFile},
  };
  for (const auto& c : cases) {
    MemoryStream stream(c.bytes);
    Archive archive(stream, Archive::Mode::kLoad);
    try {
      archive.ReadObject(&MapHolder::kClass, true);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ArchiveException& e) {
      EXPECT_EQ(e.cause(), c.cause) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace penmoor
