// Text on the clipboard: the edited text's selected characters as runs
// with their styles (the drawing's own format) and as plain UTF-8, and
// the readers that put either into the edited text or a new text.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framework/data_object.h"

namespace penmoor {

class CPicText;
class CTabloView;

void AddTextFormats(const CPicText& text, DataObject& data);

// Into the edited text at the caret, replacing its selection; without
// one, into a new text, frontmost and selected. Inside the caller's
// change; damaged runs throw the archive's error.
void ReadFormattedText(CTabloView& view, const std::vector<uint8_t>& bytes);
// UTF-8 up to a terminating 0 or the data's end; characters a text
// cannot hold become '?'.
void ReadPlainText(CTabloView& view, const std::vector<uint8_t>& bytes);

}  // namespace penmoor
