// Colour and clip records: one per colour, mode, pass and clip, shared by
// every edge of an object through 32 hash buckets.
#include <cstring>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Chunk size of the record pool: a drawing pass rarely needs more than a
// few hundred colours, so one or two chunks serve most renders.
constexpr uint32_t kRecordsPerChunk = 128;
constexpr uint32_t kRecordPoolTag = 0x44444444;

int BucketOf(const ScanState& s, uint32_t colour, RenderMode mode) {
  const uint32_t mixed = ((colour >> 16) + (colour >> 8) + colour) >> 3;
  const uint64_t sum = static_cast<uint64_t>(mode) + static_cast<uint64_t>(s.currentClip) +
                       static_cast<uint64_t>(s.owner->passCounter) + mixed;
  return static_cast<int>(sum & (ScanState::kColourBuckets - 1));
}

}  // namespace

uint64_t RecordPriority(int64_t pass, RenderMode mode, uint32_t red, uint32_t green, uint32_t blue) {
  return static_cast<uint64_t>(pass) << kPriorityPassShift |
         static_cast<uint64_t>(mode & 7) << kPriorityModeShift | (red >> 3) << 10 |
         (green >> 3) << 5 | (blue >> 3);
}

void InitRecords(ScanState& s) {
  BlockPool::Init(s.recordPool, sizeof(ColorRecord), kRecordsPerChunk, true, kRecordPoolTag);
}

ColorRecord* NewRecord(ScanState& s) {
  auto* r = static_cast<ColorRecord*>(BlockPool::Alloc(s.recordPool));
  if (!r) return nullptr;
  std::memset(static_cast<void*>(r), 0, sizeof(ColorRecord));
  r->owner = s.owner;
  r->pass = s.owner->passCounter;
  r->recordNext = s.records;
  s.records = r;
  return r;
}

void FreeRecords(ScanState& s) {
  for (ColorRecord* r = s.records; r;) {
    ColorRecord* next = r->recordNext;
    BlockPool::Free(s.recordPool, r);
    r = next;
  }
  s.records = nullptr;
  std::memset(s.buckets, 0, sizeof s.buckets);
}

ColorRecord* FindColorRecord(ScanState& s, uint32_t colour, RenderMode mode) {
  if (colour == 0) return nullptr;
  // Only records of the current pass can match: the chains start afresh
  // with each pass, so lookups never wade through earlier objects.
  if (s.bucketsPass != s.owner->passCounter) {
    std::memset(s.buckets, 0, sizeof s.buckets);
    s.bucketsPass = s.owner->passCounter;
  }
  const uint32_t key = ColourKey(colour);
  const int bucket = BucketOf(s, colour, mode);
  for (ColorRecord* r = s.buckets[bucket]; r; r = r->bucketNext) {
    if (r->colourKey == key && r->pass == s.owner->passCounter && r->mode == mode &&
        r->clipId == s.currentClip)
      return r;
  }
  ColorRecord* r = NewRecord(s);
  if (!r) return nullptr;
  r->clipId = s.currentClip;
  r->clip = s.currentClipRecord;
  r->colourKey = key;
  r->red = colour & 0xFF;
  r->green = (colour >> 8) & 0xFF;
  r->blue = (colour >> 16) & 0xFF;
  r->mode = mode;
  r->priority = RecordPriority(r->pass, mode, r->red, r->green, r->blue);
  r->bucketNext = s.buckets[bucket];
  s.buckets[bucket] = r;
  return r;
}

}  // namespace penmoor
