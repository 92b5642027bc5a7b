#pragma once

// What the printing examples share: the allshapes figures laid out on a screen image before
// they print, and a print-out with the page's number and the title in a band under the picture.

#include "examples/allshapesdrawing.h"
#include "graphics/devices/grwdevice.h"
#include "print/printouts/printout.h"

#include <QImage>
#include <QPainter>

#include <string>

namespace pim::allshapes {

// The figures on an image, as the window shows them, with two lines of text under them.
struct ScreenShapes {
    ScreenShapes()
    {
        image.fill(Qt::white);
        screen.setDC(&painter);
        screen.initDC();
        picture.setDevice(&screen);
        picture.setForeground(Color(0, 0, 0));
        picture.setBackground(Color(255, 255, 255));
    }
    // The texts' fonts must live as long as the picture.
    void build(const char *left, const FontColor *leftFont, const char *right, const FontColor *rightFont)
    {
        drawing.text(left, FPoint(20, 775), leftFont);
        drawing.text(right, FPoint(520, 775), rightFont);
        buildAll(drawing, picture);
    }

    QImage image{imageWidth, imageHeight + 40, QImage::Format_RGB32};
    QPainter painter{&image};
    GrWDevice screen;
    GrPicture picture;
    Drawing drawing{picture};
};

class BandedPrintOut : public PrintOut {
public:
    explicit BandedPrintOut(GrPicture &picture) { setPicture(&picture); }

    void relayout() override { picture()->layoutAll(); }
    void printInfoBox(GrDevice &device) override
    {
        const float top = device.height() - infoBoxSize() + 10;
        device.drawLine(FPoint(margin(), top), FPoint(device.width() - margin(), top), Pen(0, 1, Color(0, 0, 0)));
        String text((title() + " - page " + String(std::to_string(currentPageNo()).c_str()) + " of " +
                     String(std::to_string(horNumPages() * verNumPages()).c_str()))
                        .text());
        device.drawString(FPoint(margin(), top + 20), SubString(text, Range(0, int(text.length()))),
                          FontSpec(String("Times"), FontItalics, 12, 0), Color(0, 0, 0), Color(255, 255, 255));
    }
};

}  // namespace pim::allshapes
