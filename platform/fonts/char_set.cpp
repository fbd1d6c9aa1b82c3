/*
 * Converts characters between Windows character sets and Unicode through iconv. A character set is
 * mapped to a code page name, and Converters keeps one open descriptor for each direction used.
 * Codes below 256 are answered from ByteTable, which is filled once per set; larger codes are
 * split into lead and trail byte and converted on each call. Decoding reports failure as 0 and
 * encoding as -1, so callers must test for different values. Two mutexes guard the shared tables
 * and descriptors.
 */
#include "platform/fonts/char_set.h"

#include <iconv.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace penmoor {
namespace {

struct CharSetInfo {
  uint8_t charSet;
  const char* codePage;
};

constexpr CharSetInfo kCharSets[] = {
    {kAnsiCharSet, "WINDOWS-1252"},    {kDefaultCharSet, "WINDOWS-1252"},
    {kSymbolCharSet, "WINDOWS-1252"},  {kMacCharSet, "MACINTOSH"},
    {kShiftJisCharSet, "CP932"},       {kHangulCharSet, "CP949"},
    {kJohabCharSet, "JOHAB"},          {kGb2312CharSet, "CP936"},
    {kChineseBig5CharSet, "CP950"},    {kGreekCharSet, "WINDOWS-1253"},
    {kTurkishCharSet, "WINDOWS-1254"}, {kVietnameseCharSet, "WINDOWS-1258"},
    {kHebrewCharSet, "WINDOWS-1255"},  {kArabicCharSet, "WINDOWS-1256"},
    {kBalticCharSet, "WINDOWS-1257"},  {kRussianCharSet, "WINDOWS-1251"},
    {kThaiCharSet, "CP874"},           {kEastEuropeCharSet, "WINDOWS-1250"},
    {kOemCharSet, "CP437"},
};

struct ByteRange {
  uint8_t first;
  uint8_t last;
};

// Lead-byte ranges of the double-byte code pages.
constexpr ByteRange kShiftJisLeads[] = {{0x81, 0x9F}, {0xE0, 0xFC}};
constexpr ByteRange kEastAsianLeads[] = {{0x81, 0xFE}};  // GBK, UHC, Big5
constexpr ByteRange kJohabLeads[] = {{0x84, 0xD3}, {0xD8, 0xDE}, {0xE0, 0xF9}};

// Taking the array by reference lets n follow the table's length; both ends of a range count as
// inside.
template <std::size_t n>
bool InRanges(const ByteRange (&ranges)[n], uint8_t byte) {
  for (const ByteRange& r : ranges) {
    if (byte >= r.first && byte <= r.last) return true;
  }
  return false;
}

// One converter per code page, opened on first use. iconv descriptors
// carry state, so conversions are serialised.
class Converters {
 public:
  static Converters& Instance() {
    static Converters converters;
    return converters;
  }

  char32_t Convert(const char* codePage, const char* bytes, std::size_t length) {
    uint8_t out[4];
    // One character in UTF-32 is exactly 4 bytes, so another length means failure. Naming the byte
    // order in "UTF-32LE" keeps a byte order mark out of the result.
    if (Run(codePage, "UTF-32LE", bytes, length, out, sizeof out) != 4) return 0;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                 static_cast<uint32_t>(out[3]) << 24);
  }

  // The bytes of one character in the code page: 1 or 2, or 0 when the
  // page has no such character.
  std::size_t ConvertBack(const char* codePage, char32_t unicode, uint8_t (&bytes)[2]) {
    const uint8_t in[4] = {static_cast<uint8_t>(unicode), static_cast<uint8_t>(unicode >> 8),
                           static_cast<uint8_t>(unicode >> 16), static_cast<uint8_t>(unicode >> 24)};
    // The room of 2 bytes is also a limit: a character that needs more makes iconv fail, and the
    // result is 0.
    return Run("UTF-32LE", codePage, reinterpret_cast<const char*>(in), sizeof in, bytes, sizeof bytes);
  }

