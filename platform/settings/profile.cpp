/*
 * Reads and writes the user's settings through one QSettings object in INI format. Both getters go
 * through StoredText, which turns what QSettings returns into plain text or nothing; integers are
 * written as text and parsed back from it. A write changes the values QSettings holds, and Flush
 * brings them to the file and tells whether that worked.
 */
#include "platform/settings/profile.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/settings/c_number.h"

namespace penmoor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QSettings takes the part before the slash as the group: section "Window" and entry "Left" give
// "Window/Left", the line Left under [Window].
QString Key(std::string_view section, std::string_view entry) {
  return FromUtf8(section) + QLatin1Char('/') + FromUtf8(entry);
}

// An unquoted value with a comma, as a hand edit leaves it, reads back
// from the INI file as a list; joined again it is the text that was
// typed, less blanks around the commas.
std::optional<std::string> StoredText(const QVariant& value) {
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(QLatin1Char(',')).toStdString();
  }
  if (!value.canConvert<QString>()) return std::nullopt;
  return value.toString().toStdString();
}

}  // namespace

Profile::Profile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(kProfileOrganisation),
                                            QString::fromLatin1(kProfileApplication))) {}

Profile::~Profile() = default;

int32_t Profile::GetProfileInt(std::string_view section, std::string_view entry,
                               int32_t defaultValue) const {
  const std::optional<std::string> text = StoredText(settings_->value(Key(section, entry)));
  if (!text) return defaultValue;
  // Text such as "12x" or "99999999999" is no 32-bit integer and gives the default too.
  return ParseCInt(*text).value_or(defaultValue);
}

std::string Profile::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
  // An entry that exists but holds empty text is returned empty; the default stands in only for a
  // missing or unconvertible one.
  return StoredText(settings_->value(Key(section, entry))).value_or(std::string(defaultValue));
}

void Profile::WriteProfileInt(std::string_view section, std::string_view entry, int32_t value) {
  WriteProfileString(section, entry, FormatCInt(value));
}

void Profile::WriteProfileString(std::string_view section, std::string_view entry,
                                 std::string_view value) {
  settings_->setValue(Key(section, entry), FromUtf8(value));
}

void Profile::RemoveProfileSection(std::string_view section) {
  // QSettings::remove() with an empty name removes every key, so the section name must not be
  // empty.
  settings_->remove(FromUtf8(section));
}

bool Profile::Flush() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

std::string Profile::FileName() const { return settings_->fileName().toStdString(); }

}  // namespace penmoor
