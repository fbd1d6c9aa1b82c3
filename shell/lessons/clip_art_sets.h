// The sixteen clip-art sets shipped in the Motifry folder: each one
// drawing of several motifs, named after what it holds.
#pragma once

#include <string>
#include <vector>

#include "model/document/tablo_doc.h"
#include "shell/lessons/motifs.h"

namespace penmoor {

inline constexpr int kClipArtSetCount = 16;

// The sets the lessons use: Quick Start's, and lessons 2 to 6's.
inline constexpr int kQuickStartClipArtSet = 4;
inline constexpr int kLessonClipArtSets[] = {5, 10, 11, 12, 13};

struct ClipArtSet {
  std::string name;  // the file's name without ".pmr", shown in the menu
  std::vector<Motif> motifs;
  bool landscape = false;
};

// Set number 1 to 16.
const ClipArtSet& ClipArtSetNumber(int number);

// The set's motifs laid out in rows on a page of its own proportions.
void BuildClipArtSet(CTabloDoc& doc, const ClipArtSet& set);

}  // namespace penmoor
