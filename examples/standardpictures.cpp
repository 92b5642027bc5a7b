// Draws the 27 standard tool-bar pictures, 16 by 16 on light grey (which the tool bar makes
// see-through), and writes them as BMP files named by the first name of each picture's pair.
// Its output is kept in share/bitmaps; run it again after changing a drawing.
//
//     standardpictures <directory>
#include "graphics/devices/displayplatform.h"
#include "gui/menus/toolbarpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

// This grey is darker than the 192, 192, 192 background, which it must not equal, or the tool bar
// would make the strokes see-through too.
const QColor ink(0, 0, 0), paper(255, 255, 255), blue(0, 0, 160), yellow(224, 192, 0), red(192, 0, 0), green(0, 128, 0),
    grey(128, 128, 128);

// Qt outlines a rectangle one pixel beyond its width and height, so the default page covers
// columns 3 to 12 and rows 1 to 14. Pen and brush stay set afterwards, and callers may rely on
// that or set their own.
void page(QPainter &p, int x = 3, int y = 1, int w = 9, int h = 13)
{
    p.setPen(ink);
    p.setBrush(paper);
    p.drawRect(x, y, w, h);
}

// Every second row is drawn: y 7 with count 3 gives rows 7, 9 and 11.
void lines(QPainter &p, int x, int y, int w, int count)
{
    p.setPen(grey);
    for (int i = 0; i < count; ++i) p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

// The tab's lower edge falls on row 5, the body's upper edge, so the two read as one outline.
void folder(QPainter &p)
{
    p.setPen(ink);
    p.setBrush(yellow);
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
}

// The right arrow mirrors the left one, x becoming 15 - x: the tail moves from 13 to 2 and the tip
// from 1 to 14. A change to one side needs its mirror in the other.
void arrow(QPainter &p, bool left)
{
    QPainterPath path;
    path.moveTo(left ? 13 : 2, 11);
    path.cubicTo(left ? 13 : 2, 5, left ? 8 : 7, 4, left ? 4 : 11, 5);
    p.setPen(QPen(blue, 2));
    // Without this the open curve would be filled as a closed shape; the brush comes back for the
    // head.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setBrush(blue);
    p.setPen(blue);
    QPolygon head;
    if (left)
        head << QPoint(1, 5) << QPoint(5, 1) << QPoint(5, 9);
    else
        head << QPoint(14, 5) << QPoint(10, 1) << QPoint(10, 9);
    p.drawPolygon(head);
}

void lens(QPainter &p)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(2, 2, 8, 8);
    p.drawLine(9, 9, 14, 14);
}

// A square covers size + 1 pixels, which has to stay below the step. Size 2 in 4 columns has step
// 4: squares at 1, 5, 9 and 13, the last ending at 15.
void icons(QPainter &p, int size, int columns)
{
    p.setPen(ink);
    p.setBrush(blue);
    // One pixel of grey between the squares, however small they are.
    int step = 16 / columns;
    for (int row = 0; row < columns; ++row)
        for (int column = 0; column < columns; ++column) p.drawRect(1 + column * step, 1 + row * step, size, size);
}

// The bars share a bottom at row 14 (10 + 4, 8 + 6, 6 + 8), so changing a height means changing
// its top as well.
void sortBars(QPainter &p, const char *label)
{
    p.setPen(ink);
    p.setFont(QFont("DejaVu Sans", 5));
    p.drawText(QRect(0, 0, 16, 8), Qt::AlignCenter, label);
    p.setBrush(blue);
    p.drawRect(2, 10, 3, 4);
    p.drawRect(6, 8, 3, 6);
    p.drawRect(10, 6, 3, 8);
}

// Stays above row 13, leaving the bottom rows free for the cable its callers draw.
void screen(QPainter &p)
{
    p.setPen(ink);
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(3, 1, 10, 7);
    p.drawLine(8, 9, 8, 11);
    p.drawLine(4, 12, 12, 12);
}

