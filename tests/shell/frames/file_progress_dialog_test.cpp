// The note of the Import and Export commands as a real widget offscreen.
#include "shell/frames/file_progress_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace penmoor {
namespace {

// The note has to be visible from its constructor alone, as no show call is made, and it must not
// be modal or offer a button.
TEST(FileProgressDialog, ShowsItsOneLineCentredOverItsOwnerAtOnce) {
  QWidget owner;
  owner.setGeometry(100, 80, 900, 600);
  owner.show();
  struct Case {
    int32_t id;
    const char* text;
  };
  for (const Case& c : {Case{kDialogImportProgress, "Importing file..."}, Case{kDialogExportProgress, "Exporting file..."}}) {
    CFileProgressDialog note(c.id, &owner);
    EXPECT_TRUE(note.isVisible());
    EXPECT_FALSE(note.isModal());
    const QList<QLabel*> labels = note.findChildren<QLabel*>();
    // Stops here unless there is exactly one label, since labels[0] is read next.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), c.text);
    EXPECT_TRUE(note.findChildren<QAbstractButton*>().isEmpty());
    const QPoint centre = owner.mapToGlobal(owner.rect().center());
    // Both centres are in screen coordinates; the four pixels allow for rounding.
    EXPECT_LE((note.geometry().center() - centre).manhattanLength(), 4);
    EXPECT_GT(note.width(), note.height());
  }
}

}  // namespace
}  // namespace penmoor
