// The hand-over of a second editor's command line to the editor that
// already runs for the same user: one message a connection over a local
// socket, handed on in the order the second editors connected.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace penmoor {

struct HandOverMessage {
  int32_t showCommand = 1;
  std::string commandLine;  // the second editor's whole command line (JoinCommandLine text)
};

// The per-user channel of the running editor: a socket path inside $XDG_RUNTIME_DIR (private to the
// user), else inside the temp folder with the user's uid in its name.
std::string HandOverChannelPath();

// Hands the message to the running editor; false when no editor listens (or it could not be sent),
// when the listener belongs to another user, or when the command line is too long to hand over.
bool SendHandOver(const HandOverMessage& message, const std::string& channelPath = HandOverChannelPath());

// The running editor's side: receives messages on the UI thread's event loop. Peers of other users,
// messages with a wrong magic or an oversized command line, and peers that stall are dropped.
class HandOverServer {
 public:
  using Receiver = std::function<void(const HandOverMessage&)>;
  explicit HandOverServer(Receiver receiver);
  ~HandOverServer();
  HandOverServer(const HandOverServer&) = delete;
  HandOverServer& operator=(const HandOverServer&) = delete;

  // False when another editor already listens there or the channel cannot be made. A stale socket file
  // left by a crashed editor (nobody answers) is removed and taken over.
  bool Listen(const std::string& channelPath = HandOverChannelPath());
  bool IsListening() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace penmoor
