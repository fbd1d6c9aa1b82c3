/*
 * Sends one document to a CUPS queue as one job. Start finds the queue and creates the job, Write
 * collects bytes in memory, and Finish transmits them in one go. The job id links the steps: it is
 * nonzero only while a created job is still ours to cancel, so Write and Finish refuse without it,
 * and destroying an unfinished job cancels it.
 */
#include "platform/print/cups_job.h"

#include <cups/cups.h>

#include <cstdlib>

namespace penmoor {

struct CupsJob::Destination {
  cups_dest_t* dest = nullptr;
  cups_dinfo_t* info = nullptr;
  ~Destination() {
    // Start can end before info is filled in; CUPS ignores a null here.
    cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
  }
};

CupsJob::~CupsJob() {
  // Must precede the delete, since cancelling needs the destination.
  Cancel();
  delete destination_;
}

bool CupsJob::Fail() {
  // Read before Cancel, whose own request to the server would replace the last error.
  error_ = cupsLastErrorString();
  if (error_.empty()) error_ = "The print server refused the job.";
  Cancel();
  return false;
}

bool CupsJob::Start(const JobRequest& request) {
  const std::string& queue = request.queue;
  format_ = request.format;
  destination_ = new Destination;
  destination_->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (destination_->dest == nullptr) return Fail();
  // A stopped queue would hold the job without a word.
  const char* state = cupsGetOption("printer-state", destination_->dest->num_options, destination_->dest->options);
  if (state != nullptr && std::atoi(state) == IPP_PSTATE_STOPPED) {
    // Set by hand instead of through Fail, as CUPS has no error to report for a stopped queue.
    error_ = "The printer \"" + queue + "\" is stopped.";
    return false;
  }
  destination_->info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination_->dest);
  if (destination_->info == nullptr) return Fail();
  cups_option_t* options = nullptr;
  // Each call takes the count so far and returns the new one; empty request fields add no option,
  // which leaves the choice to the queue.
  int count = cupsAddIntegerOption(CUPS_COPIES, request.copies, 0, &options);
  if (!request.inputSlot.empty()) count = cupsAddOption("InputSlot", request.inputSlot.c_str(), count, &options);
  if (!request.sides.empty()) count = cupsAddOption(CUPS_SIDES, request.sides.c_str(), count, &options);
  const ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, destination_->dest, destination_->info, &id_,
                                                 request.title.c_str(), count, options);
  cupsFreeOptions(count, options);
  // The success codes run up to OK_CONFLICTING, so a job whose options were partly substituted is
  // still accepted.
  if (created > IPP_STATUS_OK_CONFLICTING || id_ == 0) return Fail();
  return true;
}

bool CupsJob::Write(std::string_view bytes) {
  if (id_ == 0) return false;
  document_.append(bytes);
  return true;
}

bool CupsJob::Finish() {
  if (id_ == 0) return false;
  // The final 1 marks this as the last document, so the server need not wait for more.
  const http_status_t started = cupsStartDestDocument(CUPS_HTTP_DEFAULT, destination_->dest, destination_->info,
                                                      id_, nullptr, format_.c_str(), 0, nullptr, 1);
  if (started != HTTP_STATUS_CONTINUE) return Fail();
  const http_status_t written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, document_.data(), document_.size());
  const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destination_->dest, destination_->info);
  // Tested after the document is closed, so a failed write still ends the request before Fail
  // cancels the job.
  if (written != HTTP_STATUS_CONTINUE || finished > IPP_STATUS_OK_CONFLICTING) return Fail();
  id_ = 0;  // the server owns it now
  document_.clear();
  return true;
}

void CupsJob::Cancel() {
  document_.clear();
  // Without a created job only the buffer is dropped, so repeated calls, or one after Finish, send
  // nothing.
  if (id_ == 0 || destination_ == nullptr || destination_->dest == nullptr) return;
  cupsCancelDestJob(CUPS_HTTP_DEFAULT, destination_->dest, id_);
  id_ = 0;
}

}  // namespace penmoor
