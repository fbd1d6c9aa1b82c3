// CAboutDialog: the program's icon, its title line, our notices and OK,
// with an etched line between the texts and the button.
#pragma once

#include <QDialog>
#include <QLine>

class QLabel;
class QPushButton;

namespace penmoor {

inline constexpr const char* kAboutTitleLine = "Penmoor 95";

class CAboutDialog : public QDialog {
 public:
  explicit CAboutDialog(QWidget* parent = nullptr);

  // The etched line's upper (dark) row; the light row lies below it.
  QLine Separator() const;
  QLabel& LegalNotice() { return *legal_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QLabel* legal_;
  QPushButton* ok_;
};

// The About command's action: the box, modal.
void RunAboutDialog();

}  // namespace penmoor
