// Text lines of the text-format readers: every kind of line end, the
// last line, and lines longer than the buffer.
#include "render/interchange/text_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace penmoor {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Every line ReadTextLine gives until it answers false.
std::vector<std::string> Lines(const std::string& text, int32_t capacity = 64) {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
  std::fwrite(text.data(), 1, text.size(), file.get());
  std::rewind(file.get());
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<size_t>(capacity), 'x');
  while (ReadTextLine(file.get(), buffer.data(), capacity)) lines.emplace_back(buffer.data());
  return lines;
}

TEST(ReadTextLine, EndsLinesAtEitherPairOrSingleBreaks) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\r\n", {"a"}},  // LF CR is one end; the last empty line is the end
      {"a\n\nb\r\rc", {"a", "", "b", "", "c"}},
      {"a\r\n", {"a"}},
      {"", {}},
      {"\n", {}},
      {"\nz", {"", "z"}},
      {std::string("a\0b\n", 4), {"a"}},  // bytes of any value; the NUL ends the C string only
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(ReadTextLine, DropsWhatDoesNotFitAndGoesOnAtTheNextLine) {
  EXPECT_EQ(Lines("abcdefgh\r\nxy", 4), (std::vector<std::string>{"abc", "xy"}));
  EXPECT_EQ(Lines("abc\nd", 1), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace penmoor
