/*
 * Checks how the tablet calls are bound to their library at run time, with a fake loader that
 * counts loads, lookups and frees. The first call loads the library, and a function is looked up
 * when it is first called and then kept. Failures are not kept: a library that did not load or a
 * function that was not found is tried again at the next call, which meanwhile answers zero.
 * Unloading drops the library and the bound functions together, so later calls start over. The
 * binding is global, so the fixture installs its loader before a test and puts the platform's back
 * afterwards.
 */
#include "editing/tools/tablet_binding.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace penmoor {
namespace {

// A library whose calls answer fixed values, which may fail to load and
// may lack calls, and which counts what the binding asks of it.
class FakeLoader final : public TabletLibraryLoader {
 public:
  // Failed attempts are counted too. The handle is just the address of a member, enough to be
  // non-null.
  input::TabletLibrary* Load() override {
    ++loads;
    return loadable ? reinterpret_cast<input::TabletLibrary*>(&handle_) : nullptr;
  }
  TabletProc Find(input::TabletLibrary*, const TabletEntryName& entry) override {
    // Counted before the outcome is known, so lookups that find nothing show up in finds as well.
    ++finds[entry.ordinal];
    if (missing.count(entry.ordinal) != 0) return nullptr;
    const auto found = kCalls.find(entry.ordinal);
    return found == kCalls.end() ? nullptr : found->second;
  }
  void Free(input::TabletLibrary*) override { ++frees; }

  bool loadable = true;
  std::set<uint16_t> missing;  // ordinals
  int loads = 0;
  int frees = 0;
  std::map<uint16_t, int> finds;  // by ordinal

 private:
  // The numeric answers differ from one another, so a call bound to the wrong function gives
  // itself away. The signatures must match what the binding casts the pointers back to, since
  // calling through another type is undefined.
  static uint32_t Info(uint32_t, uint32_t, void*) { return 11; }
  static TabletContext Open(QObject*, const LOGCONTEXTA*, bool) { return 12; }
  static bool Close(TabletContext) { return true; }
  static int PacketsGet(TabletContext, int, TabletPacket*) { return 13; }
  static bool Get(TabletContext, LOGCONTEXTA*) { return true; }
  static int PacketsPeek(TabletContext, int, TabletPacket*) { return 14; }

  inline static const std::map<uint16_t, TabletProc> kCalls = {
      {kWTInfoAEntry.ordinal, reinterpret_cast<TabletProc>(&Info)},
      {kWTOpenAEntry.ordinal, reinterpret_cast<TabletProc>(&Open)},
      {kWTCloseEntry.ordinal, reinterpret_cast<TabletProc>(&Close)},
      {kWTPacketsGetEntry.ordinal, reinterpret_cast<TabletProc>(&PacketsGet)},
      {kWTGetAEntry.ordinal, reinterpret_cast<TabletProc>(&Get)},
      {kWTPacketsPeekEntry.ordinal, reinterpret_cast<TabletProc>(&PacketsPeek)},
  };
  char handle_ = 0;
};

// Each call, with what the fake library answers to it.
struct CallCase {
  TabletEntryName entry;
  // Lambdas without captures convert to plain function pointers, and long gives the bool, int and
  // context results one type to compare.
  long (*call)();
  long answer;
};

const CallCase kCallCases[] = {
    {kWTInfoAEntry, [] { return long(WTInfoA(kTabletProbe, 0, nullptr)); }, 11},
    {kWTOpenAEntry, [] { return long(WTOpenA(nullptr, nullptr, true)); }, 12},
    {kWTCloseEntry, [] { return long(WTClose(12)); }, 1},
    {kWTPacketsGetEntry, [] { return long(WTPacketsGet(12, 32, nullptr)); }, 13},
    {kWTGetAEntry, [] { return long(WTGetA(12, nullptr)); }, 1},
    {kWTPacketsPeekEntry, [] { return long(WTPacketsPeek(12, 255, nullptr)); }, 14},
};

class TabletBindingTest : public testing::Test {
 protected:
  TabletBindingTest() { UseTabletLibraryLoader(loader_); }
  // Runs before loader_ is destroyed, so a library still loaded can be freed through it and the
  // binding keeps no reference to a dead loader.
  ~TabletBindingTest() override { UseTabletLibraryLoader(PlatformTabletLoader()); }

