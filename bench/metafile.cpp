// The metafile export against the window device printing through Qt: the same picture of 5,000
// objects exported by a printer as an enhanced metafile and as a Windows metafile (recorded,
// written, and put in place of the target file), and drawn by the window device onto a QPrinter
// that writes PDF. Prints the time ratios; all write into files of the temporary folder.
#include "bench/printpicture.h"
#include "bench/ratioreporter.h"
#include "print/printer/msprinter.h"
#include "print/printouts/printout.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace pim::benchprint;

void exportMetafile(benchmark::State &state, int format, const char *extension)
{
    Picture &shown = picture();
    const std::string path = folder + "/pim-bench-metafile." + extension;
    pim::PrintOut printOut;
    printOut.setPicture(&shown.picture);
    pim::MsPrinter printer;
    for (auto _ : state) {
        if (printer.printEncapsulated(printOut, "bench", pim::PathName(path.c_str()), format) != 0)
            state.SkipWithError("the export failed");
    }
    std::remove(path.c_str());
}

void exportEmf(benchmark::State &state)
{
    exportMetafile(state, pim::MsPrinter::EMF, "emf");
}

void exportWmf(benchmark::State &state)
{
    exportMetafile(state, pim::MsPrinter::WMF, "wmf");
}

// The whole picture at zoom 1, as the export draws it.
void printPdf(benchmark::State &state)
{
    printPdfThroughQt(state, folder + "/pim-bench-metafile.pdf", [](const pim::FRectangle &) { return 1.0f; });
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("EMF export/5000 objects", exportEmf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WMF export/5000 objects", exportWmf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QPrinter PDF/5000 objects", printPdf)->Unit(benchmark::kMillisecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *name : {"EMF export/5000 objects", "WMF export/5000 objects"})
        if (auto ratio = reporter.ratio(name, "QPrinter PDF/5000 objects"))
            std::printf("5000 objects: %s / QPrinter PDF = %.2f (goal at most 1.5)\n", name, *ratio);
    benchmark::Shutdown();
    return 0;
}
