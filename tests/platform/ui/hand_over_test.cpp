// The hand-over channel: messages reach the running editor in order, dead
// and stale channels, a second listener, and peers that send garbage, send
// in pieces or belong to another user.
#include "platform/ui/hand_over.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace penmoor {
namespace {

using Received = std::vector<std::pair<int32_t, std::string>>;

// The server reads when the event loop runs; a test runs the loop until what it waits for has
// happened, and fails after a generous limit instead of hanging.
bool ProcessEventsUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(5000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

void AppendLittleEndian(QByteArray& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>(value >> shift));
}

// A message as a second editor writes it, built by hand so that the test pins the format.
QByteArray WireMessage(int32_t showCommand, const std::string& commandLine, const char* magic = "PMHO",
                       std::optional<uint32_t> length = std::nullopt) {
  QByteArray bytes(magic, 4);
  AppendLittleEndian(bytes, static_cast<uint32_t>(showCommand));
  AppendLittleEndian(bytes, length.value_or(static_cast<uint32_t>(commandLine.size())));
  bytes.append(commandLine.data(), static_cast<qsizetype>(commandLine.size()));
  return bytes;
}

sockaddr_un SocketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

class HandOverTest : public testing::Test {
 protected:
  HandOverServer::Receiver Collect() {
    return [this](const HandOverMessage& message) {
      received_.emplace_back(message.showCommand, message.commandLine);
    };
  }

  bool WaitForMessages(size_t count) {
    return ProcessEventsUntil([&] { return received_.size() >= count; });
  }

  // A peer that writes raw bytes; returns once they are in the channel.
  void WriteRaw(QLocalSocket& peer, const QByteArray& bytes) {
    peer.write(bytes);
    ASSERT_TRUE(peer.waitForBytesWritten(1000));
  }

  QTemporaryDir folder_;
  std::string channel_ = folder_.filePath("channel").toStdString();
  Received received_;
};

TEST_F(HandOverTest, QuickHandOversAllArriveInTheirOrder) {
  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  EXPECT_TRUE(server.IsListening());
  // Both are sent before the server's loop has run once.
  ASSERT_TRUE(SendHandOver({3, "\"Quick Start.pmr\" /Lesson \"/Page=\\\"Cover\\\"\""}, channel_));
  ASSERT_TRUE(SendHandOver({1, "-Clipart \"Kätzchen.pmr\""}, channel_));
  ASSERT_TRUE(WaitForMessages(2));
  EXPECT_EQ(received_, (Received{{3, "\"Quick Start.pmr\" /Lesson \"/Page=\\\"Cover\\\"\""},
                                 {1, "-Clipart \"Kätzchen.pmr\""}}));
}

TEST_F(HandOverTest, TheLongestCommandLineArrivesAndALongerOneIsNotSent) {
  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  std::string longest(64 * 1024, 'x');
  EXPECT_FALSE(SendHandOver({1, longest + "x"}, channel_));
  ASSERT_TRUE(SendHandOver({1, longest}, channel_));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{1, longest}}));
}

TEST_F(HandOverTest, NothingIsHandedOverWhenNoEditorListens) {
  EXPECT_FALSE(SendHandOver({1, "a.pmr"}, channel_));
  {
    HandOverServer server(Collect());
    ASSERT_TRUE(server.Listen(channel_));
  }
  // The editor that ended took its channel with it.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(channel_)));
  EXPECT_FALSE(SendHandOver({1, "a.pmr"}, channel_));
}

TEST_F(HandOverTest, AStaleChannelOfACrashedEditorIsTakenOver) {
  // A bound socket whose owner died without removing it.
  int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = SocketAddress(channel_);
  ASSERT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(descriptor);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(channel_)));
  EXPECT_FALSE(SendHandOver({1, "lost.pmr"}, channel_));

  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  ASSERT_TRUE(SendHandOver({1, "found.pmr"}, channel_));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{1, "found.pmr"}}));
}

