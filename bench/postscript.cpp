// The PostScript device against the window device printing through Qt: the same picture of
// 5,000 objects (boxes with a name each, and lines between them) written as a PostScript
// document, and drawn by the window device onto a QPrinter that writes PDF. Prints the time
// ratio; both write into files of the temporary folder.
#include "bench/printpicture.h"
#include "bench/ratioreporter.h"
#include "print/postscript/grpsdevice.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pim::benchprint;

// The whole picture on one page, zoomed to fit it as a print-out would.
float fittingZoom(const pim::FRectangle &box)
{
    return std::min(pageWidth / box.width, pageHeight / box.height);
}

void writePostScript(benchmark::State &state)
{
    Picture &shown = picture();
    const std::string path = folder + "/pim-bench-postscript.ps";
    for (auto _ : state) {
        std::FILE *out = std::fopen(path.c_str(), "w");
        pim::GrPSDevice device;
        device.setSize(pageWidth, pageHeight);
        shown.layOutOn(device);
        const pim::FRectangle box = shown.picture.boundingBox();
        device.beginDocument("bench", out, nullptr);
        device.beginPage();
        device.setZoom(fittingZoom(box));
        shown.picture.draw(box);
        device.endPage();
        device.endDocument(nullptr);
        std::fclose(out);
        shown.picture.setDevice(nullptr);
    }
    std::remove(path.c_str());
}

void printPdf(benchmark::State &state)
{
    printPdfThroughQt(state, folder + "/pim-bench-postscript.pdf", fittingZoom);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("GrPSDevice/5000 objects", writePostScript)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QPrinter PDF/5000 objects", printPdf)->Unit(benchmark::kMillisecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("GrPSDevice/5000 objects", "QPrinter PDF/5000 objects"))
        std::printf("5000 objects: GrPSDevice / QPrinter PDF = %.2f (goal at most 1.5)\n", *ratio);
    benchmark::Shutdown();
    return 0;
}
