// Tests of the profile run against a home folder of their own: the
// environment points HOME and XDG_CONFIG_HOME at a fresh temporary folder
// and puts QStandardPaths in test mode before the first profile opens, so
// the user's own settings are never read or touched, and test programs
// that ctest runs side by side each have their own file.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/settings/profile.h"

namespace penmoor {

class ProfileHome : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "penmoor-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
  }
  void TearDown() override { std::filesystem::remove_all(home_); }

 private:
  std::filesystem::path home_;
};

inline ::testing::Environment* const kProfileHome =
    ::testing::AddGlobalTestEnvironment(new ProfileHome);

// Each test starts from an empty profile. The file is emptied through
// QSettings rather than deleted, so its cache of the file stays true.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearProfile(); }

  static void ClearProfile() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProfileOrganisation,
                       kProfileApplication);
    settings.clear();
    settings.sync();
  }

  static std::filesystem::path ProfilePath() { return Profile().FileName(); }

  // The file as another program would find it.
  static std::string ProfileText() {
    std::ifstream in(ProfilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Replaces the file, as a hand edit would. The emptied file before it
  // has another size, so every profile opened afterwards reads it anew.
  static void SeedProfile(std::string_view text) {
    ClearProfile();
    std::filesystem::create_directories(ProfilePath().parent_path());
    std::ofstream out(ProfilePath(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
};

}  // namespace penmoor
