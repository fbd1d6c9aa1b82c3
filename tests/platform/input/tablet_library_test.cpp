/*
 * Checks loading, looking up and freeing the tablet library by reference count. A load hands back
 * a handle, entries are looked up through it, and one free is due for each load. The fixture
 * supplies the application that loading needs and fake pens whose proximity event makes the probe
 * answer.
 */
#include "platform/input/tablet_library.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor::input {
namespace {

TEST(TabletLibrary, DoesNotLoadWithoutAGuiApplication) {
  // Uses no fixture, because the fixture's application would already exist here.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(LoadTabletLibrary(), nullptr);
}

class TabletLibraryTest : public testing::Test {
 protected:
  // The probe through the library's own export.
  static uint32_t Probe(TabletLibrary* library) {
    const TabletProc info = GetTabletProcAddress(library, kWTInfoAEntry);
    // A missing export and a probe with no tablet both read as 0.
    return info == nullptr ? 0 : reinterpret_cast<WTInfoAProc*>(info)(kTabletProbe, 0, nullptr);
  }

  std::unique_ptr<QGuiApplication> app_ = tablettest::MakeOffscreenApplication<QGuiApplication>();
  tablettest::FakeStylus stylus_;
};

TEST_F(TabletLibraryTest, FindsEachCallByOrdinalOrByNameAndNothingElse) {
  TabletLibrary* library = LoadTabletLibrary();
  ASSERT_NE(library, nullptr);
  for (const TabletEntryName& entry : {kWTInfoAEntry, kWTOpenAEntry, kWTCloseEntry,
                                       kWTPacketsGetEntry, kWTGetAEntry, kWTPacketsPeekEntry}) {
    const TabletProc byOrdinal = GetTabletProcAddress(library, entry);
    EXPECT_NE(byOrdinal, nullptr) << entry.name;
    // Ordinal 0 makes the lookup go by name, which must reach the same address.
    EXPECT_EQ(GetTabletProcAddress(library, {entry.name, 0}), byOrdinal) << entry.name;
  }
  // A known name does not rescue a wrong ordinal.
  EXPECT_EQ(GetTabletProcAddress(library, {"WTInfoA", 99}), nullptr);
  EXPECT_EQ(GetTabletProcAddress(library, {"WTEnable", 0}), nullptr);
  EXPECT_EQ(GetTabletProcAddress(nullptr, kWTInfoAEntry), nullptr);
  FreeTabletLibrary(library);
}

TEST_F(TabletLibraryTest, StaysLoadedUntilItsLastUserFreesIt) {
  TabletLibrary* first = LoadTabletLibrary();
  TabletLibrary* second = LoadTabletLibrary();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(second, first);
  const TabletProc info = GetTabletProcAddress(first, kWTInfoAEntry);
  tablettest::SendProximity(QEvent::TabletEnterProximity, stylus_.pen, 1);
  EXPECT_NE(Probe(first), 0u);

  // Two loads gave one handle, so the first free must leave it working.
  FreeTabletLibrary(first);
  EXPECT_NE(Probe(second), 0u);
  FreeTabletLibrary(second);
  // Unloaded: a stale handle finds nothing and an address kept from before answers 0.
  EXPECT_EQ(GetTabletProcAddress(first, kWTInfoAEntry), nullptr);
  EXPECT_EQ(reinterpret_cast<WTInfoAProc*>(info)(kTabletProbe, 0, nullptr), 0u);
}

}  // namespace
}  // namespace penmoor::input
