// An enhanced metafile carried inside a Windows metafile: the old
// format's readers draw its own records, newer ones find the enhanced
// picture in comment escapes at its start and draw that instead.
//
// Each escape (META_ESCAPE, MFCOMMENT) carries one piece:
//   u32 "WMFC"  u32 1  u32 0x00010000  u16 checksum  u32 0
//   u32 pieces  u32 this piece's size  u32 bytes left after it  u32 whole size
//   the piece
// The first piece's checksum makes the 16-bit words of the whole enhanced
// metafile and it sum to zero.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/metafile/little_endian.h"

namespace penmoor {

// wmf: an 18-byte header and records, no placeable header. Empty when wmf
// has no valid header.
std::vector<uint8_t> WmfCarryingEnhanced(MetaBytes wmf, MetaBytes emf);

// The enhanced metafile the escapes carry, when they are complete and
// agree with each other; checked field by field, since they come from
// files.
std::optional<std::vector<uint8_t>> EnhancedCarriedBy(MetaBytes wmf);

}  // namespace penmoor
