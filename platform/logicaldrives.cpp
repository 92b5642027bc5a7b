/*
 * Reads a mount table row by row and returns the mount points whose file system type is not on a
 * list of excluded types. list() opens the calling process's own table and hands it to
 * fromMountTable(), which filters by type, decodes the mount point and drops repeats while keeping
 * the table's order.
 */
#include "platform/logicaldrives.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

namespace pim {

namespace {

// Names are compared whole, and a type not listed counts as a drive: "fuse.sshfs" is excluded,
// "fuseblk" is not.
constexpr std::array<std::string_view, 32> notDriveTypes = {
    "autofs",
    "binfmt_misc",
    "bpf",
    "cgroup",
    "cgroup2",
    "configfs",
    "debugfs",
    "devpts",
    "devtmpfs",
    "efivarfs",
    "fusectl",
    "hugetlbfs",
    "mqueue",
    "nsfs",
    "proc",
    "pstore",
    "ramfs",
    "rpc_pipefs",
    "securityfs",
    "selinuxfs",
    "sysfs",
    "tmpfs",
    "tracefs",
    "nfs",
    "nfs4",
    "cifs",
    "smb3",
    "smbfs",
    "9p",
    "fuse.sshfs",
    "fuse.gvfsd-fuse",
    "fuse.portal",
};

// Mount tables write blanks, tabs, newlines and backslashes in names as "\" and three octal
// digits.
std::string decodedMountPoint(std::string_view field)
{
    // "\040" gives 0*64 + 4*8 + 0 = 32, a blank. A backslash without three octal digits after it
    // is copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace

bool LogicalDrives::isDriveType(const std::string &type)
{
    return std::find(notDriveTypes.begin(), notDriveTypes.end(), type) == notDriveTypes.end();
}

std::vector<std::string> LogicalDrives::fromMountTable(std::istream &table)
{
    std::vector<std::string> drives;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string source, mountPoint, type;
        // Splitting at blanks works because blanks inside names are still encoded, so decoding has
        // to wait until after it. Rows with fewer than three fields are skipped.
        if (!(fields >> source >> mountPoint >> type) || !isDriveType(type)) continue;
        std::string drive = decodedMountPoint(mountPoint);
        // A file system mounted twice at one place is one drive.
        if (std::find(drives.begin(), drives.end(), drive) == drives.end()) drives.push_back(std::move(drive));
    }
    return drives;
}

std::vector<std::string> LogicalDrives::list()
{
    std::ifstream table("/proc/self/mounts");
    if (!table) return {};
    return fromMountTable(table);
}

}  // namespace pim