 private:
  // Converts the whole input; the number of bytes made, or 0 when the
  // input does not convert exactly.
  std::size_t Run(const char* from, const char* to, const char* bytes, std::size_t length, uint8_t* out,
                  std::size_t room) {
    // Held through the whole conversion, since it guards both the map in Open and the state inside
    // the descriptor.
    std::lock_guard<std::mutex> lock(mutex_);
    iconv_t cd = Open(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
    // Puts the descriptor back in its initial state, so that an earlier conversion that failed
    // midway cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = length;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = room;
    // iconv moves the pointers and lowers the counts as it goes, so room - outLeft is the number
    // of bytes written.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0;
    return inLeft == 0 ? room - outLeft : 0;
  }

  ~Converters() {
    for (auto& [name, cd] : open_) {
      // Failed opens are kept in the map too, and must not be closed.
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
  }

  iconv_t Open(const char* from, const char* to) {
    // The direction is part of the key: "CP932>UTF-32LE" and "UTF-32LE>CP932" are separate
    // descriptors.
    const std::string key = std::string(from) + ">" + to;
    auto found = open_.find(key);
    if (found != open_.end()) return found->second;
    iconv_t cd = iconv_open(to, from);
    // A failed open is stored as well, so an unsupported code page is not tried again on later
    // calls.
    open_.emplace(key, cd);
    return cd;
  }

  std::mutex mutex_;
  std::map<std::string, iconv_t> open_;
};

// Single bytes are looked up constantly while text is measured, so each
// set's 256 answers are converted once.
const std::array<char32_t, 256>& ByteTable(uint8_t charSet) {
  static std::mutex mutex;
  static std::map<uint8_t, std::unique_ptr<std::array<char32_t, 256>>> tables;
  // Converters takes its own mutex while this one is held. That order must stay one way: code in
  // Converters must not call ByteTable.
  std::lock_guard<std::mutex> lock(mutex);
  auto& table = tables[charSet];
  if (!table) {
    table = std::make_unique<std::array<char32_t, 256>>();
    const char* codePage = CharSetCodePage(charSet);
    // A lead byte means nothing alone, so its entry is 0, the same answer as for a byte that does
    // not convert.
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      (*table)[b] = IsLeadByte(charSet, static_cast<uint8_t>(b))
                        ? 0
                        : Converters::Instance().Convert(codePage, &byte, 1);
    }
  }
  // The reference stays good after the lock is released, because a table is neither changed nor
  // removed once filled.
  return *table;
}

}  // namespace

const char* CharSetCodePage(uint8_t charSet) {
  for (const CharSetInfo& info : kCharSets) {
    if (info.charSet == charSet) return info.codePage;
  }
  // Unknown sets are read as Western text, so callers get a usable name and not null.
  return "WINDOWS-1252";
}

bool IsDoubleByteCharSet(uint8_t charSet) {
  return charSet == kShiftJisCharSet || charSet == kHangulCharSet || charSet == kJohabCharSet ||
         charSet == kGb2312CharSet || charSet == kChineseBig5CharSet;
}

bool IsLeadByte(uint8_t charSet, uint8_t byte) {
  switch (charSet) {
    case kShiftJisCharSet:
      return InRanges(kShiftJisLeads, byte);
    case kHangulCharSet:
    case kGb2312CharSet:
    case kChineseBig5CharSet:
      return InRanges(kEastAsianLeads, byte);
    case kJohabCharSet:
      return InRanges(kJohabLeads, byte);
    default:
      return false;
  }
}

char32_t CodeToUnicode(uint8_t charSet, uint16_t code) {
  // A lead byte passed alone, such as 0x82 in Shift-JIS, ends here and gives 0.
  if (code < 256) return ByteTable(charSet)[code];
  const auto lead = static_cast<uint8_t>(code >> 8);
  // In a single-byte set no byte is a lead, so codes of 256 and above give 0 there.
  if (!IsLeadByte(charSet, lead)) return 0;
  // Shift-JIS 0x82A0 splits into 0x82 and 0xA0 and converts to U+3042.
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(code & 0xFF)};
  return Converters::Instance().Convert(CharSetCodePage(charSet), bytes, 2);
}

int32_t UnicodeToCode(uint8_t charSet, char32_t unicode) {
  // Zero is the failure answer of CodeToUnicode, so it is not taken as a character here.
  if (unicode == 0) return -1;
  uint8_t bytes[2];
  const std::size_t length = Converters::Instance().ConvertBack(CharSetCodePage(charSet), unicode, bytes);
  // Only what the set's own decoding reads back as this one character.
  if (length == 1 && !IsLeadByte(charSet, bytes[0])) return bytes[0];
  // The lead byte goes in the high half, as CodeToUnicode expects: 0x82 and 0xA0 give 0x82A0.
  if (length == 2 && IsLeadByte(charSet, bytes[0])) return bytes[0] << 8 | bytes[1];
  return -1;
}

}  // namespace penmoor
