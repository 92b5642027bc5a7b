#pragma once

// A session bus of the test's own (a dbus-daemon on a Unix socket in the temporary directory)
// on which the automation test service is started by activation. The process's
// DBUS_SESSION_BUS_ADDRESS names it while it lives.

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace pim::testing {

class TestBus {
public:
    TestBus()
    {
        char pattern[] = "/tmp/pim-testbus-XXXXXX";
        directory_ = ::mkdtemp(pattern);
        std::ofstream(directory_ + "/org.pim.AutomationTest.service")
            << "[D-BUS Service]\nName=org.pim.AutomationTest\nExec=" << PIM_AUTOMATION_TEST_SERVICE << "\n";
        std::ofstream(directory_ + "/bus.conf")
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
            << directory_
            << "</listen>"
               "<servicedir>"
            << directory_
            << "</servicedir>"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        std::string command =
            "dbus-daemon --fork --print-address=1 --print-pid=1 --config-file=" + directory_ + "/bus.conf";
        if (FILE *out = ::popen(command.c_str(), "r")) {
            char line[1024];
            if (std::fgets(line, sizeof line, out)) address_ = std::string(line, std::strcspn(line, "\n"));
            if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
            ::pclose(out);
        }
        if (const char *old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = old, hadSaved_ = true;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~TestBus()
    {
        if (pid_ > 0 && ::kill(pid_, SIGTERM) == 0) {
            // The daemon removes its socket as it goes; let it finish before the directory goes.
            for (int i = 0; i < 200 && ::kill(pid_, 0) == 0; ++i) ::usleep(10000);
        }
        if (hadSaved_)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    TestBus(const TestBus &) = delete;
    TestBus &operator=(const TestBus &) = delete;

    bool isRunning() const { return pid_ > 0 && !address_.empty(); }

private:
    std::string directory_, address_, saved_;
    bool hadSaved_ = false;
    pid_t pid_ = 0;
};

}  // namespace pim::testing
