/*
 * Reads the file in two layers. DxfGroupReader takes a code line and a value line at a time and
 * converts the value by its code; DxfFileReader builds the document from these groups, with the
 * current group as its lookahead. Its methods stop at a code-0 group they do not use and leave it
 * current for their caller. False means that no further group can be had, and it is passed up at
 * once, after what was gathered has been stored.
 */
#include "render/interchange/dxf_reader.h"

#include <string_view>

#include "render/interchange/dxf_numbers.h"
#include "render/interchange/text_line.h"

namespace penmoor {
namespace {

// Code lines are short; a value line holds up to 2,049 bytes of text.
constexpr int32_t kCodeLineCapacity = 200;
constexpr int32_t kValueLineCapacity = 2050;
constexpr int32_t kLargestCode = 2000;
constexpr int16_t kSplineFramePoint = 16;

// real and whole are set only for codes of their own ranges and otherwise keep the value of an
// earlier group, so check the code before using them.
struct Group {
  int32_t code = -1;
  std::string value;
  double real = 0;
  int16_t whole = 0;
};

bool IsRealCode(int32_t code) { return (code >= 10 && code <= 59) || (code >= 210 && code <= 239); }
bool IsWholeCode(int32_t code) { return code >= 60 && code <= 79; }

std::string_view WithoutTrailingSpace(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

class DxfGroupReader {
 public:
  // The rewind lets a probe and a read follow each other on one stream.
  explicit DxfGroupReader(std::FILE* stream) : stream_(stream) { std::rewind(stream); }

  // The next group into group(); false at the end or on a malformed group.
  bool Next() {
    char code[kCodeLineCapacity];
    // Failing here, between two groups, is the normal end and does not mark the file malformed; a
    // missing value line below does.
    if (!ReadTextLine(stream_, code, kCodeLineCapacity)) return false;
    const std::optional<int32_t> number = ParseDxfCode(code);
    if (!ReadTextLine(stream_, value_, kValueLineCapacity) || !number || *number < 0 || *number > kLargestCode)
      return Fail();
    group_.code = *number;
    group_.value.assign(value_);
    if (IsRealCode(group_.code)) {
      const std::optional<double> real = ParseDxfReal(group_.value);
      // The code and the text are already replaced here, so after false the group may be half new
      // and must not be used.
      if (!real) return Fail();
      group_.real = *real;
    } else if (IsWholeCode(group_.code)) {
      const std::optional<int16_t> whole = ParseDxfInt16(group_.value);
      if (!whole) return Fail();
      group_.whole = *whole;
    }
    return true;
  }

  const Group& group() const { return group_; }
  bool IsZero(std::string_view name) const {
    return group_.code == 0 && WithoutTrailingSpace(group_.value) == name;
  }
  bool malformed() const { return malformed_; }

 private:
  bool Fail() {
    malformed_ = true;
    return false;
  }

  std::FILE* stream_;
  Group group_;
  char value_[kValueLineCapacity];
  bool malformed_ = false;
};

// The defaults an entity of each kind starts from.
DxfEntity NewEntity(DxfKind kind) {
  DxfEntity e;
  e.kind = kind;
  if (kind == DxfKind::kInsert) {
    // Code 70 is the column count in an insert but flag bits in a polyline, and code 42 is a scale
    // in an insert but a bulge in a vertex. Hence inserts alone get these values.
    e.flags = 1;  // one column
    e.r42 = 1;
  }
  return e;
}

// The match is exact, case included. VERTEX and SEQEND are not in the table because ReadEntities
// handles them by name.
std::optional<DxfKind> KindOf(std::string_view name) {
  static constexpr std::pair<std::string_view, DxfKind> kKinds[] = {
      {"LINE", DxfKind::kLine}, {"CIRCLE", DxfKind::kCircle},     {"ARC", DxfKind::kArc},
      {"TEXT", DxfKind::kText}, {"POLYLINE", DxfKind::kPolyline}, {"INSERT", DxfKind::kInsert}};
  for (const auto& [n, kind] : kKinds)
    if (n == name) return kind;
  return std::nullopt;
}

// Fills one set of fields for all kinds, whatever the code means in each; a repeated code
// overwrites the earlier value.
void Store(DxfEntity& e, const Group& g) {
  switch (g.code) {
    // Text keeps its trailing blanks as content; the names below lose them so that they compare
    // equal when looked up.
    case 1: e.text = g.value; break;
    case 2: e.name = WithoutTrailingSpace(g.value); break;
    case 7: e.style = WithoutTrailingSpace(g.value); break;
    case 10: e.x = g.real; break;
    case 20: e.y = g.real; break;
    case 11: e.x2 = g.real; break;
    case 21: e.y2 = g.real; break;
    case 40: e.r40 = g.real; break;
    case 41: e.r41 = g.real; break;
    case 42: e.r42 = g.real; break;
    case 44: e.r44 = g.real; break;
    case 45: e.r45 = g.real; break;
    case 50: e.r50 = g.real; break;
    case 51: e.r51 = g.real; break;
    case 62: e.colour = g.whole; break;
    case 70: e.flags = g.whole; break;
    case 71: e.i71 = g.whole; break;
    case 72: e.i72 = g.whole; break;
    case 73: e.i73 = g.whole; break;
    default: break;
  }
}

class DxfFileReader {
 public:
  explicit DxfFileReader(std::FILE* stream) : in_(stream) {}

  DxfDocument Read() {
    bool more = in_.Next();
    while (more) {
      // Passes over everything outside a section, and also the groups of sections that have no
      // reader below, up to the next SECTION.
      if (!in_.IsZero("SECTION")) {
        more = in_.Next();
        continue;
      }
      if (!in_.Next()) break;
      if (in_.group().code != 2) {
        doc_.malformed = true;
        break;
      }
      const std::string section(WithoutTrailingSpace(in_.group().value));
      more = in_.Next();
      if (section == "HEADER")
        more = more && ReadHeader();
      else if (section == "BLOCKS")
        more = more && ReadBlocks();
      else if (section == "ENTITIES")
        more = more && ReadEntities(doc_.entities);
      if (more && in_.IsZero("ENDSEC")) more = in_.Next();
    }
    // Joins the two sources of the mark: a section without its name, noted here, and a group the
    // lower layer could not read.
    doc_.malformed = doc_.malformed || in_.malformed();
    // Moves the document out, so Read serves once per reader.
    return std::move(doc_);
  }

 private:
  // Reads the groups up to the next code-0 group, handing each to store;
  // false at the end of the file.
  template <class Handler>
  bool ReadUpToZero(Handler&& store) {
    for (;;) {
      if (!in_.Next()) return false;
      if (in_.group().code == 0) return true;
      store(in_.group());
    }
  }

  bool ReadHeader() {
    // Where the next codes 10 and 20 go. After $EXTMIN they fill extMinX and extMinY; any other
    // variable sets both to null, so that its own point is ignored.
    std::optional<double>*x = nullptr, *y = nullptr;
    while (!in_.IsZero("ENDSEC")) {
      const Group& g = in_.group();
      if (g.code == 9) {
        x = g.value == "$EXTMIN" ? &doc_.extMinX : g.value == "$EXTMAX" ? &doc_.extMaxX : nullptr;
        y = g.value == "$EXTMIN" ? &doc_.extMinY : g.value == "$EXTMAX" ? &doc_.extMaxY : nullptr;
      } else if (x != nullptr && g.code == 10) {
        *x = g.real;
      } else if (y != nullptr && g.code == 20) {
        *y = g.real;
      }
      if (!in_.Next()) return false;
    }
    return true;
  }

  bool ReadBlocks() {
    while (!in_.IsZero("ENDSEC")) {
      if (!in_.IsZero("BLOCK")) {
        if (!in_.Next()) return false;
        continue;
      }
      // A BLOCK's head is read as if it were an insert, because Store already puts its name (2)
      // and base point (10, 20) into the fields needed here.
      DxfEntity header = NewEntity(DxfKind::kInsert);
      if (!ReadUpToZero([&](const Group& g) { Store(header, g); })) return false;
      DxfBlock block{header.x, header.y, {}};
      const bool more = ReadEntities(block.entities);
      // Stored before the check of more, so a block cut off by the end keeps its entities. A
      // second block of the same name replaces the first.
      doc_.blocks[header.name] = std::move(block);
      if (!more) return false;
      // ENDBLK can carry groups of its own, which are passed over to reach the next BLOCK or
      // ENDSEC.
      if (in_.IsZero("ENDBLK") && !ReadUpToZero([](const Group&) {})) return false;
    }
    return true;
  }

  // Entities up to ENDSEC or ENDBLK (left as the current group).
  bool ReadEntities(std::vector<DxfEntity>& out) {
    // The polyline still open: its vertices follow as entities of their own, and it joins out only
    // at SEQEND, thus in the order of its end.
    std::optional<DxfEntity> polyline;
    while (!in_.IsZero("ENDSEC") && !in_.IsZero("ENDBLK")) {
      // A copy, since ReadUpToZero overwrites the current group.
      const std::string name(WithoutTrailingSpace(in_.group().value));
      const std::optional<DxfKind> kind = KindOf(name);
      // VERTEX and kinds not read here go into a line entity, so that their groups are consumed
      // and a vertex has fields for its point and bulge.
      DxfEntity e = NewEntity(kind.value_or(DxfKind::kLine));
      const bool more = ReadUpToZero([&](const Group& g) { Store(e, g); });
      if (name == "VERTEX") {
        // Spline frame points only steer the curve and do not lie on it, so they are left out. A
        // vertex outside a polyline is dropped.
        if (polyline && !(e.flags & kSplineFramePoint)) polyline->vertices.push_back({e.x, e.y, e.r42});
      } else if (name == "SEQEND") {
        if (polyline) out.push_back(std::move(*polyline));
        polyline.reset();
      } else if (kind == DxfKind::kPolyline) {
        polyline = std::move(e);
      } else if (kind) {
        out.push_back(std::move(e));
      } else {
        // Counted per name for the message to the user; VERTEX and SEQEND never get here.
        ++doc_.skipped[name];
      }
      if (!more) {
        // A polyline cut off by the end still shows what it had.
        if (polyline) out.push_back(std::move(*polyline));
        return false;
      }
    }
    return true;
  }

  DxfGroupReader in_;
  DxfDocument doc_;
};

}  // namespace

bool ProbeDxfFile(std::FILE* stream) {
  DxfGroupReader in(stream);
  while (in.Next())
    if (in.IsZero("SECTION")) return true;
  return false;
}

DxfDocument ReadDxfFile(std::FILE* stream) { return DxfFileReader(stream).Read(); }

}  // namespace penmoor
