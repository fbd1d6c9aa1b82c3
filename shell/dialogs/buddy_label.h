// A label whose mnemonic moves the focus to its field.
#pragma once

class QLabel;
class QWidget;

namespace penmoor {

// Made beside buddy, in its parent.
QLabel* BuddyLabel(const char* text, QWidget* buddy);

}  // namespace penmoor
