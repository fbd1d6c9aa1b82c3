// A locale whose decimal separator is a comma (de_DE.UTF-8), for tests of
// numbers that must read and show the same whatever the user's locale.
// The machine need not have it: it is built with localedef into the test
// program's folder, once, and found there through LOCPATH.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace penmoor {

inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

// The folder of built locales, or "" (with a reason in skipReason) when
// this machine has no localedef. A localedef that fails is a failure.
inline std::string BuildDecimalCommaLocale(std::string& skipReason) {
  namespace fs = std::filesystem;
  if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
    skipReason = "localedef is not installed";
    return {};
  }
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "locales";
  const fs::path target = folder / kDecimalCommaLocale;
  if (fs::exists(target / "LC_NUMERIC")) return folder.string();
  // Built aside and renamed into place, so test programs running at once
  // never read a half-written locale.
  const fs::path aside = folder / ("building-" + std::to_string(getpid()));
  fs::create_directories(aside);
  const std::string command = "localedef -i de_DE -f UTF-8 '" + (aside / kDecimalCommaLocale).string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::error_code ignored;
  fs::rename(aside / kDecimalCommaLocale, target, ignored);  // another program may have won
  fs::remove_all(aside, ignored);
  return folder.string();
}

// Switches the C library (and so printf, scanf and strtod) to the
// decimal-comma locale for the scope; back to "C" after.
class DecimalCommaScope {
 public:
  DecimalCommaScope() {
    const std::string folder = BuildDecimalCommaLocale(skipReason_);
    if (folder.empty()) return;
    setenv("LOCPATH", folder.c_str(), 1);
    active_ = std::setlocale(LC_ALL, kDecimalCommaLocale) != nullptr;
    EXPECT_TRUE(active_) << "the built locale does not load from " << folder;
    if (active_) {
      EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
  }
  ~DecimalCommaScope() { std::setlocale(LC_ALL, "C"); }
  DecimalCommaScope(const DecimalCommaScope&) = delete;
  DecimalCommaScope& operator=(const DecimalCommaScope&) = delete;

  bool Active() const { return active_; }
  const std::string& SkipReason() const { return skipReason_; }

 private:
  std::string skipReason_;
  bool active_ = false;
};

}  // namespace penmoor
