// Typed text as the bytes of a character set, and back.
#include "platform/gdi/text_bytes.h"

#include <gtest/gtest.h>

#include <QList>

#include "platform/fonts/char_set.h"

namespace penmoor {
namespace {

// Encodes each text, decodes the bytes again and checks that exactly the characters UnicodeToCode
// can map have survived. What the set lacks is dropped without a replacement: U+0410 is missing
// from the ANSI bytes "ab" but is C0 in the Russian set.
TEST(EncodeTextBytes, LeavesOutWhatTheSetLacksAndDecodesBack) {
  struct Case {
    const char16_t* text;
    uint8_t charSet;
    // One character may take two bytes: in Shift-JIS U+3042 is 82 A0, while the half-width U+FF71
    // is the single byte B1.
    std::string bytes;
  } cases[] = {
      {u"Caf\u00E9 \u20AC", kAnsiCharSet, "Caf\xE9 \x80"},
      {u"a\u0410b", kAnsiCharSet, "ab"},  // no Cyrillic in Windows-1252
      {u"a\u0410b", kRussianCharSet, "a\xC0" "b"},
      {u"x\u3042\uFF71y", kShiftJisCharSet, "x\x82\xA0\xB1y"},
      {u"\U0001F600", kShiftJisCharSet, ""},
      {u"", kAnsiCharSet, ""},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    const std::string bytes = EncodeTextBytes(text, c.charSet);
    EXPECT_EQ(bytes, c.bytes) << text.toStdString();
    QString decoded;
    for (const DecodedChar& d : DecodeTextBytes(bytes.data(), static_cast<int32_t>(bytes.size()), c.charSet)) {
      decoded += d.text;
    }
    // Walks whole code points, so that U+1F600 is looked up once and not as two surrogate halves.
    for (const uint unicode : text.toUcs4()) {
      const bool kept = UnicodeToCode(c.charSet, unicode) >= 0;
      EXPECT_EQ(decoded.contains(QString::fromUcs4(reinterpret_cast<const char32_t*>(&unicode), 1)), kept) << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace penmoor
