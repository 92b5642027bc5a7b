// The PostScript device against the window device printing through Qt: the same picture of
// 5,000 objects (boxes with a name each, and lines between them) written as a PostScript
// document, and drawn by the window device onto a QPrinter that writes PDF. Prints the time
// ratio; both write into files of the temporary folder.
#include "bench/ratioreporter.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/devices/grwdevice.h"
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

constexpr int objectCount = 5000;
constexpr int columns = 25;
constexpr float pageWidth = 8.26f * 72, pageHeight = 11.69f * 72;

// A grid of named boxes, each joined to the one before it: a third boxes, a third names, a
// third lines.
struct Picture {
    Picture()
    {
        for (int i = 0; objects.size() < std::size_t(objectCount); ++i) {
            const float x = float(i % columns) * 120, y = float(i / columns) * 80;
            auto box = std::make_unique<pim::GrRectangle>(&picture, pim::FPoint(x, y), 90, 40);
            box->setPen(&pen);
            objects.push_back(std::move(box));
            auto name = std::make_unique<pim::GrText>(&picture, pim::FPoint(x + 45, y + 60), &font, &font);
            name->setText(pim::String(("Class " + std::to_string(i) + " \xC3\xA9t\xC3\xA9").c_str()));
            objects.push_back(std::move(name));
            auto line = std::make_unique<pim::GrLabeledLine>(&picture);
            line->setPen(&pen);
            line->appendPoint(pim::FPoint(x, y + 20));
            line->appendPoint(pim::FPoint(x - 30, y + 20));
            objects.push_back(std::move(line));
        }
    }
    // Shown once on an image, as on the screen; each device then lays the texts out again.
    void show()
    {
        QImage image(64, 64, QImage::Format_RGB32);
        QPainter painter(&image);
        pim::GrWDevice screen;
        screen.setDC(&painter);
        screen.initDC();
        picture.setDevice(&screen);
        picture.layoutAll();
        for (auto &object : objects) object->show();
        picture.setDevice(nullptr);
    }
    void layOutOn(pim::GrDevice &device)
    {
        picture.setDevice(&device);
        picture.layoutAll();
    }

    pim::Pen pen{0, 1, pim::Color(0, 0, 0)};
    pim::FontColor font{pim::FontSpec(pim::String("Arial"), pim::FontNormal, 12, 0), pim::Color(0, 0, 0),
                        pim::Color(255, 255, 255)};
    pim::GrPicture picture;
    std::vector<std::unique_ptr<pim::GrObject>> objects;
};

Picture &picture()
{
    static Picture shown;
    static const bool once = (shown.show(), true);
    (void)once;
    return shown;
}

const std::string folder = [] {
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp");
}();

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
