// Profile: the user's settings file, organised in sections of named
// values, read and written with the four calls the program uses
// everywhere. It lives where QSettings keeps the INI file of the
// organisation "Larkspire Software" and the application "Penmoor", one
// INI group per section.
//
// Integers are stored as decimal text in the C locale; a value that does
// not hold one, or is missing, reads as the caller's default. Write
// failures are reported by Flush only: callers may ignore them, since a
// lost setting is never worth stopping the program for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QSettings;

namespace penmoor {

inline constexpr char kProfileOrganisation[] = "Larkspire Software";
inline constexpr char kProfileApplication[] = "Penmoor";

class Profile {
 public:
  Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile();

  int32_t GetProfileInt(std::string_view section, std::string_view entry,
                        int32_t defaultValue) const;
  std::string GetProfileString(std::string_view section, std::string_view entry,
                               std::string_view defaultValue = {}) const;
  void WriteProfileInt(std::string_view section, std::string_view entry, int32_t value);
  void WriteProfileString(std::string_view section, std::string_view entry,
                          std::string_view value);
  // Removes every value of the section, as lists rewritten whole need.
  void RemoveProfileSection(std::string_view section);

  // Writes what changed to the file; false when the file could not be
  // written.
  bool Flush();

  // Where the profile is kept.
  std::string FileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace penmoor
