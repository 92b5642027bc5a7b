// Draws one of every graphic object of the graphics layer (node shapes, composites, texts, lines
// with each line-end symbol, selections, association and event lines, propagations, loops and
// version-tree figures) through the window device into a PNG file, to look at them side by side.
//
//     allshapes [output.png]
#include "examples/allshapesdrawing.h"
#include "graphics/devices/displayplatform.h"
#include "graphics/devices/grwdevice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace pim;
using namespace pim::allshapes;

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const char *output = argc > 1 ? argv[1] : "allshapes.png";

    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    GrWDevice device;
    device.setDC(&painter);
    device.initDC();

    GrPicture picture;
    picture.setDevice(&device);
    picture.setForeground(Color(0, 0, 0));
    picture.setBackground(Color(255, 255, 255));
    {
        Drawing drawing(picture);
        buildAll(drawing, picture);
        picture.draw(FRectangle(FPoint(0, 0), imageWidth, imageHeight));
        painter.end();
        if (!image.save(output)) {
            std::fprintf(stderr, "allshapes: cannot write %s\n", output);
            return 1;
        }
    }
    std::printf("%s\n", output);
    return 0;
}
