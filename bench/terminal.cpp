// The text outputs against plain Qt in the same run: the output terminal showing what
// "seq 1 100000" writes, against a QPlainTextEdit appending the same output as it arrives from a
// QProcess; a MultiLineText given 1 MB in one appendText from Tcl, against a QPlainTextEdit
// given the same text at its end; and the message area given a 1 MB message, of which it keeps
// 255 characters (goal: under 10 ms). Every text shows in a set-up main window of the same size.
// Prints the ratios (pim / peer) and their goals.

#include "bench/ratioreporter.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace pim;

const char *const outputCommand = "seq 1 100000";
constexpr int windowWidth = 640, windowHeight = 480;

void evalOrStop(const char *script)
{
    if (Tcl_EvalEx(ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "script failed: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
        std::exit(1);
    }
}

// About a megabyte of numbered lines, as a log or a listing would be.
const std::string &megabyteText()
{
    static const std::string text = [] {
        std::string made;
        for (int line = 0; made.size() < 1000000; ++line)
            made += "line " + std::to_string(line) + " of the appended text\n";
        return made;
    }();
    return text;
}

void setUpTexts()
{
    Tcl_SetVar2Ex(ZlTclGlobs::interp, "megabyte", nullptr, Tcl_NewStringObj(megabyteText().c_str(), -1),
                  TCL_GLOBAL_ONLY);
    std::string script = R"(
        MainWindow new .bench
        DlgColumn new .bench.c
        OutTermWindow new .bench.c.out
        .bench.c.out rowCount 20
        .bench.c.out commandLine {)" +
                         std::string(outputCommand) +
                         R"(}
        .bench.c.out ready {set ::ready 1}
        MultiLineText new .bench.c.text
        .bench.c.text rowCount 20
        MessageArea new .bench.msg
        proc runOutput {} {
            set ::ready 0
            .bench.c.out execute
            if {!$::ready} { vwait ::ready }
        }
    )";
    evalOrStop(script.c_str());
    MsMainWindow *window = MsMainWindow::current();
    window->setUp();
    window->resize(windowWidth, windowHeight);
    window->show();
    QApplication::processEvents();
}

Tcl_Obj *heldScript(const char *script)
{
    Tcl_Obj *held = Tcl_NewStringObj(script, -1);
    Tcl_IncrRefCount(held);
    return held;
}

void runScript(benchmark::State &state, const char *timedScript, const char *untimedScript)
{
    Tcl_Obj *timed = heldScript(timedScript), *untimed = heldScript(untimedScript);
    for (auto _ : state) {
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, timed, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("script failed");
        state.PauseTiming();
        Tcl_EvalObjEx(ZlTclGlobs::interp, untimed, TCL_EVAL_GLOBAL);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Tcl_DecrRefCount(timed);
    Tcl_DecrRefCount(untimed);
}

void terminalOutput(benchmark::State &state)
{
    runScript(state, "runOutput", ".bench.c.out clearScreen 1");
}

void appendFromTcl(benchmark::State &state)
{
    runScript(state, ".bench.c.text appendText $::megabyte", ".bench.c.text text {}");
}

void messageFromTcl(benchmark::State &state)
{
    runScript(state, ".bench.msg message $::megabyte", ".bench.msg message {}");
}

// The peer: a read-only QPlainTextEdit of the same size in a window of its own, appending at the
// end and keeping the end in view, as a terminal does.
struct PlainText {
    QPlainTextEdit edit;
    PlainText()
    {
        edit.setReadOnly(true);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(windowWidth, windowHeight);
        edit.show();
        QApplication::processEvents();
    }
    void append(const QString &text)
    {
        QTextCursor end(edit.document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        edit.setTextCursor(end);
        edit.ensureCursorVisible();
    }
};

void plainTextOutput(benchmark::State &state)
{
    PlainText text;
    for (auto _ : state) {
        QProcess process;
        QEventLoop loop;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead,
                         [&] { text.append(QString::fromLocal8Bit(process.readAll())); });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        process.startCommand(outputCommand);
        loop.exec();
        text.append(QString::fromLocal8Bit(process.readAll()));
        state.PauseTiming();
        text.edit.clear();
        state.ResumeTiming();
    }
}

void plainTextAppend(benchmark::State &state)
{
    PlainText text;
    QString megabyte = QString::fromStdString(megabyteText());
    for (auto _ : state) {
        text.append(megabyte);
        state.PauseTiming();
        text.edit.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    setUpTexts();
    benchmark::RegisterBenchmark("OutTermWindow seq", terminalOutput)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QPlainTextEdit seq", plainTextOutput)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MultiLineText appendText 1 MB", appendFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QPlainTextEdit append 1 MB", plainTextAppend)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MessageArea message 1 MB", messageFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *pairs[][2] = {{"OutTermWindow seq", "QPlainTextEdit seq"},
                              {"MultiLineText appendText 1 MB", "QPlainTextEdit append 1 MB"}};
    for (const auto &[name, peer] : pairs)
        if (auto ratio = reporter.ratio(name, peer))
            std::printf("%-30s pim / %s = %.2f (goal: 2.0)\n", name, peer, *ratio);
    if (auto message = reporter.time("MessageArea message 1 MB"))
        std::printf("%-30s %.2f ms (goal: under 10 ms)\n", "MessageArea message 1 MB", *message);
    benchmark::Shutdown();
    return 0;
}
