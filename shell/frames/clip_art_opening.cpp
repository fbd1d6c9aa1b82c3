/*
 * Keeps one program-wide flag that each scope raises and then restores, so nested scopes leave it
 * set until the outermost ends.
 */
#include "shell/frames/clip_art_opening.h"

namespace penmoor {
namespace {

bool g_openingAsClipArt = false;

}  // namespace

bool OpeningAsClipArt() { return g_openingAsClipArt; }

OpeningAsClipArtScope::OpeningAsClipArtScope() : previous_(g_openingAsClipArt) { g_openingAsClipArt = true; }

OpeningAsClipArtScope::~OpeningAsClipArtScope() { g_openingAsClipArt = previous_; }

}  // namespace penmoor
