/*
 * Builds the dialog's icon buttons under consecutive control ids and exchanges three choices with
 * them. The constructor first makes the buttons, then gives them their group leaders, and last
 * puts them in layouts. A group's leader is its first button, and DoDataExchange names the groups
 * by the same leaders. Button() turns a control id into an array slot, so it needs the slots the
 * first loop fills.
 */
#include "shell/dialogs/align_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/controls/icon_button.h"
#include "shell/controls/icon_radio_exchange.h"
#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {

namespace {

// The pictures of the buttons 170 to 189, in control order.
constexpr std::array<int32_t, CAlignDialog::kButtonCount> kBitmaps{
    308, 309, 311, 313, 324, 318, 322, 320,  // Vertical: align, space evenly
    308, 329, 341, 325, 340, 338, 336, 334,  // Horizontal
    308, 342, 343, 344,                      // Match
};

// Ids 170 to 177 belong to the vertical group, 178 to 185 to the horizontal one and 186 to 189 to
// the match row. The picture order in kBitmaps has to follow the same split.
constexpr uint32_t kVerticalLeader = 170;
constexpr uint32_t kHorizontalLeader = 178;
constexpr uint32_t kMatchLeader = 186;
constexpr int kRowLength = 4;

}  // namespace

CAlignDialog::CAlignDialog(QWidget* parent) : ExchangeDialog(parent) {
  setWindowTitle("Align");
  for (int i = 0; i < kButtonCount; ++i) {
    const uint32_t id = kFirstButton + static_cast<uint32_t>(i);
    auto* button = new CIconButton(this, QPoint(0, 0), id);
    button->ResetSizes();
    button->LoadBitmap(kBitmaps[static_cast<size_t>(i)]);
    button->SizeToBitmap();
    button->setFocusPolicy(Qt::StrongFocus);
    buttons_[static_cast<size_t>(i)] = button;
  }
  for (CIconButton* button : buttons_) {
    const uint32_t id = button->ControlId();
    // Id 180 is not below 178 but is below 186, so its leader is 178.
    const uint32_t leader = id < kHorizontalLeader ? kVerticalLeader : id < kMatchLeader ? kHorizontalLeader : kMatchLeader;
    button->SetGroup(this, &Button(leader));
  }
  // Two rows ("Align", "Space evenly") of four in each box.
  auto box = [this](const char* title, uint32_t first) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    const std::array<const char*, 2> labels{"Align", "Space evenly"};
    for (int row = 0; row < 2; ++row) {
      grid->addWidget(new QLabel(labels[static_cast<size_t>(row)], group), row, 0, Qt::AlignVCenter);
      for (int col = 0; col < kRowLength; ++col) {
        // Row 1, column 2 of the horizontal box is 178 + 1 * 4 + 2 = 184, slot 14 of the array.
        // Adding it to the grid makes it a child of the group box instead of the dialog.
        CIconButton& button = Button(first + static_cast<uint32_t>(row * kRowLength + col));
        grid->addWidget(&button, row, col + 1);
      }
    }
    return group;
  };
  auto* match = new QHBoxLayout;
  match->addWidget(new QLabel("&Match", this));
  for (int col = 0; col < kRowLength; ++col) match->addWidget(&Button(kMatchLeader + static_cast<uint32_t>(col)));
  match->addStretch();
  auto* rows = new QVBoxLayout;
  rows->addWidget(box("&Vertical", kVerticalLeader));
  rows->addWidget(box("H&orizontal", kHorizontalLeader));
  rows->addLayout(match);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(rows);
  layout->addWidget(AddDialogButtons(*this, Qt::Vertical), 0, Qt::AlignTop);
  // The keys start in the first box, as the tab order runs.
  Button(kVerticalLeader).setFocus(Qt::OtherFocusReason);
}

// An id past 189 makes at() throw, and so does one below 170, as the unsigned subtraction wraps to
// a huge index.
CIconButton& CAlignDialog::Button(uint32_t controlId) { return *buttons_.at(controlId - kFirstButton); }

void CAlignDialog::DoDataExchange(DataExchange& dx) {
  DDX_IconRadio(dx, Button(kVerticalLeader), firstChoice);
  DDX_IconRadio(dx, Button(kHorizontalLeader), secondChoice);
  DDX_IconRadio(dx, Button(kMatchLeader), thirdChoice);
}

}  // namespace penmoor
