// CupsJob: one job on a print queue, its document streamed to the print
// server as PostScript. A job neither finished nor kept is cancelled
// when it goes, so a cancelled print leaves no job behind.
#pragma once

#include <string>
#include <string_view>

namespace penmoor {

class CupsJob {
 public:
  CupsJob() = default;
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;
  ~CupsJob();

  // false, with Error() saying why, when the queue is missing or refuses.
  bool Start(const std::string& queue, const std::string& title, int copies);
  bool Write(std::string_view bytes);
  // Hands the whole document over; false when the server refused it.
  bool Finish();
  void Cancel();

  int Id() const { return id_; }
  const std::string& Error() const { return error_; }

 private:
  bool Fail();

  struct Destination;
  Destination* destination_ = nullptr;
  int id_ = 0;
  bool writing_ = false;
  std::string error_;
};

}  // namespace penmoor
