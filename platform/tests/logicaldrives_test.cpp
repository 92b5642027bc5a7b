/*
 * Checks which mounts count as drives, first on a fixed mount table whose result is known, then on
 * the running machine, where only general properties can be expected.
 */
#include "platform/logicaldrives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace pim {
namespace {

TEST(LogicalDrives, KeepsLocalFileSystemsInTableOrder)
{
    std::istringstream table("proc /proc proc rw 0 0\n"
                             "/dev/sda2 / ext4 rw 0 0\n"
                             "tmpfs /run tmpfs rw 0 0\n"
                             "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                             "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                             "server:/export /net/home nfs4 rw 0 0\n"
                             "overlay /var/lib/container overlay rw 0 0\n"
                             "/dev/sda2 / ext4 rw 0 0\n"
                             "damaged\n");
    // Of nine lines three remain: the second "/" is dropped as a duplicate, the line without a
    // mount point is skipped, and the table's octal \040 is read as a blank.
    EXPECT_EQ(LogicalDrives::fromMountTable(table),
              (std::vector<std::string>{"/", "/media/usb stick", "/var/lib/container"}));
}

TEST(LogicalDrives, TheRootOfThisMachineIsADrive)
{
    std::vector<std::string> drives = LogicalDrives::list();
    EXPECT_NE(std::find(drives.begin(), drives.end(), "/"), drives.end());
    for (const std::string &drive : drives) EXPECT_EQ(drive.front(), '/') << drive;
}

}  // namespace
}  // namespace pim
