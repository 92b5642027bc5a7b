/*
 * Runs a cupsd of its own for the lifetime of one object. The constructor writes the
 * configuration, sets CUPS_SERVER, starts the process and waits for its socket; if that does not
 * appear, nothing is thrown and running() stays false. Jobs come out as files that waitForJob()
 * polls for, and the destructor stops the process before deleting its folder. The folder name
 * depends on the process id alone and CUPS_SERVER is process-wide, so a process can have just one
 * such object at a time.
 */
#include "print/tests/cups/privatescheduler.h"

#include <QDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pim::cupstest {

namespace {

// The scheduler ends on its own after this, should the test never stop it.
constexpr const char *timeLimitSeconds = "300";

void writeText(const std::string &path, const std::string &text, mode_t mode = 0644)
{
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the mode changes. chmod, unlike the mode at creation, is not cut down by the umask.
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

// A4 is 595 by 842 points, at 72 to the inch about 8.26 by 11.69 inches. The "-" in the
// cupsFilter2 line means that no filter program runs.
const char *const queuePpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PIMQ.PPD"
*Manufacturer: "pim"
*Product: "(pim test copier)"
*ModelName: "pim test copier"
*ShortNickName: "pim test copier"
*NickName: "pim test copier"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
)ppd";

}  // namespace

PrivateScheduler::PrivateScheduler() : folder_("/tmp/printer/cups-" + std::to_string(getpid()))
{
    // A process that had the same id earlier may have left its folder, and an old socket or job
    // file there would be taken for a new one.
    QDir(QString::fromStdString(folder_)).removeRecursively();
    writeConfiguration();
    const std::string socket = folder_ + "/cups.sock";
    // Set before the fork, so that parent and child both have it.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    const std::string conf = folder_ + "/cupsd.conf";
    const std::string files = folder_ + "/cups-files.conf";
    pid_ = fork();
    if (pid_ == 0) {
        const std::string out = folder_ + "/log/stdout";
        freopen(out.c_str(), "w", stdout);
        // Appends, because opening the same file with "w" again would cut off what stdout had
        // written.
        freopen(out.c_str(), "a", stderr);
        // With -f cupsd does not detach, so it stays a child of timeout. pid_ is that of timeout,
        // which passes a SIGTERM on to cupsd.
        execlp("timeout", "timeout", timeLimitSeconds, "/usr/sbin/cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
               static_cast<char *>(nullptr));
        // Reached when the exec fails. _exit leaves without running the exit handlers and flushing
        // the buffers copied from the parent.
        _exit(127);
    }
    struct stat status;
    // 200 looks 100 ms apart give the scheduler about 20 seconds. After a failed fork pid_ is -1
    // and the loop does not run.
    for (int tries = 0; tries < 200 && pid_ > 0; ++tries) {
        if (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            ready_ = true;
            break;
        }
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // The child has ended and been reaped, so its id may be given to another process; -1
            // keeps the destructor from signalling that one.
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

PrivateScheduler::~PrivateScheduler()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        for (int tries = 0; tries < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A child reaped in the loop makes waitpid return -1 here, so 0 means it is still running
        // after about 10 seconds.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    unsetenv("CUPS_SERVER");
    QDir(QString::fromStdString(folder_)).removeRecursively();
}

void PrivateScheduler::writeConfiguration() const
{
    const std::string &f = folder_;
    for (const char *sub : {"cache", "state", "spool/tmp", "log", "ppd", "serverbin/backend", "out"})
        QDir().mkpath(QString::fromStdString(f + "/" + sub));
    // Backends run as the scheduler's user lp: they write here.
    chmod((f + "/out").c_str(), 0777);
    chmod((f + "/spool/tmp").c_str(), 01777);
    // The system's filters and helper programs beside the test's own backend.
    symlink("/usr/lib/cups/daemon", (f + "/serverbin/daemon").c_str());
    symlink("/usr/lib/cups/filter", (f + "/serverbin/filter").c_str());
    // Called without arguments, a backend lists its devices. For a job it writes to .job-<id>
    // first and renames that within the folder, so job-<id>.pdf is complete as soon as it can be
    // seen. Input comes from the sixth argument if there is one, else from stdin.
    writeText(f + "/serverbin/backend/pimcopy",
              "#!/bin/sh\n"
              "# pimcopy job user title copies options [file]: the job into out/job-<job>.pdf.\n"
              "[ $# -eq 0 ] && { echo 'direct pimcopy \"Unknown\" \"pim test copier\"'; exit 0; }\n"
              "out='" +
                  f +
                  "/out'\n"
                  "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out/.job-$1\" && mv \"$out/.job-$1\" "
                  "\"$out/job-$1.pdf\"\n",
              0755);
    writeText(f + "/cupsd.conf",
              "Listen " + f +
                  "/cups.sock\n"
                  "Browsing No\nWebInterface No\nLogLevel info\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    writeText(f + "/cups-files.conf", "ServerRoot " + f + "\nCacheDir " + f + "/cache\nStateDir " + f +
                                          "/state\nRequestRoot " + f + "/spool\nTempDir " + f +
                                          "/spool/tmp\nServerBin " + f + "/serverbin\nAccessLog " + f +
                                          "/log/access_log\nErrorLog " + f + "/log/error_log\nPageLog " + f +
                                          "/log/page_log\nSandboxing Relaxed\n");
    writeText(f + "/ppd/pimq.ppd", queuePpd);
    // The pimcopy scheme of the DeviceURI selects the backend of that name, and the queue name
    // must match ppd/pimq.ppd.
    writeText(f + "/printers.conf",
              "<DefaultPrinter pimq>\nInfo pim test queue\nDeviceURI pimcopy:/out\n"
              "State Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n",
              0600);
}

std::string PrivateScheduler::log() const
{
    // If there is no log yet, the stream fails to open and the result is an empty string.
    std::ifstream in(folder_ + "/log/error_log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string PrivateScheduler::waitForJob(int job, int seconds) const
{
    const std::string path = folder_ + "/out/job-" + std::to_string(job) + ".pdf";
    // Ten looks a second: 60 seconds make 600 tries.
    for (int tries = 0; tries < seconds * 10; ++tries) {
        if (access(path.c_str(), F_OK) == 0) return path;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

}  // namespace pim::cupstest
