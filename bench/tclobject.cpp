// The program's object system against TclOO in the same interpreter: a method call with the
// same Tcl body, and making and deleting an object; and pim's start-up to the first line of a
// script against tclsh8.6 running the same script; and, when an X display is there, pim showing a
// main window and exiting from its "firstExposed" script against wish8.6 showing its toplevel and
// exiting from its first <Map>, both on that display (pim through Qt's xcb platform, and once
// more offscreen for comparison). Prints the ratios (pim / peer).

#include "bench/ratioreporter.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

void methodCall(benchmark::State &state)
{
    runCommand(state, "counter add 1");
}
void ooMethodCall(benchmark::State &state)
{
    runCommand(state, "ooCounter add 1");
}
void createDelete(benchmark::State &state)
{
    runCommand(state, "Plain new thing; thing delete");
}
void ooCreateDelete(benchmark::State &state)
{
    runCommand(state, "OoPlain create thing; thing destroy");
}

std::string scriptFile;
std::string guiScriptFile;
std::string wishScriptFile;

std::string siblingProgram(const char *relative)
{
    char self[PATH_MAX] = {};
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string directory = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    return directory.substr(0, directory.rfind('/')) + "/" + relative;
}

// This process's environment with QT_QPA_PLATFORM set to `platform`, or as it is when empty.
std::vector<std::string> environmentWith(const std::string &platform)
{
    std::vector<std::string> variables;
    for (char **variable = environ; *variable; ++variable)
        if (platform.empty() || std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0) variables.emplace_back(*variable);
    if (!platform.empty()) variables.push_back("QT_QPA_PLATFORM=" + platform);
    return variables;
}

void runProgram(benchmark::State &state, std::vector<std::string> arguments, const std::string &platform = {})
{
    std::vector<std::string> variables = environmentWith(platform);
    std::vector<char *> argv, envp;
    for (std::string &argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string &variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    // On a shared machine the wall clock mostly measures the wait for a processor; the
    // processor time the program itself used is the steadier figure and is kept beside it.
    double seconds = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        seconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
    state.counters["childCpu"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}

void pimStartUp(benchmark::State &state)
{
    runProgram(state, {siblingProgram("../program/pim"), scriptFile});
}
void tclshStartUp(benchmark::State &state)
{
    runProgram(state, {"/usr/bin/tclsh8.6", scriptFile});
}
void pimGuiStartUp(benchmark::State &state, const char *platform)
{
    runProgram(state, {siblingProgram("../program/pim"), "-b", "gui", guiScriptFile}, platform);
}
void wishStartUp(benchmark::State &state)
{
    runProgram(state, {"/usr/bin/wish8.6", wishScriptFile});
}

// A script in a file whose name nobody can guess or take first; empty on failure.
std::string writeScript(const char *text)
{
    char pattern[] = "/tmp/pim-bench-startup-XXXXXX.tcl";
    int fd = ::mkstemps(pattern, 4);
    if (fd < 0) return {};
    const auto length = static_cast<ssize_t>(std::strlen(text));
    bool written = ::write(fd, text, static_cast<std::size_t>(length)) == length;
    if (::close(fd) != 0 || !written) {
        std::remove(pattern);
        return {};
    }
    return pattern;
}

bool haveDisplay()
{
    const char *display = std::getenv("DISPLAY");
    return display && *display && ::access("/usr/bin/wish8.6", X_OK) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    Tcl_FindExecutable(argv[0]);
    holder = std::make_unique<pim::ZlTclInterp>();
    setUpClasses();
    scriptFile = writeScript("exit 0\n");
    guiScriptFile = writeScript("MainWindow new .main\n.main firstExposed {exit 0}\n.main popUp\n");
    wishScriptFile = writeScript("bind . <Map> {exit 0}\n");
    if (scriptFile.empty() || guiScriptFile.empty() || wishScriptFile.empty()) {
        std::perror("start-up script");
        return 1;
    }

    benchmark::RegisterBenchmark("methodCall", methodCall);
    benchmark::RegisterBenchmark("TclOO methodCall", ooMethodCall);
    benchmark::RegisterBenchmark("createDelete", createDelete);
    benchmark::RegisterBenchmark("TclOO createDelete", ooCreateDelete);
    benchmark::RegisterBenchmark("pim startUp", pimStartUp)->Iterations(20)->Repetitions(5)->UseRealTime();
    benchmark::RegisterBenchmark("tclsh8.6 startUp", tclshStartUp)->Iterations(20)->Repetitions(5)->UseRealTime();
    const bool gui = haveDisplay();
    if (gui) {
        benchmark::RegisterBenchmark("pim GUI startUp", pimGuiStartUp, "xcb")
            ->Iterations(20)
            ->Repetitions(5)
            ->UseRealTime();
        benchmark::RegisterBenchmark("pim offscreen GUI startUp", pimGuiStartUp, "offscreen")
            ->Iterations(20)
            ->Repetitions(5)
            ->UseRealTime();
        benchmark::RegisterBenchmark("wish8.6 startUp", wishStartUp)->Iterations(20)->Repetitions(5)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The third column is what the run's settings add to its name. Start-up is timed in five
    // rounds of 20 starts; the medians of the rounds are compared.
    const char *startUpSettings = "/iterations:20/repeats:5/real_time";
    const char *pairs[][3] = {{"methodCall", "TclOO methodCall", ""},
                              {"createDelete", "TclOO createDelete", ""},
                              {"pim startUp", "tclsh8.6 startUp", startUpSettings},
                              {"pim GUI startUp", "wish8.6 startUp", startUpSettings},
                              {"pim offscreen GUI startUp", "wish8.6 startUp", startUpSettings}};
    for (const auto &[name, peer, settings] : pairs) {
        const std::string mine = std::string(name) + settings, theirs = std::string(peer) + settings;
        const char *goal = std::strcmp(name, "pim startUp") == 0 ? " (goal: 1.5)" : "";
        if (auto ratio = reporter.ratio(mine, theirs))
            std::printf("%-25s pim / %s = %.2f%s\n", name, peer, *ratio, goal);
        if (auto ratio = reporter.counterRatio(mine, theirs, "childCpu"))
            std::printf("%-25s pim / %s = %.2f in processor time\n", name, peer, *ratio);
    }
    if (!gui)
        std::printf(
            "GUI start-up rows skipped: no X display (scripts/bench starts Xvfb when it is installed) or no wish8.6\n");
    for (const std::string &file : {scriptFile, guiScriptFile, wishScriptFile}) std::remove(file.c_str());
    benchmark::Shutdown();
    return 0;
}
