// The Colors dialog: the colour list in a grid with New, Delete and
// Change beside a colour mixer. It edits a copy of the list, which
// becomes the program's list only when the user confirms. The colour
// palette and the Colors command run it through RunColorsDialog; until
// the program installs the dialog it answers "cancelled", and a test may
// install its own.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace penmoor {

class CColorGrid;
class CColorList;
class ColorMixer;

// The colour the user confirmed; none when cancelled.
using ColorsDialogRunner = std::function<std::optional<uint32_t>(uint32_t colour)>;

std::optional<uint32_t> RunColorsDialog(uint32_t colour);
// An empty runner restores "cancelled".
void SetColorsDialogRunner(ColorsDialogRunner runner);
// Installs the dialog below as the runner, over g_colorList; threeD
// tells whether the 3-D controls setting is on when it opens.
void InstallColorsDialog(std::function<bool()> threeD);

enum class ColorsAction : uint8_t { kNone, kNew, kChange, kDelete };

class CChooseColorDialog : public QDialog {
 public:
  // colour: 0x00BBGGRR; the working list is a deep copy of list.
  CChooseColorDialog(uint32_t colour, const CColorList& list, bool ctl3d, QWidget* parent = nullptr);
  ~CChooseColorDialog() override;

  uint32_t CurrentColour() const { return current_; }
  // The edited list, handed over once the user confirmed.
  std::unique_ptr<CColorList> TakeList();
  // Applies what is pending as OK does: mixed and not yet added, the
  // colour is added; mixed further after New, it changes the new entry.
  void ApplyPending();
  uint32_t ReadRgbFields();

  CColorGrid& Grid() const { return *grid_; }
  ColorMixer& Mixer() const { return *mixer_; }
  QPushButton& NewButton() const { return *new_; }
  QPushButton& DeleteButton() const { return *delete_; }
  QPushButton& ChangeButton() const { return *change_; }

  void accept() override;

 private:
  void OnNew();
  void OnDelete();
  void OnChange();
  void GridSelectionChanged();

  std::unique_ptr<CColorList> list_;
  CColorGrid* grid_;
  ColorMixer* mixer_;
  QPushButton* new_;
  QPushButton* delete_;
  QPushButton* change_;
  ColorsAction lastAction_ = ColorsAction::kNone;
  bool closing_ = false;
  uint32_t current_;
};

}  // namespace penmoor
