#pragma once

// A CUPS scheduler of the test's own: cupsd in the foreground in a folder of its own, listening
// on a Unix socket there only (no port, no browsing, no web interface), with its cache, state,
// spool, logs and ServerBin in that folder and one default queue, "pimq", on a small PPD of ours
// (A4 and Letter, PDF passed on as it is). The queue's device is a tiny backend of the test's
// own that copies each job into out/job-<id>.pdf. CUPS_SERVER names the socket, so the process's
// print support sees this scheduler only. Stopped by its pid, and by a time limit otherwise.

#include <string>

namespace pim::cupstest {

class PrivateScheduler {
public:
    PrivateScheduler();
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler &) = delete;
    PrivateScheduler &operator=(const PrivateScheduler &) = delete;

    bool running() const { return ready_; }
    const std::string &folder() const { return folder_; }
    std::string log() const;
    // The first job file the backend completed within the time, or "" after it.
    std::string waitForJob(int job, int seconds) const;

private:
    void writeConfiguration() const;

    std::string folder_;
    int pid_ = -1;
    bool ready_ = false;
};

}  // namespace pim::cupstest
