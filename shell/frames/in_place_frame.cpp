#include "shell/frames/in_place_frame.h"

#include <QKeyEvent>
#include <QSizeGrip>
#include <algorithm>

#include "editing/commands/editing_commands.h"
#include "editing/tools/tool_host.h"
#include "editing/view/tablo_view.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/settings/profile.h"
#include "platform/storage/storage_error.h"
#include "render/interchange/drawing_object_server.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/main_frame.h"
#include "shell/dialogs/toolbars_dialog.h"

namespace penmoor {
namespace {

CInPlaceFrame* g_openFrame = nullptr;

CTabloView* ContainerViewOf(const CTabloCntrItem& item) {
  if (item.document == nullptr) return nullptr;
  for (DocumentView* shown : item.document->Views()) {
    auto* view = dynamic_cast<CTabloView*>(shown);
    if (view != nullptr && view->ShownPage() == item.page) return view;
  }
  return nullptr;
}

std::string WorkFile(const QTemporaryDir& folder) { return folder.filePath("object.pmr").toStdString(); }

}  // namespace

CInPlaceFrame* CInPlaceFrame::Current() { return g_openFrame; }

CInPlaceFrame* CInPlaceFrame::Activate(CTabloCntrItem& item) {
  if (g_openFrame != nullptr) g_openFrame->Close();
  CTabloView* container = ContainerViewOf(item);
  if (container == nullptr || item.picture == nullptr || !item.document) return nullptr;
  auto* frame = new CInPlaceFrame(*container, item);
  if (!frame->Open()) {
    delete frame;
    return nullptr;
  }
  return frame;
}

CInPlaceFrame::CInPlaceFrame(CTabloView& container, CTabloCntrItem& item)
    : QWidget(&container), container_(container), item_(item) {
  Profile profile;
  settings_ = ParseOleToolbarSettings(ReadSetting(profile, kOleToolbarSettings));
}

CInPlaceFrame::~CInPlaceFrame() {
  if (view_ != nullptr) view_->DetachDocument();
  if (g_openFrame == this) g_openFrame = nullptr;
}

bool CInPlaceFrame::Open() {
  if (!work_.isValid()) return false;
  doc_ = std::make_unique<CTabloDoc>();
  try {
    Storage storage = item_.ItemStorage();
    if (!OpenEmbeddedDrawing(storage, *doc_, WorkFile(work_))) return false;
  } catch (const StorageError&) {
    return false;
  }
  // Its rulers and page tabs draw as they do inside a container.
  doc_->SetInPlaceActive(true);
  view_ = new CTabloView(this);
  AddEditingCommands(*view_);
  view_->AttachDocument(*doc_, nullptr);
  view_->Commands().On(kCmdToolbars, [this] { RunToolbarsCommand(); });
  grip_ = new QSizeGrip(this);
  grip_->setObjectName(QString::number(kResizeBarId));
  view_->installEventFilter(this);
  container_.installEventFilter(this);
  g_openFrame = this;
  item_.state = ClientItemState::kActiveUI;
  item_.inPlaceSite = this;
  ShowMainToolBars(false);
  setGeometry(ItemPosition());
  show();
  view_->show();
  view_->OnInitialUpdate();
  view_->setFocus();
  container_.update();
  return true;
}

QRect CInPlaceFrame::ItemPosition() const {
  Rect bounds;
  Rect::SetEmpty(bounds);
  item_.picture->GetBounds(bounds, true);
  Matrix toClient;
  container_.GetDocToClientMatrix(toClient);
  RECT r;
  Matrix::TransformRectToRECT(toClient, bounds, r, true);
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void CInPlaceFrame::SetItemRects() {
  if (!closing_) setGeometry(ItemPosition());
}

void CInPlaceFrame::ShowMainToolBars(bool show) {
  ToolFrame* main = g_toolHost != nullptr ? g_toolHost->MainWindow() : nullptr;
  if (auto* frame = dynamic_cast<CMainFrame*>(main)) frame->ShowToolBars(show);
}

void CInPlaceFrame::OnSizeChild(const QSize& pixels) {
  Matrix toDoc;
  container_.GetClientToDocMatrix(toDoc);
  Rect size;
  Matrix::TransformRECT(toDoc, RECT{0, 0, pixels.width(), pixels.height()}, size);
  Rect origin;
  Matrix::TransformRECT(toDoc, RECT{0, 0, 0, 0}, origin);
  Rect bounds;
  doc_->GetBounds(bounds);
  const int32_t width = std::max(size.xmax - origin.xmax, kMinInPlaceTwips);
  const int32_t height = std::max(size.ymax - origin.ymax, kMinInPlaceTwips);
  doc_->SetBounds(Rect{bounds.xmin, bounds.xmin + width, bounds.ymin, bounds.ymin + height});
}

void CInPlaceFrame::resizeEvent(QResizeEvent*) {
  if (view_ == nullptr) return;
  view_->setGeometry(rect());
  grip_->move(width() - grip_->width(), height() - grip_->height());
  grip_->raise();
  OnSizeChild(size());
  Rect bounds;
  doc_->GetBounds(bounds);
  view_->ZoomToRect(bounds, false);
}

bool CInPlaceFrame::eventFilter(QObject* watched, QEvent* event) {
  const bool escape = watched == view_ && event->type() == QEvent::KeyPress &&
                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  if (escape || (watched == &container_ && event->type() == QEvent::MouseButtonPress)) {
    Close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void CInPlaceFrame::RunToolbarsCommand() {
  ToolbarsChoices choices;
  choices.colorButtons = settings_.colorButtons;
  choices.largeButtons = settings_.largeButtons;
  choices.drawingBar = settings_.drawingToolbar;
  choices.standardBar = settings_.standardToolbar;
  const std::optional<ToolbarsChoices> chosen = CurrentToolbarsPrompt().Edit(choices);
  if (!chosen) return;
  settings_ = {chosen->largeButtons, chosen->colorButtons, chosen->standardBar, chosen->drawingBar};
  Profile profile;
  WriteSetting(profile, kOleToolbarSettings, FormatOleToolbarSettings(settings_));
}

void CInPlaceFrame::Close() {
  if (closing_) return;
  closing_ = true;
  container_.removeEventFilter(this);
  try {
    Storage storage = item_.ItemStorage();
    StoreEmbeddedDrawing(*doc_, storage, WorkFile(work_));
  } catch (const StorageError&) {
    // The object keeps what it held before the edit.
  }
  item_.state = ClientItemState::kLoaded;
  item_.inPlaceSite = nullptr;
  item_.ReloadPicture();
  item_.OnChange(ItemChange::kChanged);
  if (item_.document != nullptr) item_.document->SetModifiedFlag(true);
  ShowMainToolBars(true);
  if (g_openFrame == this) g_openFrame = nullptr;
  hide();
  container_.update();
  container_.setFocus();
  deleteLater();
}

}  // namespace penmoor
