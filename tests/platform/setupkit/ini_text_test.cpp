/*
 * Edits INI text in memory and compares the complete result, so that a change to a line nobody
 * asked about also fails. The table runs one fixed sequence of removals and settings over
 * different starting texts. QSettings then serves as a second reader that must get back the exact
 * values written.
 */
#include "platform/setupkit/ini_text.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <fstream>

namespace penmoor {
namespace {

// Three keys are removed but only two are set again, so Maximize must vanish from [Penmoor]. The
// other two land at the section's end, because their old lines are gone by then.
std::string Edited(const std::string& text) {
  IniText ini(text);
  for (const char* key : {"Maximize", "Default Dir", "First time"}) ini.RemoveKey("Penmoor", key);
  ini.SetValue("Penmoor", "Default Dir", "/home/u/dir");
  ini.SetValue("Penmoor", "First time", "1");
  return ini.Text();
}

TEST(IniTextTest, EditsKeepEveryOtherLineAsItStands) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // New lines go behind the section's last filled line and before the blank line that parts it
  // from the next section. A missing section is added at the end of the text. Line ends follow the
  // file: after "[Penmoor]\r\n" the added lines end in \r\n too, and so does the last line, which
  // had no end.
  const Case cases[] = {
      {"empty file", "", "[Penmoor]\nDefault%20Dir=\"/home/u/dir\"\nFirst%20time=\"1\"\n"},
      {"keys replaced, spelled either way, comments and order kept",
       "; mine\n[Other]\nMaximize=3\n\n[Penmoor]\nMaximize=3\nDefault Dir=old\nZoom=2\n\n[Tail]\nx=1",
       "; mine\n[Other]\nMaximize=3\n\n[Penmoor]\nZoom=2\nDefault%20Dir=\"/home/u/dir\"\n"
       "First%20time=\"1\"\n\n[Tail]\nx=1"},
      {"last line without a line end",
       "[Penmoor]\r\nZoom=2",
       "[Penmoor]\r\nZoom=2\r\nDefault%20Dir=\"/home/u/dir\"\r\nFirst%20time=\"1\"\r\n"},
      {"other section only", "[A]\nk=v\n",
       "[A]\nk=v\n[Penmoor]\nDefault%20Dir=\"/home/u/dir\"\nFirst%20time=\"1\"\n"},
      {"escaped key read as the same key", "[Penmoor]\nFirst%20time=0\nMaximize = 1\n",
       "[Penmoor]\nDefault%20Dir=\"/home/u/dir\"\nFirst%20time=\"1\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Edited(c.before), c.after) << c.name;
}

TEST(IniTextTest, QSettingsReadsTheValuesBackUnchanged) {
  QTemporaryDir folder;
  const std::string file = folder.filePath("Penmoor.ini").toStdString();
  // These values hold characters that INI syntax treats specially, such as quotes, semicolons,
  // commas and backslashes, besides UTF-8 bytes and outer blanks that an unquoted value would
  // lose.
  const std::string values[] = {"/home/u/a b", "/q\"uo\"te", "/$HOME/x", "/caf\xc3\xa9/d",
                                "/semi;colon,comma", "/back\\slash", " lead and trail "};
  IniText ini("; kept\n[Penmoor]\nZoom=2\n");
  for (size_t i = 0; i < std::size(values); ++i) {
    ini.SetValue("Penmoor", "Value " + std::to_string(i), values[i]);
  }
  // The temporary stream closes with this statement, so QSettings finds the complete text on disk.
  std::ofstream(file, std::ios::binary) << ini.Text();
  QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
  EXPECT_EQ(settings.value("Penmoor/Zoom").toString(), "2");
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(settings.value(QString("Penmoor/Value %1").arg(i)).toString().toStdString(), values[i]);
  }
}

TEST(IniTextTest, KeysAreEscapedAsQSettingsWritesThem) {
  EXPECT_EQ(IniEscapedKey("First time"), "First%20time");
  // QSettings takes a slash as the divider between group and key, so a slash within a key is
  // written as a backslash.
  EXPECT_EQ(IniEscapedKey("a/b"), "a\\b");
  EXPECT_EQ(IniEscapedKey("Plain_key-1.2"), "Plain_key-1.2");
}

}  // namespace
}  // namespace penmoor
