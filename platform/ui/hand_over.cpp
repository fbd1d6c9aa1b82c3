// The hand-over channel on QLocalServer and QLocalSocket.
//
// A message on the wire, all numbers little-endian:
//   4 bytes  magic "PMHO"
//   int32    show command
//   uint32   length of the command line in bytes
//   length   the command line, UTF-8
#include "platform/ui/hand_over.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <utility>

namespace penmoor {
namespace {

constexpr char kMagic[4] = {'P', 'M', 'H', 'O'};
constexpr qsizetype kHeaderBytes = 12;
// A command line is a few paths and switches; the limit keeps a broken peer from making the
// editor allocate at will.
constexpr uint32_t kMaxCommandLineBytes = 64 * 1024;
// A running editor on the same machine accepts at once (the kernel does, even before the editor's
// loop runs); a channel that does not answer by then is dead.
constexpr int kConnectTimeoutMs = 1000;
// The whole message fits in the socket's kernel buffer, so writing never waits for the reader.
constexpr int kWriteTimeoutMs = 1000;
// A peer that has not sent its whole message by then is dropped, so that it does not hold up the
// messages of the editors that connected after it.
constexpr int kMessageTimeoutMs = 5000;
constexpr const char* kChannelName = "penmoor-hand-over";

void AppendUint32(QByteArray& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t ReadUint32(const char* bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

QByteArray EncodeMessage(const HandOverMessage& message) {
  QByteArray bytes(kMagic, sizeof kMagic);
  AppendUint32(bytes, static_cast<uint32_t>(message.showCommand));
  AppendUint32(bytes, static_cast<uint32_t>(message.commandLine.size()));
  bytes.append(message.commandLine.data(), static_cast<qsizetype>(message.commandLine.size()));
  return bytes;
}

bool PeerIsSameUser(qintptr descriptor) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == geteuid();
}

QString ChannelName(const std::string& channelPath) { return QFile::decodeName(channelPath.c_str()); }

// Whether an editor answers on the channel.
bool Answers(const QString& channel) {
  QLocalSocket probe;
  probe.connectToServer(channel);
  bool answered = probe.waitForConnected(kConnectTimeoutMs);
  probe.abort();
  return answered;
}

// Collects one message from bytes that may arrive in pieces.
class MessageReader {
 public:
  enum class Status { kIncomplete, kComplete, kRefused };

  Status Append(const QByteArray& bytes) {
    buffer_.append(bytes);
    size_t magicBytes = std::min(sizeof kMagic, static_cast<size_t>(buffer_.size()));
    if (std::memcmp(buffer_.constData(), kMagic, magicBytes) != 0) return Status::kRefused;
    if (buffer_.size() < kHeaderBytes) return Status::kIncomplete;
    uint32_t length = ReadUint32(buffer_.constData() + 8);
    if (length > kMaxCommandLineBytes) return Status::kRefused;
    if (buffer_.size() < kHeaderBytes + static_cast<qsizetype>(length)) return Status::kIncomplete;
    message_.showCommand = static_cast<int32_t>(ReadUint32(buffer_.constData() + 4));
    message_.commandLine.assign(buffer_.constData() + kHeaderBytes, length);
    return Status::kComplete;
  }

  HandOverMessage TakeMessage() { return std::move(message_); }

 private:
  QByteArray buffer_;
  HandOverMessage message_;
};

// One second editor's connection, from accept until its message (if any) is handed on.
struct Connection {
  QLocalSocket* socket = nullptr;  // a child of the server; deleted later once finished
  QTimer* deadline = nullptr;      // a child of the socket: it may fire while this record goes
  MessageReader reader;
  std::optional<HandOverMessage> message;
  bool finished = false;  // the socket is closed; nothing more will come
};

}  // namespace

struct HandOverServer::State {
  Receiver receiver;
  QLocalServer server;
  std::deque<std::unique_ptr<Connection>> connections;  // in the order they were accepted
  bool delivering = false;

