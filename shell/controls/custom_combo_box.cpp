/*
 * Funnels a picked item, Enter, and leaving an edited field into one command to the toolbar that
 * is the box's parent. Values set by code block the box's signals and clear the field's modified
 * mark, so they send nothing. In owner-drawn boxes the list's delegate and the closed box's paint
 * handler share the same DrawItem.
 */
#include "shell/controls/custom_combo_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QValidator>

#include "platform/ui/system_colors.h"
#include "shell/controls/control_command_bar.h"

namespace penmoor {
namespace {

// The list's items drawn by their box.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  // The delegate is a child of the box, so the reference holds for as long as the delegate lives.
  explicit OwnerDrawDelegate(CCustomComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Whatever pen, brush or clip DrawItem sets must not carry over to the next item.
    painter->save();
    box_.DrawItem(*painter, option.rect, index.row(), (option.state & QStyle::State_Selected) != 0);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return box_.MeasureItem(); }

 private:
  CCustomComboBox& box_;
};

// Limits what the user types, not what the box shows: a chosen item
// longer than the limit ("Show Page") still shows whole.
class TypedLengthValidator : public QValidator {
 public:
  TypedLengthValidator(int characters, QObject* parent) : QValidator(parent), characters_(characters) {}
  State validate(QString& input, int&) const override {
    // Invalid, unlike Intermediate, makes the line edit refuse the keystroke: with a limit of 3,
    // "100" passes and "1000" cannot be typed.
    return input.size() <= characters_ ? Acceptable : Invalid;
  }

 private:
  int characters_;
};

// A new box takes three characters until told otherwise.
constexpr int kDefaultTypedLength = 3;

}  // namespace

CCustomComboBox::CCustomComboBox(QWidget* parent, uint32_t id, bool editable) : QComboBox(parent), id_(id) {
  // Comes first, because lineEdit() is null until the box is editable, and the event filter and
  // the length limit both need it.
  setEditable(editable);
  setInsertPolicy(QComboBox::NoInsert);
  // A list-only box takes the focus by click but is left out of the Tab order.
  setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
  if (QLineEdit* edit = lineEdit()) edit->installEventFilter(this);
  LimitEditText(kDefaultTypedLength);
  // Only the user's choices reach the bar: activated is not sent for a
  // selection made in code.
  connect(this, &QComboBox::activated, this, [this] { NotifyBar(); });
}

void CCustomComboBox::UseOwnerDrawing() {
  ownerDrawn_ = true;
  setItemDelegate(new OwnerDrawDelegate(*this));
}

void CCustomComboBox::LimitEditText(int characters) {
  // A list-only box has no line edit, so the limit does nothing there.
  if (QLineEdit* edit = lineEdit()) edit->setValidator(new TypedLengthValidator(characters, edit));
}

int CCustomComboBox::NotifyBar() {
  // A cross-cast, as ControlCommandBar is no QWidget; only the direct parent counts, not a bar
  // further up.
  auto* bar = dynamic_cast<ControlCommandBar*>(parentWidget());
  return bar != nullptr ? bar->OnControlCommand(id_) : 0;
}

void CCustomComboBox::FillItemBackground(QPainter& painter, const QRect& rect, bool selected) const {
  painter.fillRect(rect, selected ? GetSysColor(SysColor::kHighlight, palette()) : palette().color(QPalette::Base));
}

void CCustomComboBox::DrawItem(QPainter&, const QRect&, int, bool) const {}

void CCustomComboBox::SetValue(int32_t value) {
  const QSignalBlocker block(this);
  setCurrentIndex(value);
  update();
}

void CCustomComboBox::SetText(const std::string& text) {
  const QSignalBlocker block(this);
  // Dropping the selection also clears the field, so it has to precede the new text.
  setCurrentIndex(-1);
  setEditText(QString::fromStdString(text));
  // Otherwise leaving the field later would send this text as the user's choice.
  if (QLineEdit* edit = lineEdit()) edit->setModified(false);
}

bool CCustomComboBox::IsBusy() const {
  return isHidden() || view()->isVisible() || hasFocus() || (lineEdit() != nullptr && lineEdit()->hasFocus());
}

void CCustomComboBox::OnEnter() {
  // Cleared before the focus moves: ReturnFocusToView takes it from the field, and a text still
  // marked modified would notify the bar a second time.
  if (QLineEdit* edit = lineEdit()) edit->setModified(false);
  NotifyBar();
  hidePopup();
  if (auto* bar = dynamic_cast<ControlCommandBar*>(parentWidget())) bar->ReturnFocusToView();
}

void CCustomComboBox::keyPressEvent(QKeyEvent* event) {
  // Reached by list-only boxes; in an editable box the event filter takes Enter first.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return OnEnter();
  QComboBox::keyPressEvent(event);
}

// The typing field: Enter applies, leaving it with a changed text too.
bool CCustomComboBox::eventFilter(QObject* watched, QEvent* event) {
  QLineEdit* edit = lineEdit();
  if (edit != nullptr && watched == edit) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OnEnter();
        // Consumed, so the line edit does not act on the same Enter again.
        return true;
      }
    } else if (event->type() == QEvent::FocusOut && edit->isModified()) {
      // Cleared first, so another focus change during the command cannot send it twice. The event
      // itself still goes on to the field, which needs it to end its editing state.
      edit->setModified(false);
      NotifyBar();
      hidePopup();
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// An owner-drawn box shows its selected item drawn as in the list.
void CCustomComboBox::paintEvent(QPaintEvent* event) {
  if (!IsOwnerDrawn()) return QComboBox::paintEvent(event);
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // The edit field part leaves out the arrow, so the item cannot paint over it. With no selection
  // (index -1) the field stays empty.
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  if (currentIndex() >= 0) DrawItem(painter, field, currentIndex(), hasFocus());
}

}  // namespace penmoor
