// The lock of a shared block outlives no holder: a process killed while it holds the lock does
// not keep the next one out.

#include "platform/namedsharedmemory.h"
#include "platform/usersocket.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pim {
namespace {

// Names of this test process alone, so that two runs at once never share a lock or a block.
std::string ownName(const char *base)
{
    return std::string(base) + "-" + std::to_string(getpid());
}

TEST(NamedSharedMemoryTest, AHolderKilledWithTheLockDoesNotKeepTheNextOneOut)
{
    const std::string lockName = ownName("pimtestlock"), memoryName = ownName("pimtestblock");
    NamedSharedMemory memory(lockName.c_str(), memoryName.c_str(), 4096);
    ASSERT_TRUE(memory.open());
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        NamedSharedMemory own(lockName.c_str(), memoryName.c_str(), 4096);
        const char ready = own.open() && own.lock(2000) ? 'y' : 'n';
        if (write(held[1], &ready, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(held[1]);
    char ready = 0;
    ASSERT_EQ(read(held[0], &ready, 1), 1);
    close(held[0]);
    ASSERT_EQ(ready, 'y');
    EXPECT_FALSE(memory.lock(0)) << "the holder has it";
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(memory.lock(0)) << "the kernel let go of the killed holder's lock";
    memory.unlock();
    std::string directory;
    if (UserSocket::userDirectory(directory)) unlink((directory + "/" + lockName + ".lock").c_str());
    shm_unlink(("/" + memoryName + "." + std::to_string(geteuid())).c_str());
}

}  // namespace
}  // namespace pim
