/*
 * Lets the user embed either a new object of a listed type or an existing file, and leaves the
 * choice in fromFile, path and newType. The radio buttons steer both halves: ShowChoice shows the
 * controls that belong to the checked one, and DoDataExchange checks and stores the matching input
 * on saving.
 */
#include "shell/dialogs/insert_object_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/document/drawing_class_id.h"
#include "platform/embedding/object_server.h"
#include "platform/ui/user_prompts.h"
#include "shell/dialogs/dialog_buttons.h"

namespace penmoor {
namespace {

// Types Create New could make: every server but ours and those that need
// a file to start from.
void FillTypes(QListWidget& list) {
  for (const ObjectServer* server : ObjectServers()) {
    if (server->Class() == kDrawingClassId || server->ProgId() == "Package") continue;
    list.addItem(QString::fromStdString(server->TypeName()));
  }
}

}  // namespace

CInsertObjectDialog::CInsertObjectDialog(QWidget* parent)
    : ExchangeDialog(parent),
      createNew_(new QRadioButton("Create &New", this)),
      createFromFile_(new QRadioButton("Create from &File", this)),
      types_(new QListWidget(this)),
      file_(new QLineEdit(this)),
      browse_(new QPushButton("&Browse...", this)) {
  setWindowTitle("Insert Object");
  FillTypes(*types_);
  // With no type to offer, Create New cannot be picked and the dialog stays with files.
  createNew_->setEnabled(types_->count() > 0);
  createFromFile_->setChecked(true);
  auto* choices = new QVBoxLayout;
  choices->addWidget(createNew_);
  choices->addWidget(createFromFile_);
  choices->addStretch();
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_);
  fileRow->addWidget(browse_);
  auto* middle = new QVBoxLayout;
  middle->addWidget(types_);
  middle->addLayout(fileRow);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(choices);
  layout->addLayout(middle);
  layout->addWidget(AddDialogButtons(*this, Qt::Vertical));
  // One connection is enough: the two radio buttons share a parent and exclude each other, so
  // createNew_ toggles whenever the choice changes.
  connect(createNew_, &QRadioButton::toggled, this, [this] { ShowChoice(); });
  connect(browse_, &QPushButton::clicked, this, [this] { BrowseForFile(); });
  // The file button was checked before the signal was connected, so the first state has to be
  // shown by hand.
  ShowChoice();
  // The path is typed first; Enter confirms it.
  file_->setFocus();
  // Centred on its parent, as the command opens it.
  if (parent != nullptr) move(parent->geometry().center() - rect().center());
}

void CInsertObjectDialog::ShowChoice() {
  const bool fileChosen = createFromFile_->isChecked();
  types_->setVisible(!fileChosen);
  file_->setVisible(fileChosen);
  browse_->setVisible(fileChosen);
}

void CInsertObjectDialog::BrowseForFile() {
  FileDialogRequest request;
  request.title = "Browse";
  request.filter = "All Files (*)";
  // When the user cancels the file dialog, the path already typed stays in the field.
  if (const std::optional<std::string> chosen = CurrentUserPrompts().AskOpenFileName(request)) {
    file_->setText(QString::fromStdString(*chosen));
  }
}

void CInsertObjectDialog::DoDataExchange(DataExchange& dx) {
  // Loading fills in the path alone; the radio buttons are set up by the constructor.
  if (!dx.Saving()) {
    file_->setText(QString::fromStdString(path));
    return;
  }
  fromFile = createFromFile_->isChecked();
  if (fromFile) {
    path = file_->text().toStdString();
    // isFile is false for an empty path, a missing file and a directory, so these all fail here.
    // path has already taken the typed text by then.
    if (!QFileInfo(file_->text()).isFile()) dx.Fail(*file_, "The file does not exist.");
    return;
  }
  // Filling the list selects nothing by itself, so there may be no current row.
  if (types_->currentItem() == nullptr) {
    dx.Fail(*types_, "Choose a type of object.");
    return;
  }
  // Written for a new object alone; the file branch returns earlier and leaves newType as it was.
  newType = types_->currentItem()->text().toStdString();
}

}  // namespace penmoor
