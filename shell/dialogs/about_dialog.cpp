/*
 * Lays out the icon, title, credits, notice and OK button in a grid and paints a grooved line
 * above the button. The line is worked out from the button's position at each paint, so it follows
 * the layout. RunAboutDialog shows the dialog and waits for it to close.
 */
#include "shell/dialogs/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstring>

#include "platform/ui/string_table.h"
#include "shell/app/desktop_registration.h"
#include "shell/dialogs/dialog_strings.h"

namespace penmoor {
namespace {

constexpr int kIconSize = 32;
constexpr int kSmallFontPoints = 7;

QLabel* IconLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFixedSize(kIconSize, kIconSize);
  QPixmap icon;
  // Shown where the platform reads SVG images; the box keeps the place.
  if (icon.loadFromData(reinterpret_cast<const uchar*>(ProgramIconSvg()),
                        static_cast<uint>(std::strlen(ProgramIconSvg())), "SVG")) {
    label->setPixmap(icon.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  return label;
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent),
      title_(new QLabel(kAboutTitleLine, this)),
      legal_(new QLabel(QString::fromStdString(LoadString(kStrAboutNotice) + LoadString(kStrAboutNoticeMore)), this)),
      ok_(new QPushButton("OK", this)) {
  setWindowTitle("About Penmoor");
  // Where this font is not installed, Qt picks a substitute.
  QFont small("Small Fonts");
  small.setPointSize(kSmallFontPoints);
  small.setWeight(QFont::Normal);
  legal_->setFont(small);
  // Without wrapping, a long notice would widen the dialog.
  legal_->setWordWrap(true);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QGridLayout(this);
  layout->addWidget(IconLabel(this), 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(title_, 0, 1);
  layout->addWidget(new QLabel("A freehand vector drawing editor.\nWritten by the Penmoor developers.", this), 1, 1);
  layout->addWidget(legal_, 2, 1);
  // Row 3 holds no widget; its height leaves room for the separator.
  layout->setRowMinimumHeight(3, 12);
  layout->addWidget(ok_, 4, 0, 1, 2, Qt::AlignRight);
  setMinimumWidth(320);
}

// The button's right edge sets both ends, giving equal margins: at width 320 and right 308 the
// line runs from 12 to 308, seven pixels above the button.
QLine CAboutDialog::Separator() const {
  const int y = ok_->geometry().top() - 7;
  const int right = ok_->geometry().right();
  return QLine(width() - right, y, right, y);
}

void CAboutDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  const QLine line = Separator();
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(line);
  painter.setPen(palette().color(QPalette::Light));
  // A light line directly under the dark one makes the groove.
  painter.drawLine(line.translated(0, 1));
}

void RunAboutDialog() {
  // The dialog lives on the stack, as exec returns only once it is closed. With no active window
  // it simply has no parent.
  CAboutDialog dialog(QApplication::activeWindow());
  dialog.exec();
}

}  // namespace penmoor
