// The window device against plain QPainter calls: the same 10 000 mixed primitives (lines,
// rectangles, arcs and texts) drawn into an image, first through GrWDevice in world coordinates,
// then directly with QPainter in pixels, with the font set up as the device sets it up and the
// same bearing queries for each text's area. Prints the time ratio.
#include "bench/ratioreporter.h"
#include "graphics/devices/grwdevice.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Kinds are dealt out by i % 4, so this gives 2500 of each; a count that is not a multiple of 4
// would make the mix uneven.
constexpr int primitiveCount = 10000;
constexpr int imageWidth = 800;
constexpr int imageHeight = 600;

// One flat record serves every kind, and each drawing loop reads just the fields its kind needs. A
// Line takes width and height as the offset to its end point, an Arc adds start and sweep, and a
// Text uses x and y as the left end of its baseline and ignores the size.
struct Primitive {
    enum Kind { Line, Rectangle, Arc, Text } kind;
    float x, y, width, height;
    // Both in radians; a negative sweep turns the other way.
    float start, sweep;
    int text;  // index into the texts
};

// No entry may be empty, because drawWithQPainter takes front() and back() of each text.
const char *const texts[] = {"Class", "attribute : Integer", "operation()", "1..*", "association end"};

std::vector<Primitive> makePrimitives()
{
    // The fixed seed gives the same picture on each run, so times from different runs stay
    // comparable.
    std::mt19937 random(7);
    // The ranges keep boxes inside the image: x stays below 700 and width below 90, so the right
    // edge stays under 790 of 800. Heights are halved to below 45, so the bottom stays under 585
    // of 600. Starting y at 20 leaves room above the baseline for 12-pixel text.
    std::uniform_real_distribution<float> x(0, imageWidth - 100), y(20, imageHeight - 60), size(5, 90), angle(0, 6.28f);
    std::vector<Primitive> primitives;
    for (int i = 0; i < primitiveCount; i++) {
        auto kind = Primitive::Kind(i % 4);
        // Braces fix left-to-right evaluation, so the random numbers go to the fields in a defined
        // order. The modulo is taken before the cast to int, which keeps the index between 0 and
        // 4.
        primitives.push_back({kind, x(random), y(random), size(random), size(random) / 2, angle(random),
                              angle(random) - 3.14f, int(random() % std::size(texts))});
    }
    return primitives;
}

const std::vector<Primitive> &primitives()
{
    // Built on the first call and then kept, so both sides walk the same vector in the same order.
    static const std::vector<Primitive> all = makePrimitives();
    return all;
}

void drawThroughDevice(benchmark::State &state)
{
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    pim::Pen pen(0, 0, pim::Color(20, 40, 160));
    pim::FontSpec font(pim::String("Arial"), 0, 12, 0);
    pim::Color black(0, 0, 0), background(255, 255, 230);
    // Converted before the loop, so neither side's time includes making strings from the literals.
    std::vector<pim::String> strings(std::begin(texts), std::end(texts));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        pim::GrWDevice device;
        // The device gets its painter before initDC, and is detached again below while the painter
        // still exists.
        device.setDC(&painter);
        device.initDC();
        for (const Primitive &p : primitives()) {
            switch (p.kind) {
                case Primitive::Line:
                    device.drawLine(pim::FPoint(p.x, p.y), pim::FPoint(p.x + p.width, p.y + p.height), pen);
                    break;
                case Primitive::Rectangle:
                    device.drawRectangle(pim::FRectangle(pim::FPoint(p.x, p.y), p.width, p.height), pen);
                    break;
                case Primitive::Arc:
                    device.drawArc(pim::FRectangle(pim::FPoint(p.x, p.y), p.width, p.height), p.start, p.sweep, pen);
                    break;
                case Primitive::Text: {
                    pim::String &text = strings[std::size_t(p.text)];
                    device.drawString(pim::FPoint(p.x, p.y), pim::SubString(text, pim::Range(0, int(text.length()))),
                                      font, black, background);
                    break;
                }
            }
        }
        device.setDC(nullptr);
    }
    benchmark::DoNotOptimize(image.constBits());
}

int pixel(float value)
{
    // Halves round away from zero, so 12.5 becomes 13.
    return int(std::lround(value));
}

void drawWithQPainter(benchmark::State &state)
{
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    QPen pen(QColor(20, 40, 160), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QFont font("Arial");
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoAntialias));
    font.setKerning(false);
    QColor background(255, 255, 230);
    std::vector<QString> strings(std::begin(texts), std::end(texts));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        QFontMetrics metrics(font, &image);
        for (const Primitive &p : primitives()) {
            switch (p.kind) {
                case Primitive::Line:
                    // Set again for each figure, because the text case leaves the painter with a
                    // black pen.
                    painter.setPen(pen);
                    // The end point is rounded after adding: 10.4 + 5.4 gives 16, where rounding
                    // each part first would give 15.
                    painter.drawLine(pixel(p.x), pixel(p.y), pixel(p.x + p.width), pixel(p.y + p.height));
                    break;
                case Primitive::Rectangle:
                    painter.setPen(pen);
                    // With a one-pixel pen drawRect covers one pixel more than the width it is
                    // given, so a 20-pixel box is passed as 19.
                    painter.drawRect(pixel(p.x), pixel(p.y), pixel(p.width) - 1, pixel(p.height) - 1);
                    break;
                case Primitive::Arc:
                    painter.setPen(pen);
                    // Qt counts angles in sixteenths of a degree: a start of 1.57 radians becomes
                    // 1439, just short of the 1440 of a quarter turn.
                    painter.drawArc(pixel(p.x), pixel(p.y), pixel(p.width), pixel(p.height),
                                    int(std::lround(p.start * 180 / M_PI * 16)),
                                    int(std::lround(p.sweep * 180 / M_PI * 16)));
                    break;
                case Primitive::Text: {
                    const QString &text = strings[std::size_t(p.text)];
                    // A negative bearing means the glyph reaches outside its advance box. A
                    // bearing of -2 gives an overhang of 2, while a positive one gives 0 and does
                    // not shrink the background.
                    const int leftOverhang = std::max(-metrics.leftBearing(text.front()), 0);
                    const int rightOverhang = std::max(-metrics.rightBearing(text.back()), 0);
                    const int width = metrics.horizontalAdvance(text) + leftOverhang + rightOverhang;
                    // y is the baseline, so the background starts one ascent above it. The text is
                    // then shifted right by the left overhang to keep its first glyph on the
                    // background.
                    painter.fillRect(pixel(p.x), pixel(p.y) - metrics.ascent(), width, metrics.height(), background);
                    painter.setPen(Qt::black);
                    painter.drawText(pixel(p.x) + leftOverhang, pixel(p.y), text);
                    break;
                }
            }
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

}  // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts and font metrics are used, so it is made before
    // any drawing runs.
    QGuiApplication application(argc, argv);
    pim::runAgainstPeer(argc, argv, "GrWDevice/10000 primitives", drawThroughDevice, "QPainter/10000 primitives",
                        drawWithQPainter, "10000 mixed primitives: GrWDevice / QPainter");
    return 0;
}