// By index, in the order of the standard names.
const Draw drawings[pim::ToolBarPictures::standardCount] = {
    [](QPainter &p) {  // cut
        p.setPen(QPen(ink, 1));
        p.drawLine(5, 1, 9, 9);
        p.drawLine(10, 1, 6, 9);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(2, 9, 4, 4);
        p.drawEllipse(9, 9, 4, 4);
    },
    [](QPainter &p) {  // copy
        page(p, 1, 1, 8, 10);
        // Painted second so that it covers the corner of the page behind; only this front page
        // gets text lines.
        page(p, 6, 4, 8, 10);
        lines(p, 8, 7, 4, 3);
    },
    [](QPainter &p) {  // paste
        p.setPen(ink);
        p.setBrush(QColor(160, 96, 32));
        p.drawRect(1, 2, 10, 12);
        p.setBrush(grey);
        p.drawRect(4, 1, 4, 2);
        page(p, 7, 6, 7, 8);
    },
    [](QPainter &p) { arrow(p, true); },  // undo
    [](QPainter &p) { arrow(p, false); },  // redo
    [](QPainter &p) {  // delete
        p.setPen(QPen(red, 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    },
    [](QPainter &p) {  // file new
        page(p);
        p.setPen(yellow);
        p.drawLine(11, 0, 15, 4);
        p.drawLine(15, 0, 11, 4);
    },
    [](QPainter &p) {  // file open
        folder(p);
        p.setBrush(QColor(255, 224, 96));
        QPolygon flap;
        flap << QPoint(3, 14) << QPoint(6, 8) << QPoint(15, 8) << QPoint(13, 14);
        p.drawPolygon(flap);
    },
    [](QPainter &p) {  // file save
        p.setPen(ink);
        p.setBrush(blue);
        p.drawRect(1, 1, 13, 13);
        p.setBrush(paper);
        p.drawRect(4, 2, 7, 5);
        p.setBrush(grey);
        p.drawRect(4, 10, 7, 4);
    },
    [](QPainter &p) {  // print preview
        page(p, 1, 1, 9, 13);
        lines(p, 3, 4, 5, 4);
        p.setPen(QPen(ink, 2));
        // Left unfilled, unlike in lens, so that the page's lines show through the glass.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(7, 6, 6, 6);
        p.drawLine(12, 11, 15, 14);
    },
    [](QPainter &p) {  // properties
        page(p, 2, 1, 11, 13);
        p.setPen(blue);
        // Rows 3, 6, 9 and 12, the last still inside the page, which ends at 14.
        for (int i = 0; i < 4; ++i) {
            p.drawRect(4, 3 + 3 * i, 1, 1);
            p.drawLine(7, 3 + 3 * i, 11, 3 + 3 * i);
        }
    },
    [](QPainter &p) {  // help
        p.setPen(ink);
        p.setBrush(QColor(255, 255, 192));
        p.drawEllipse(1, 1, 13, 13);
        p.setPen(blue);
        p.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
        p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, "?");
    },
    [](QPainter &p) { lens(p); },  // find
    [](QPainter &p) {  // replace
        p.setPen(ink);
        p.setFont(QFont("DejaVu Sans", 6, QFont::Bold));
        p.drawText(QRect(0, 0, 8, 8), Qt::AlignCenter, "a");
        p.setPen(blue);
        p.drawText(QRect(8, 8, 8, 8), Qt::AlignCenter, "b");
        p.setPen(red);
        p.drawLine(5, 10, 9, 6);
        p.drawLine(9, 6, 6, 6);
    },
    [](QPainter &p) {  // print
        page(p, 4, 1, 7, 6);
        p.setPen(ink);
        p.setBrush(grey);
        p.drawRect(1, 7, 13, 5);
        p.setBrush(paper);
        p.drawRect(4, 11, 7, 3);
    },
    [](QPainter &p) { icons(p, 5, 2); },  // large icons
    [](QPainter &p) { icons(p, 2, 4); },  // small icons
    [](QPainter &p) {  // list
        p.setPen(ink);
        p.setBrush(blue);
        // The columns are 8 apart, so the second column's lines run from 12 to 15, the picture's
        // last pixel.
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < 4; ++row) {
                p.drawRect(1 + 8 * column, 1 + 4 * row, 2, 2);
                p.drawLine(4 + 8 * column, 2 + 4 * row, 7 + 8 * column, 2 + 4 * row);
            }
    },
    [](QPainter &p) {  // details
        p.setPen(ink);
        p.setBrush(blue);
        for (int row = 0; row < 4; ++row) {
            p.drawRect(1, 1 + 4 * row, 2, 2);
            p.drawLine(4, 2 + 4 * row, 14, 2 + 4 * row);
        }
    },
    [](QPainter &p) { sortBars(p, "AZ"); },  // sort by name
    [](QPainter &p) { sortBars(p, "KB"); },  // sort by size
    [](QPainter &p) { sortBars(p, "12"); },  // sort by date
    [](QPainter &p) { sortBars(p, ".x"); },  // sort by type
    [](QPainter &p) {  // parent folder
        folder(p);
        p.setPen(QPen(green, 2));
        p.drawLine(8, 12, 8, 7);
        p.drawLine(5, 9, 8, 6);
        p.drawLine(11, 9, 8, 6);
    },
    [](QPainter &p) {  // connect network drive
        screen(p);
        p.setPen(QPen(green, 2));
        p.drawLine(1, 14, 15, 14);
    },
    [](QPainter &p) {  // disconnect network drive
        screen(p);
        p.setPen(QPen(red, 2));
        p.drawLine(1, 14, 6, 14);
        p.drawLine(10, 14, 15, 14);
    },
    [](QPainter &p) {  // new folder
        folder(p);
        // Darkened to stand out from the folder; the cross keeps to rows 0 to 4, above the body.
        p.setPen(QPen(yellow.darker(), 1));
        p.drawLine(12, 0, 12, 4);
        p.drawLine(10, 2, 14, 2);
    },
};

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written, leaving the earlier
// ones in place. The directory is not created here.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: standardpictures <directory>\n");
        return 2;
    }
    pim::useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QDir directory(QString::fromLocal8Bit(argv[1]));
    for (int index = 0; index < pim::ToolBarPictures::standardCount; ++index) {
        // There is no alpha channel: the background colour itself marks what becomes see-through.
        // Shapes are drawn without antialiasing, Qt's default, so their edges do not blend with
        // it.
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(192, 192, 192));
        QPainter painter(&picture);
        // The index picks both drawing and file name, so the two orders must agree. A table entry
        // left out would be an empty function, and calling it throws.
        drawings[index](painter);
        // Painting is finished before the picture is saved, as the painter itself lives until the
        // end of the turn.
        painter.end();
        QString file = directory.filePath(QString(pim::ToolBarPictures::standardFileName(index)) + ".bmp");
        if (!picture.save(file, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
