// A print server of the test's own: cupsd in a fresh folder, listening
// on a socket there, with file: queues whose output lands in the folder.
// The program's print calls reach it through CUPS_SERVER. One per test
// program, started in SetUpTestSuite.
#pragma once

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// Construction writes a configuration into a new folder, spawns the daemon on it and waits for its
// socket; destruction stops the daemon before deleting the folder. Queues are managed by running
// the CUPS command-line tools against that socket, while job counts are read in-process through
// libcups. A test checks that the server runs, adds a queue, prints, drains the queue and then
// reads the queue's output file.
extern char** environ;

namespace penmoor {

// The cups-pdf driver's PPD: a PostScript printer with no filter.
inline constexpr const char* kPostScriptPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// A queue that keeps the PDF it is sent, with two paper sources.
inline constexpr const char* kPdfKeeperPpd =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KEEPER.PPD\"\n*Manufacturer: \"Tests\"\n"
    "*Product: \"(PDF Keeper)\"\n*ModelName: \"PDF Keeper\"\n*ShortNickName: \"PDF Keeper\"\n"
    "*NickName: \"PDF Keeper\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*cupsFilter2: \"application/pdf application/pdf 0 gziptoany\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: Letter\n*PageSize Letter/Letter: \"\"\n"
    "*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n*OpenUI *InputSlot/Source: PickOne\n*DefaultInputSlot: Upper\n"
    "*InputSlot Upper/Upper Tray: \"\"\n*InputSlot Manual/Manual Feed: \"\"\n*CloseUI: *InputSlot\n"
    "*DefaultImageableArea: Letter\n*ImageableArea Letter: \"0 0 612 792\"\n*ImageableArea A4: \"0 0 595 842\"\n"
    "*DefaultPaperDimension: Letter\n*PaperDimension Letter: \"612 792\"\n*PaperDimension A4: \"595 842\"\n";

class PrivateCupsd {
 public:
  PrivateCupsd() {
    char name[] = "/tmp/penmoor-cupsd-XXXXXX";
    // mkdtemp fills in the X's in place, so the template has to be a writable array.
    folder_ = mkdtemp(name);
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "out"})
      std::filesystem::create_directories(folder_ / sub);
    // mkdtemp makes the folder accessible to its owner alone, but a cupsd started as root runs its
    // filters under an unprivileged account, which must get through here to the folders below.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    for (const char* sub : {"spool", "tmp", "out"}) std::filesystem::permissions(folder_ / sub, std::filesystem::perms::all);
    socket_ = (folder_ / "cups.sock").string();
    const std::string f = folder_.string();
    // An absolute path after Listen makes a domain socket, so no port can clash. With no
    // authentication asked for, the admin commands run without a password prompt.
    Write("etc/cupsd.conf", "Listen " + socket_ + "\nLogLevel warn\nErrorLog " + f + "/log/error_log\nAccessLog " +
                                f + "/log/access_log\nPageLog " + f + "/log/page_log\nBrowsing No\nWebInterface No\n"
                                "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    // cupsd refuses file: queues unless FileDevice is on.
    Write("etc/cups-files.conf", "ServerRoot " + f + "/etc\nRequestRoot " + f + "/spool\nTempDir " + f +
                                     "/tmp\nCacheDir " + f + "/cache\nStateDir " + f +
                                     "/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n"
                                     "Sandboxing Relaxed\nErrorLog " + f + "/log/error_log\nAccessLog " + f +
                                     "/log/access_log\nPageLog " + f + "/log/page_log\n");
    Write("keeper.ppd", kPdfKeeperPpd);
    const std::string conf = f + "/etc/cupsd.conf";
    const std::string files = f + "/etc/cups-files.conf";
    // With -f the daemon stays in the foreground, so the spawned pid is the server's own and the
    // destructor can signal and reap it.
    const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    if (posix_spawnp(&pid_, "cupsd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    // The environment variable reaches child processes; cupsSetServer also covers this thread if
    // libcups has already settled on a server.
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());
    // Up to 200 pauses of 50 ms, 10 s in all. Running out of time is not reported here but shows
    // in Running().
    for (int i = 0; i < 200 && !std::filesystem::exists(socket_); ++i) Pause();
  }
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;
  ~PrivateCupsd() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Reaping the daemon first ensures it no longer writes into the folder being removed.
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }

  bool Running() const { return pid_ > 0 && std::filesystem::exists(socket_); }
  const std::filesystem::path& Folder() const { return folder_; }

  // A file: queue on the PPD, output in Output(name).
  bool AddQueue(const std::string& name, const std::string& ppd) {
    // After -p, -E enables the queue and makes it accept jobs; placed before it, the option would
    // ask for encryption instead.
    return Run("lpadmin -h " + socket_ + " -p " + name + " -E -v file://" + Output(name).string() + " -P " + ppd);
  }
  bool AddPdfKeeper(const std::string& name) { return AddQueue(name, (folder_ / "keeper.ppd").string()); }
  bool SetDefault(const std::string& name) { return Run("lpadmin -h " + socket_ + " -d " + name); }
  // A stopped queue still accepts jobs; they stay active, so Drain would wait on them until Start.
  bool Stop(const std::string& name) { return Run("cupsdisable -h " + socket_ + " " + name); }
  bool Start(const std::string& name) { return Run("cupsenable -h " + socket_ + " " + name); }
  std::filesystem::path Output(const std::string& name) const { return folder_ / "out" / (name + ".out"); }

  // Jobs on the queue, all of them or the unfinished ones.
  int Jobs(const std::string& name, int which) const {
    cups_job_t* jobs = nullptr;
    // The 0 asks for every user's jobs. A failed query gives -1, which Drain does not mistake for
    // an empty queue.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.c_str(), 0, which);
    cupsFreeJobs(count, jobs);
    return count;
  }
  // Jobs the queue printed to the end.
  int Printed(const std::string& name) const {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.c_str(), 0, CUPS_WHICHJOBS_ALL);
    int printed = 0;
    // The list also holds cancelled and aborted jobs, so the state decides.
    for (int i = 0; i < count; ++i) printed += jobs[i].state == IPP_JSTATE_COMPLETED ? 1 : 0;
    cupsFreeJobs(count, jobs);
    return printed;
  }
  // Waits (up to 20 s) until the queue has finished its jobs.
  bool Drain(const std::string& name) const {
    for (int i = 0; i < 400; ++i) {
      // Aborted jobs are no longer active either, so success here does not mean they printed;
      // Printed tells that. With nothing submitted yet it returns true at once.
      if (Jobs(name, CUPS_WHICHJOBS_ACTIVE) == 0) return true;
      Pause();
    }
    return false;
  }

 private:
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // daemon is spawned.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  static bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

  std::filesystem::path folder_;
  std::string socket_;
  pid_t pid_ = 0;
};

}  // namespace penmoor
