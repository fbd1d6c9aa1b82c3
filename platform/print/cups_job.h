// CupsJob: one job on a print queue whose document (PostScript or PDF)
// is sent whole when it is finished. The job is made first, so a queue that is
// stopped or refuses jobs is told before anything is drawn; a job not
// finished is cancelled before it has a document, so nothing prints.
#pragma once

#include <string>
#include <string_view>

namespace penmoor {

struct JobRequest {
  std::string queue;
  std::string title;
  std::string format;  // the document's MIME type
  int copies = 1;
  std::string inputSlot;  // the PPD's name of the paper source; empty: its default
  std::string sides;      // "two-sided-long-edge" and the like; empty: the queue's default
};

class CupsJob {
 public:
  CupsJob() = default;
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;
  ~CupsJob();

  // false, with Error() saying why, when the queue is missing, stopped or
  // refuses the job.
  bool Start(const JobRequest& request);
  // Adds to the document; false once the job has failed or ended.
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
  std::string format_;
  std::string document_;
  std::string error_;
};

}  // namespace penmoor
