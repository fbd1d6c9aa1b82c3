// Which queues take the program's PostScript, read from their PPDs, and
// the sources they offer.
#include "platform/print/ppd_facts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace penmoor {
namespace {

// A queue takes PostScript if its PPD names a PostScript version and no filter. Either filter
// keyword rules it out, before or after the version line, but one behind the comment mark *%
// doesn't count. Both kinds of line ending must read alike.
TEST(PpdFactsTest, OnlyAPostScriptPrinterWithoutFiltersTakesPostScript) {
  struct Case {
    const char* name;
    const char* ppd;
    bool takes;
  };
  const Case cases[] = {
      {"PostScript", "*PPD-Adobe: \"4.3\"\r\n*PSVersion: \"(3010.000) 0\"\r\n", true},
      {"a commented filter", "*PSVersion: \"(2017.000) 0\"\n*% cupsFilter: \"application/vnd.cups-postscript 0 x\"\n",
       true},
      {"a filter", "*PSVersion: \"(3010.000) 0\"\n*cupsFilter: \"application/vnd.cups-postscript 0 foo\"\n", false},
      {"a second-form filter", "*cupsFilter2: \"application/pdf application/pdf 0 -\"\n*PSVersion: \"(1) 0\"\n",
       false},
      {"no PostScript", "*PPD-Adobe: \"4.3\"\n*ModelName: \"Raster\"\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPpdFacts(c.ppd).takesPostScript, c.takes) << c.name;
}

TEST(PpdFactsTest, TheCupsPdfDriverTakesPostScript) {
  std::ifstream in("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
  std::ostringstream text;
  text << in.rdbuf();
  // A file that can't be opened reads as empty text, so this separates an absent driver from a
  // wrong answer by the reader.
  ASSERT_FALSE(text.str().empty());
  EXPECT_TRUE(ReadPpdFacts(text.str()).takesPostScript);
}

TEST(PpdFactsTest, SourcesKeepTheirNamesAndTexts) {
  // A source is a name, optionally a slash and a text, then a colon; without a text the name
  // serves as both. The entry without a name, the one without a colon and the group's opening and
  // closing lines give no source.
  const PpdFacts facts = ReadPpdFacts(
      "*OpenUI *InputSlot/Source: PickOne\n*InputSlot Upper/Upper Tray: \"\"\n*InputSlot Manual: \"\"\n"
      "*InputSlot /Nameless: \"\"\n*InputSlot Broken\n*CloseUI: *InputSlot\n");
  EXPECT_EQ(facts.sources, (std::vector<std::string>{"Upper", "Manual"}));
  EXPECT_EQ(facts.sourceTexts, (std::vector<std::string>{"Upper Tray", "Manual"}));
}

}  // namespace
}  // namespace penmoor
