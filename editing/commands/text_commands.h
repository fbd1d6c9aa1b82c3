// The parts of the text commands that others call.
#pragma once

#include <string>

namespace penmoor {

class CTabloView;

// The characters the Font dialog shows its font with: the edited text's
// selection; with a caret, the text from the word that holds the caret
// on (when three characters remain from there) or all of it; else the
// backmost selected text object's text.
std::string FontSampleText(CTabloView& view);

}  // namespace penmoor
