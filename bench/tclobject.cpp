// The program's object system against TclOO in the same interpreter: a method call with the
// same Tcl body, and making and deleting an object; and pim's start-up to the first line of a
// script against tclsh8.6 running the same script. Prints the ratios (pim / peer).

#include "bench/ratioreporter.h"
#include "tclobj/zltclinterp.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern char **environ;

namespace {

std::unique_ptr<pim::ZlTclInterp> holder;

void setUpClasses()
{
    const char *script = R"(
        Class Counter : {Object} {attribute count method add}
        method Counter::add {this n} { incr ::total $n }
        Counter new counter
        oo::class create OoCounter { method add {n} { incr ::total $n } }
        OoCounter create ooCounter
        Class Plain : {Object} {}
        oo::class create OoPlain
        set ::total 0
    )";
    if (Tcl_EvalEx(pim::ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "set-up failed: %s\n", Tcl_GetStringResult(pim::ZlTclGlobs::interp));
        std::exit(1);
    }
}

// Runs one command again and again; the command is a list, so Tcl invokes it directly.
void runCommand(benchmark::State &state, const char *command)
{
    Tcl_Obj *script = Tcl_NewStringObj(command, -1);
    Tcl_IncrRefCount(script);
    for (auto _ : state)
        if (Tcl_EvalObjEx(pim::ZlTclGlobs::interp, script, 0) != TCL_OK) state.SkipWithError("command failed");
    Tcl_DecrRefCount(script);
}

void methodCall(benchmark::State &state) { runCommand(state, "counter add 1"); }
void ooMethodCall(benchmark::State &state) { runCommand(state, "ooCounter add 1"); }
void createDelete(benchmark::State &state) { runCommand(state, "Plain new thing; thing delete"); }
void ooCreateDelete(benchmark::State &state) { runCommand(state, "OoPlain create thing; thing destroy"); }

std::string scriptFile;

std::string siblingProgram(const char *relative)
{
    char self[PATH_MAX] = {};
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string directory = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    return directory.substr(0, directory.rfind('/')) + "/" + relative;
}

void runProgram(benchmark::State &state, const std::string &program)
{
    for (auto _ : state) {
        pid_t child = 0;
        char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(scriptFile.c_str()), nullptr};
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
}

void pimStartUp(benchmark::State &state) { runProgram(state, siblingProgram("../gui/pim")); }
void tclshStartUp(benchmark::State &state) { runProgram(state, "/usr/bin/tclsh8.6"); }

}  // namespace

int main(int argc, char **argv)
{
    Tcl_FindExecutable(argv[0]);
    holder = std::make_unique<pim::ZlTclInterp>();
    setUpClasses();
    // A name nobody can guess or take first.
    char pattern[] = "/tmp/pim-bench-startup-XXXXXX.tcl";
    int fd = ::mkstemps(pattern, 4);
    if (fd < 0 || ::write(fd, "exit 0\n", 7) != 7 || ::close(fd) != 0) {
        std::perror("start-up script");
        return 1;
    }
    scriptFile = pattern;

    benchmark::RegisterBenchmark("methodCall", methodCall);
    benchmark::RegisterBenchmark("TclOO methodCall", ooMethodCall);
    benchmark::RegisterBenchmark("createDelete", createDelete);
    benchmark::RegisterBenchmark("TclOO createDelete", ooCreateDelete);
    benchmark::RegisterBenchmark("pim startUp", pimStartUp)->Iterations(30)->UseRealTime();
    benchmark::RegisterBenchmark("tclsh8.6 startUp", tclshStartUp)->Iterations(30)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The third column is what the run's settings add to its name.
    const char *pairs[][3] = {{"methodCall", "TclOO methodCall", ""},
                              {"createDelete", "TclOO createDelete", ""},
                              {"pim startUp", "tclsh8.6 startUp", "/iterations:30/real_time"}};
    for (const auto &[name, peer, settings] : pairs)
        if (auto ratio = reporter.ratio(std::string(name) + settings, std::string(peer) + settings))
            std::printf("%-14s pim / %s = %.2f\n", name, peer, *ratio);
    std::remove(scriptFile.c_str());
    benchmark::Shutdown();
    return 0;
}
