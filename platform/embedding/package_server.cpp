/*
 * Embeds a file whole and opens it again through the desktop. CreateFromFile stores the class id,
 * the name, the bytes and a picture made from the name; ReadPackage gets the name and bytes back,
 * and DoVerb writes them to a fresh temporary folder and passes that path to the launcher. Storage
 * errors are turned into false or an empty result in CreateFromFile and ReadPackage. The stream
 * names are shared by writer and reader, so changing one makes stored packages unreadable.
 */
#include "platform/embedding/package_server.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/embedding/package_picture.h"
#include "platform/embedding/presentation_stream.h"
#include "platform/framework/client_item.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

// {A2B7589E-20EF-4BA6-BE5B-C4A14BB3CC24}, in stored byte order: our own,
// since the streams are laid out our way.
constexpr ClassId kPackageClassId{0x9E, 0x58, 0xB7, 0xA2, 0xEF, 0x20, 0xA6, 0x4B,
                                  0xBE, 0x5B, 0xC4, 0xA1, 0x4B, 0xB3, 0xCC, 0x24};

void Put(Storage& storage, const char* name, const void* data, size_t size) {
  storage.CreateStream(name).Write(data, size);
}

std::vector<uint8_t> ReadStream(Storage& storage, const char* name) {
  Stream stream = storage.OpenStream(name, Access::kRead);
  std::vector<uint8_t> bytes(stream.Size());
  // Cut to what was really read, in case that is less than the stated size.
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  return bytes;
}

bool LaunchWithDesktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace

PackageServer::PackageServer() : launcher_(LaunchWithDesktop) {}

// An empty function cannot be called, so it is replaced by the desktop launcher and launcher_
// stays callable.
void PackageServer::SetLauncher(Launcher launcher) { launcher_ = launcher ? std::move(launcher) : LaunchWithDesktop; }

ClassId PackageServer::Class() const { return kPackageClassId; }

bool PackageServer::TakesFile(const std::string& path, const ClassId&) const {
  // Takes any existing regular file whatever its class, which is why this server suits the
  // fallback place: registered as an ordinary one, it would claim files ahead of servers listed
  // after it.
  return QFileInfo(QString::fromStdString(path)).isFile();
}

bool PackageServer::CreateFromFile(const std::string& path, Storage& storage) {
  QFile file(QString::fromStdString(path));
  // The file is opened before the storage is touched, so an unreadable path leaves the storage as
  // it was.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  const QByteArray name = QFileInfo(file).fileName().toUtf8();
  try {
    storage.SetClassId(kPackageClassId);
    Put(storage, kPackageNameStream, name.constData(), static_cast<size_t>(name.size()));
    Put(storage, kPackageBytesStream, bytes.constData(), static_cast<size_t>(bytes.size()));
    const std::vector<uint8_t> picture = PresentationBytes(PackagePicture(name.toStdString()));
    Put(storage, kPresentationStreamName, picture.data(), picture.size());
  } catch (const StorageError&) {
    return false;
  }
  return true;
}

std::optional<PackagedFile> ReadPackage(Storage& storage) {
  try {
    // Both streams must be there; a missing one means the storage is not a package, not an empty
    // file.
    if (!storage.HasStream(kPackageNameStream) || !storage.HasStream(kPackageBytesStream)) return std::nullopt;
    const std::vector<uint8_t> name = ReadStream(storage, kPackageNameStream);
    return PackagedFile{std::string(name.begin(), name.end()), ReadStream(storage, kPackageBytesStream)};
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

bool PackageServer::DoVerb(ClientItem& item, int verb) {
  // Verbs lists a single entry, so 0 is the one valid index.
  if (verb != 0 || item.document == nullptr) return false;
  Storage storage = item.ItemStorage();
  const std::optional<PackagedFile> packaged = ReadPackage(storage);
  if (!packaged) return false;
  // The copy outlives this call: the desktop's program reads it later.
  QTemporaryDir folder(QDir::tempPath() + "/penmoor-package-XXXXXX");
  // Without this the destructor would delete the folder on return, perhaps before the launched
  // program has read the copy.
  folder.setAutoRemove(false);
  if (!folder.isValid()) return false;
  // Only the name's last part: a stored name must not lead out of the folder.
  const QString name = QFileInfo(QString::fromUtf8(packaged->name.data(), static_cast<qsizetype>(packaged->name.size()))).fileName();
  // A stored name such as "../x/notes.txt" comes down to "notes.txt"; one that ends in a slash
  // leaves nothing and becomes "object".
  QFile copy(folder.filePath(name.isEmpty() ? QStringLiteral("object") : name));
  if (!copy.open(QIODevice::WriteOnly) ||
      copy.write(reinterpret_cast<const char*>(packaged->bytes.data()), static_cast<qint64>(packaged->bytes.size())) !=
          static_cast<qint64>(packaged->bytes.size()))
    return false;
  // Closing flushes buffered bytes, so the launched program finds the whole file.
  copy.close();
  return launcher_(copy.fileName().toStdString());
}

PackageServer& ThePackageServer() {
  // Built on first use and kept until the program ends, so a pointer to it can stay registered.
  static PackageServer server;
  return server;
}

}  // namespace penmoor
