// The lessons and clip-art choices: one check box per item of
// "CheckItemsIn", with its size from "CheckBoxStatusText".
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/setupkit/dialog_ids.h"
#include "platform/setupkit/setup_dialog.h"

namespace penmoor {
namespace {

// One class serves both choices: the id picks the heading, the item names and their number, and
// each box starts from its item of the input list. Ticking a box changes no symbol; the states are
// read from boxes_ when Collect runs.
class CheckListDialog : public SetupDialog {
 public:
  CheckListDialog(int id, SetupSymbols& symbols, QWidget* parent)
      : SetupDialog(symbols, "CANCEL", parent) {
    const bool lessons = id == kLessonsDialog;
    // Any id other than kLessonsDialog is taken as the clip-art dialog.
    const size_t count = lessons ? kLessonCount : kClipArtCount;
    Body()->addWidget(new QLabel(
        lessons ? QStringLiteral("Choose the lessons:") : QStringLiteral("Choose the clip art:"),
        this));
    auto* grid = new QGridLayout;
    // Items count from 1, in the lists as in the object names "Item1", "Item2" and so on.
    for (size_t item = 1; item <= count; ++item) {
      const QString name = (lessons ? QStringLiteral("Lesson %1") : QStringLiteral("Clip art %1"))
                               .arg(item);
      auto* box = new QCheckBox(name + "  " + ToQString(symbols.Item("CheckBoxStatusText", item)),
                                this);
      box->setObjectName(QStringLiteral("Item%1").arg(item));
      box->setChecked(symbols.Item("CheckItemsIn", item) == "ON");
      // Columns of eight, filled downwards: item 9 lands in row 0 of column 1, and the 16 clip-art
      // items fill two columns.
      grid->addWidget(box, int((item - 1) % 8), int((item - 1) / 8));
      boxes_.push_back(box);
    }
    Body()->addLayout(grid);
    AddButton(QStringLiteral("OK"), "CONTINUE")->setDefault(true);
    AddButton(QStringLiteral("Cancel"), "CANCEL");
  }

 protected:
  void Collect() override {
    symbols_.MakeList("CheckItemsOut", 0, {});
    // Unchecked boxes are added as "OFF" rather than left out, so each answer keeps the position
    // of its item in CheckItemsIn.
    for (QCheckBox* box : boxes_) symbols_.AddItem("CheckItemsOut", box->isChecked() ? "ON" : "OFF");
  }

 private:
  std::vector<QCheckBox*> boxes_;
};

}  // namespace

std::unique_ptr<SetupDialog> MakeCheckListDialog(int id, SetupSymbols& symbols, QWidget* parent) {
  return std::make_unique<CheckListDialog>(id, symbols, parent);
}

}  // namespace penmoor
