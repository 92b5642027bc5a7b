#pragma once

// The stand-in for the system's list of logical drives: the mount points of the local file
// systems, in the order of the mount table. Kernel views (proc, sysfs, cgroups, ...), memory
// file systems and network file systems are no drives of this machine's disks.

#include <istream>
#include <string>
#include <vector>

namespace pim {

class LogicalDrives {
public:
    // The drives of this process's mount table; empty when it cannot be read.
    static std::vector<std::string> list();
    // The same from a mount table in the format of /proc/self/mounts.
    static std::vector<std::string> fromMountTable(std::istream &table);
    static bool isDriveType(const std::string &type);
};

}  // namespace pim