TEST_F(HandOverTest, ASecondEditorCannotTakeTheChannelOfARunningOne) {
  auto first = std::make_unique<HandOverServer>(Collect());
  ASSERT_TRUE(first->Listen(channel_));
  HandOverServer second([](const HandOverMessage&) { ADD_FAILURE() << "the second editor received"; });
  EXPECT_FALSE(second.Listen(channel_));
  EXPECT_FALSE(second.IsListening());
  EXPECT_FALSE(first->Listen(channel_));  // already listening

  ASSERT_TRUE(SendHandOver({1, "a.pmr"}, channel_));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{1, "a.pmr"}}));

  first.reset();
  EXPECT_TRUE(second.Listen(channel_));
}

TEST_F(HandOverTest, APeerSendingGarbageIsDroppedWithoutAMessage) {
  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  const std::pair<const char*, QByteArray> cases[] = {
      {"wrong magic", WireMessage(1, "a.pmr", "PMHX")},
      {"wrong first byte", QByteArray("X")},
      {"oversized length", WireMessage(1, "", "PMHO", 64 * 1024 + 1)},
      {"largest length", WireMessage(1, "", "PMHO", 0xFFFFFFFF)},
  };
  for (const auto& [name, bytes] : cases) {
    QLocalSocket peer;
    peer.connectToServer(QString::fromStdString(channel_));
    ASSERT_TRUE(peer.waitForConnected(1000)) << name;
    WriteRaw(peer, bytes);
    EXPECT_TRUE(ProcessEventsUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }))
        << name << ": the server kept the connection";
  }
  // The channel still works, and nothing came before this message.
  ASSERT_TRUE(SendHandOver({1, "after.pmr"}, channel_));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{1, "after.pmr"}}));
}

TEST_F(HandOverTest, AMessageArrivingInPiecesIsPutTogether) {
  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  QByteArray bytes = WireMessage(2, "/Lesson \"Quick Start.pmr\"");
  QLocalSocket peer;
  peer.connectToServer(QString::fromStdString(channel_));
  ASSERT_TRUE(peer.waitForConnected(1000));
  // Cuts inside the magic, the show command, the length and the text.
  qsizetype start = 0;
  for (qsizetype cut : {1, 6, 11, 15}) {
    WriteRaw(peer, bytes.mid(start, cut - start));
    start = cut;
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
    EXPECT_TRUE(received_.empty()) << "a message after " << cut << " bytes";
  }
  WriteRaw(peer, bytes.mid(start));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{2, "/Lesson \"Quick Start.pmr\""}}));
}

TEST_F(HandOverTest, APeerOfAnotherUserIsDropped) {
  if (geteuid() != 0) GTEST_SKIP() << "connecting as another user needs root";
  HandOverServer server(Collect());
  ASSERT_TRUE(server.Listen(channel_));
  // Open the channel to everyone, so that only the peer check stands in the way.
  ASSERT_EQ(chmod(folder_.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_EQ(chmod(channel_.c_str(), 0777), 0);
  sockaddr_un address = SocketAddress(channel_);
  QByteArray bytes = WireMessage(1, "stranger.pmr");

  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Only system calls here: the child shares nothing with the test's threads.
    const uid_t kNobody = 65534;
    if (setuid(kNobody) != 0) _exit(2);
    int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(3);
    if (write(descriptor, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size()) _exit(4);
    close(descriptor);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not write to the channel";

  // Handed on in the order of connecting: once this one is here, the stranger's was dealt with.
  ASSERT_TRUE(SendHandOver({1, "own.pmr"}, channel_));
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(received_, (Received{{1, "own.pmr"}}));
}

TEST(HandOverChannelTest, TheChannelIsPrivateToTheUser) {
  std::string runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(HandOverChannelPath(), runtimeFolder + "/penmoor-hand-over");

  unsetenv("XDG_RUNTIME_DIR");
  std::string inTemp = HandOverChannelPath();
  setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
  EXPECT_EQ(inTemp, QDir::tempPath().toStdString() + "/penmoor-hand-over-" + std::to_string(geteuid()));
}

}  // namespace
}  // namespace penmoor