  FakeLoader loader_;
};

TEST_F(TabletBindingTest, WithoutALibraryEveryCallAnswersZeroAndTriesToLoadAgain) {
  loader_.loadable = false;
  for (const CallCase& c : kCallCases) EXPECT_EQ(c.call(), 0) << c.entry.name;
  EXPECT_FALSE(TabletHasPressure());
  EXPECT_EQ(TabletDeviceCapabilities(0), 0u);
  // At least 6 + 1 = 7 loads. It is a lower bound because the two capability queries may make more
  // than one call.
  EXPECT_GE(loader_.loads, int(std::size(kCallCases)) + 1);
  EXPECT_TRUE(loader_.finds.empty());
}

TEST_F(TabletBindingTest, LoadsOnceLooksEachCallUpOnceAndPassesItsAnswerOn) {
  EXPECT_EQ(loader_.loads, 0) << "nothing is loaded before the first call";
  // The first round binds the six calls; the second must go through the kept pointers.
  for (int round = 0; round < 2; ++round) {
    for (const CallCase& c : kCallCases) EXPECT_EQ(c.call(), c.answer) << c.entry.name;
  }
  EXPECT_EQ(loader_.loads, 1);
  for (const CallCase& c : kCallCases) {
    EXPECT_EQ(loader_.finds[c.entry.ordinal], 1) << c.entry.name;
  }
}

TEST_F(TabletBindingTest, AMissingCallAnswersZeroAndIsLookedUpAgainWhileTheOthersWork) {
  loader_.missing = {kWTPacketsPeekEntry.ordinal};
  EXPECT_EQ(WTPacketsPeek(12, 255, nullptr), 0);
  EXPECT_EQ(WTPacketsPeek(12, 255, nullptr), 0);
  // Two calls gave two lookups, so the miss was not remembered, yet the library itself stayed
  // loaded.
  EXPECT_EQ(loader_.finds[kWTPacketsPeekEntry.ordinal], 2);
  EXPECT_EQ(WTPacketsGet(12, 32, nullptr), 13);
  EXPECT_EQ(loader_.loads, 1);
}

TEST_F(TabletBindingTest, UnloadingFreesOnceAndALaterCallLoadsAndBindsAgain) {
  UnloadWintab();
  EXPECT_EQ(loader_.frees, 0) << "nothing was loaded";
  EXPECT_EQ(WTInfoA(kTabletProbe, 0, nullptr), 11u);
  EXPECT_TRUE(WTClose(12));
  UnloadWintab();
  // The second unload finds nothing loaded and must not free again.
  UnloadWintab();
  EXPECT_EQ(loader_.frees, 1);
  EXPECT_EQ(WTInfoA(kTabletProbe, 0, nullptr), 11u);
  EXPECT_EQ(loader_.loads, 2);
  EXPECT_EQ(loader_.finds[kWTInfoAEntry.ordinal], 2);
  EXPECT_EQ(loader_.finds[kWTCloseEntry.ordinal], 1) << "not called since, so not bound again";

  FakeLoader other;
  UseTabletLibraryLoader(other);
  // One free came from UnloadWintab above, the second from this switch, because the WTInfoA call
  // in between had loaded the library again.
  EXPECT_EQ(loader_.frees, 2) << "changing the loader unloads the old library";
  EXPECT_EQ(WTClose(12), true);
  EXPECT_EQ(other.loads, 1);
  // Must happen before other goes out of scope, which is earlier than the fixture's destructor:
  // the library it loaded is released while it still exists.
  UseTabletLibraryLoader(loader_);
}

}  // namespace
}  // namespace penmoor