  void Accept();
  void Read(Connection& connection);
  void Finish(Connection& connection);
  void Deliver();
  void CloseAll();
};

void HandOverServer::State::Accept() {
  while (QLocalSocket* socket = server.nextPendingConnection()) {
    if (!PeerIsSameUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto connection = std::make_unique<Connection>();
    Connection* c = connection.get();
    c->socket = socket;
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, c] {
      Read(*c);
      Deliver();
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, c] {
      Read(*c);
      Finish(*c);
      Deliver();
    });
    c->deadline = new QTimer(socket);
    c->deadline->setSingleShot(true);
    QObject::connect(c->deadline, &QTimer::timeout, socket, [this, c] {
      Finish(*c);
      Deliver();
    });
    c->deadline->start(kMessageTimeoutMs);
    connections.push_back(std::move(connection));
    Read(*c);
  }
  Deliver();
}

void HandOverServer::State::Read(Connection& connection) {
  if (connection.finished) return;
  switch (connection.reader.Append(connection.socket->readAll())) {
    case MessageReader::Status::kIncomplete:
      return;
    case MessageReader::Status::kComplete:
      connection.message = connection.reader.TakeMessage();
      break;
    case MessageReader::Status::kRefused:
      break;
  }
  Finish(connection);
}

// The socket's signals go first: aborting emits them, and the connection may be gone before the
// socket is deleted.
void HandOverServer::State::Finish(Connection& connection) {
  if (connection.finished) return;
  connection.finished = true;
  connection.deadline->stop();
  connection.socket->disconnect();
  connection.socket->abort();
  connection.socket->deleteLater();
}

// Hands on the messages of finished connections in accept order. A receiver that runs an event
// loop may bring more messages; the outer call hands them on after it returns.
void HandOverServer::State::Deliver() {
  if (delivering) return;
  delivering = true;
  while (!connections.empty() && connections.front()->finished) {
    std::optional<HandOverMessage> message = std::move(connections.front()->message);
    connections.pop_front();
    if (message) receiver(*message);
  }
  delivering = false;
}

void HandOverServer::State::CloseAll() {
  for (const std::unique_ptr<Connection>& connection : connections) Finish(*connection);
  connections.clear();
  server.close();
}

std::string HandOverChannelPath() {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeFolder != nullptr && *runtimeFolder != '\0') {
    return std::string(runtimeFolder) + "/" + kChannelName;
  }
  return QFile::encodeName(QDir::tempPath()).toStdString() + "/" + kChannelName + "-" +
         std::to_string(geteuid());
}

bool SendHandOver(const HandOverMessage& message, const std::string& channelPath) {
  if (message.commandLine.size() > kMaxCommandLineBytes) return false;
  QLocalSocket socket;
  socket.connectToServer(ChannelName(channelPath));
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // In a shared temp folder another user could listen there; it must not learn what this user opens.
  if (!PeerIsSameUser(socket.socketDescriptor())) return false;
  socket.write(EncodeMessage(message));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(kWriteTimeoutMs)) return false;
  }
  socket.disconnectFromServer();
  return true;
}

HandOverServer::HandOverServer(Receiver receiver) : state_(std::make_unique<State>()) {
  state_->receiver = std::move(receiver);
  state_->server.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&state_->server, &QLocalServer::newConnection, &state_->server,
                   [state = state_.get()] { state->Accept(); });
}

HandOverServer::~HandOverServer() { state_->CloseAll(); }

bool HandOverServer::Listen(const std::string& channelPath) {
  if (state_->server.isListening()) return false;
  QString channel = ChannelName(channelPath);
  if (Answers(channel)) return false;
  // Nobody answers: a socket file there was left by an editor that crashed.
  std::error_code error;
  if (std::filesystem::is_socket(channelPath, error)) QLocalServer::removeServer(channel);
  return state_->server.listen(channel);
}

bool HandOverServer::IsListening() const { return state_->server.isListening(); }

}  // namespace penmoor
