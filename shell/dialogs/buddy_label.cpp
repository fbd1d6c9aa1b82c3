/*
 * Creates a label as a sibling of its field and links them.
 */
#include "shell/dialogs/buddy_label.h"

#include <QLabel>

namespace penmoor {

QLabel* BuddyLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

}  // namespace penmoor
