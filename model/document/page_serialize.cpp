// A page's record in the document and the content of its own stream.
#include <cstdint>
#include <cstring>

#include "model/objects/byte_string.h"
#include "model/document/document_page.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/archive.h"
#include "platform/framework/class_registry.h"
#include "platform/framework/document.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

constexpr uint8_t kPageRecordVersion = 1;
constexpr uint8_t kPageStreamVersion = 0;

[[noreturn]] void FailPage(const char* why) {
  throw ArchiveException(ArchiveException::Cause::kGeneric, why);
}

}  // namespace

const RuntimeClass CDocumentPage::kClass{"CDocumentPage", 1, CreateObject<CDocumentPage>, nullptr};

namespace {
const ClassRegistration registration(CDocumentPage::kClass);
}  // namespace

void CDocumentPage::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    archive.WriteU8(kPageRecordVersion);
    WriteByteString(archive, streamName);
    WriteByteString(archive, displayName);
    return;
  }
  archive.ReadU8();  // the version tells nothing yet
  // A cut stream name would name another stream, so it is refused; a long
  // tab text is only cut.
  const std::size_t streamLength = ReadByteString(archive, streamName, sizeof streamName);
  if (streamLength == 0 || streamLength >= sizeof streamName) FailPage("page stream name of bad length");
  if (std::strlen(streamName) != streamLength) FailPage("page stream name with a NUL byte");
  ReadByteString(archive, displayName, sizeof displayName);
  document = dynamic_cast<PageDocument*>(archive.GetDocument());
}

void CDocumentPage::SerializeContent(Archive& archive) {
  if (archive.IsStoring()) {
    archive.WriteU8(kPageStreamVersion);
    archive.WriteObject(root);
    return;
  }
  archive.ReadU8();  // the version tells nothing yet
  PersistentObject* read = archive.ReadObject(&CPicShape::kClass, true);
  if (read == nullptr) FailPage("page stream without a root");
  root = static_cast<CPicObj*>(read);
}

}  // namespace penmoor
