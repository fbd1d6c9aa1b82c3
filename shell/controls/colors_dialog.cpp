/*
 * Keeps a colour grid and a colour mixer in step through one current colour, and returns that
 * colour with the edited list on confirmation. Picking a cell loads the mixer, mixing updates the
 * current colour, and the buttons read the three channel fields before touching the grid. OK first
 * settles a colour that was mixed but not applied, then closes. The runner then puts the edited
 * list in place of the global one.
 */
#include "shell/controls/colors_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

#include "editing/view/keep_text_edit.h"
#include "editing/view/view_tools.h"
#include "platform/ui/color_mixer.h"
#include "shell/colours/color_list.h"
#include "shell/controls/color_grid.h"

namespace penmoor {
namespace {

constexpr QSize kGridArea{360, 230};

// A function-local static exists from its first use, so a runner can be installed at any point of
// program start.
ColorsDialogRunner& Runner() {
  static ColorsDialogRunner runner;
  return runner;
}

HlsConversions ColourListScale() {
  return {[](uint32_t colour) {
            const ColorHls hls = RgbToHls(colour);
            return MixerHls{hls.hue, hls.saturation, hls.lightness};
          },
          [](MixerHls hls) {
            return HlsToRgb(ColorHls{static_cast<int16_t>(hls.hue), static_cast<int16_t>(hls.saturation),
                                     static_cast<int16_t>(hls.lightness)});
          }};
}

// Without a list this counts as cancelled. After OK the old list is deleted, so a pointer kept to
// it dangles from then on; the colour goes back with its top byte set, 0x00336699 as 0xFF336699.
std::optional<uint32_t> RunOverColourList(uint32_t colour, bool threeD) {
  if (g_colorList == nullptr) return std::nullopt;
  const KeepTextEdit keep(ActiveView());
  CChooseColorDialog dialog(colour & 0xFFFFFF, *g_colorList, threeD, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::unique_ptr<CColorList> edited = dialog.TakeList();
  delete g_colorList;
  g_colorList = edited.release();
  return dialog.CurrentColour() | 0xFF000000u;
}

}  // namespace

std::optional<uint32_t> RunColorsDialog(uint32_t colour) {
  // Calling an empty std::function throws, hence the test.
  return Runner() ? Runner()(colour) : std::nullopt;
}

void SetColorsDialogRunner(ColorsDialogRunner runner) { Runner() = std::move(runner); }

void InstallColorsDialog(std::function<bool()> threeD) {
  // threeD is asked at each opening, so a changed setting shows the next time; it must not be
  // empty.
  SetColorsDialogRunner([threeD = std::move(threeD)](uint32_t colour) { return RunOverColourList(colour, threeD()); });
}

// list_ is declared before grid_, so the copy exists by the time the grid is made over it.
CChooseColorDialog::CChooseColorDialog(uint32_t colour, const CColorList& list, bool ctl3d, QWidget* parent)
    : QDialog(parent),
      list_(std::make_unique<CColorList>(list)),
      grid_(new CColorGrid(*list_, ctl3d, this)),
      mixer_(new ColorMixer(ColourListScale(), this)),
      new_(new QPushButton("&New", this)),
      delete_(new QPushButton("&Delete", this)),
      change_(new QPushButton("&Change", this)),
      current_(colour & 0xFFFFFF) {
  setWindowTitle("Color");
  auto* gridHolder = new QWidget(this);
  gridHolder->setFixedSize(kGridArea);
  grid_->setParent(gridHolder);
  grid_->FitInto(QRect(QPoint(0, 0), kGridArea));
  grid_->SelectColor(current_ | 0xFF000000u);
  mixer_->SetColour(current_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QGridLayout(this);
  layout->addWidget(gridHolder, 0, 0, 1, 3);
  layout->addWidget(new_, 1, 0);
  layout->addWidget(delete_, 1, 1);
  layout->addWidget(change_, 1, 2);
  layout->addWidget(mixer_, 0, 3, 2, 1);
  layout->addWidget(buttons, 2, 0, 1, 4);
  // Without this, Enter on a focused one of these buttons would press it instead of OK.
  for (QPushButton* button : {new_, delete_, change_}) button->setAutoDefault(false);
  connect(new_, &QPushButton::clicked, this, &CChooseColorDialog::OnNew);
  connect(delete_, &QPushButton::clicked, this, &CChooseColorDialog::OnDelete);
  connect(change_, &QPushButton::clicked, this, &CChooseColorDialog::OnChange);
  // The callbacks are set after the first selection and colour, so that setup cannot overwrite
  // current_ through them.
  grid_->onSelectionChanged = [this] { GridSelectionChanged(); };
  mixer_->onChange = [this](uint32_t mixed) { current_ = mixed; };
}

// Defined here, where CColorList is a complete type, as unique_ptr needs to delete it.
CChooseColorDialog::~CChooseColorDialog() = default;

// Leaves list_ null: a second call returns null.
std::unique_ptr<CColorList> CChooseColorDialog::TakeList() { return std::move(list_); }

// One field that is no whole number leaves current_ untouched, with no channel taken alone. Red
// sits in the low byte: 255, 128, 0 gives 0x000080FF, and a typed 300 wraps to 44.
uint32_t CChooseColorDialog::ReadRgbFields() {
  int channels[3];
  const MixerField fields[] = {MixerField::kRed, MixerField::kGreen, MixerField::kBlue};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    channels[i] = mixer_->Field(fields[i]).text().trimmed().toInt(&ok);
    if (!ok) return current_;
  }
  // As the fields take them: a byte each.
  current_ = static_cast<uint32_t>(channels[0] & 0xFF) | static_cast<uint32_t>(channels[1] & 0xFF) << 8 |
             static_cast<uint32_t>(channels[2] & 0xFF) << 16;
  return current_;
}

void CChooseColorDialog::OnNew() {
  grid_->AddColor(ReadRgbFields(), true);
  lastAction_ = ColorsAction::kNew;
}

// The fields are read after the deletion, so a new selection that the grid reports meanwhile has
// already reached the mixer.
void CChooseColorDialog::OnDelete() {
  grid_->DeleteSelected();
  lastAction_ = ColorsAction::kDelete;
  current_ = ReadRgbFields();
}

void CChooseColorDialog::OnChange() {
  const uint32_t colour = ReadRgbFields();
  // ApplyPending sets closing_ and nothing clears it, so later calls keep to this branch.
  if (closing_) {
    grid_->AddColor(colour, false);
  } else {
    grid_->ChangeSelected(colour);
  }
  lastAction_ = ColorsAction::kChange;
}

void CChooseColorDialog::GridSelectionChanged() {
  current_ = grid_->GetSelectedColor();
  mixer_->SetColour(current_);
}

// The comparison covers all 32 bits and is made before the grid changes. After Change or Delete a
// further mix adds nothing to the list, though CurrentColour still returns it.
void CChooseColorDialog::ApplyPending() {
  closing_ = true;
  const bool mixed = current_ != grid_->GetSelectedColor();
  if (mixed && lastAction_ == ColorsAction::kNone) {
    OnNew();
  } else if (mixed && lastAction_ == ColorsAction::kNew) {
    OnChange();
  }
}

void CChooseColorDialog::accept() {
  // Reads first, because ApplyPending compares current_ with the grid; QDialog::accept comes last,
  // as it ends exec and the caller then takes the list.
  ReadRgbFields();
  ApplyPending();
  QDialog::accept();
}

}  // namespace penmoor
