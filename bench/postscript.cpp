// The PostScript device against the window device printing through Qt: the same picture of
// 5,000 objects (boxes with a name each, and lines between them) written as a PostScript
// document, and drawn by the window device onto a QPrinter that writes PDF. Prints the time
// ratio; both write into files of the temporary folder.
#include "bench/printpicture.h"
#include "bench/ratioreporter.h"
#include "print/grpsdevice.h"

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
float fittingZoom(const pim::FRectangle &box) { return std::min(pageWidth / box.width, pageHeight / box.height); }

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

void printPdfThroughQt(benchmark::State &state)
{
    Picture &shown = picture();
    const std::string path = folder + "/pim-bench-postscript.pdf";
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        QPainter painter(&printer);
        pim::GrWDevice device;
        device.setDC(&painter);
        device.initDC();
        shown.layOutOn(device);
        const pim::FRectangle box = shown.picture.boundingBox();
        device.setScale(float(printer.resolution()) / 72.0f);
        device.setZoom(fittingZoom(box));
        shown.picture.draw(box);
        painter.end();
        shown.picture.setDevice(nullptr);
    }
    std::remove(path.c_str());
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("GrPSDevice/5000 objects", writePostScript)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QPrinter PDF/5000 objects", printPdfThroughQt)->Unit(benchmark::kMillisecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("GrPSDevice/5000 objects", "QPrinter PDF/5000 objects"))
        std::printf("5000 objects: GrPSDevice / QPrinter PDF = %.2f (goal at most 1.5)\n", *ratio);
    benchmark::Shutdown();
    return 0;
}
