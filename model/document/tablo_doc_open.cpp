// Opening a drawing: empty files, foreign files and compound files.
#include <exception>
#include <filesystem>
#include <system_error>

#include "model/document/import_hook.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"
#include "platform/framework/document_template.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

bool IsEmptyFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 &&
         !error;
}

}  // namespace

bool CTabloDoc::OnOpenDocument(const std::string& path) {
  if (IsEmptyFile(path)) {
    // An empty file becomes a new drawing saved under its name.
    if (!OnNewDocument()) return false;
    return DoSave(path, true);
  }
  if (ImportFile(path, 0, nullptr)) return OpenForeignFile(path);
  return OleDocument::OnOpenDocument(path);
}

bool CTabloDoc::OpenForeignFile(const std::string& path) {
  try {
    if (!OnNewDocument()) return false;
    if (firstPage == nullptr || firstPage->root == nullptr) throw MemoryException();
    SetModifiedFlag(true);
    const WaitScope wait;
    // A new untitled drawing, not one named after the foreign file.
    if (GetDocTemplate() != nullptr) GetDocTemplate()->SetDefaultTitle(*this);
    OpenAsUntitled();
    CPicObj* root = firstPage->root;
    const bool imported = ImportFile(path, 1, root);
    for (CPicObj* child = root->backmost; child != nullptr; child = child->front) {
      child->SetSelected(false);
    }
    root->CommitChanges(nullptr);
    return imported;
  } catch (const std::exception& e) {
    // Else the failure would show as an empty message.
    ReportSaveLoadException(e, false, path);
    return false;
  }
}

}  // namespace penmoor
