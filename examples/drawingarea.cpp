// A drawing area showing graphic objects, written to PNG screenshots as it is first shown, then
// scrolled and zoomed, to look at what the area draws and how its scroll bars follow.
//
//     drawingarea [output folder]

#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "gui/drawing/msdrawingarea.h"
#include "gui/kernel/msguiapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <memory>
#include <vector>

using namespace pim;

namespace {

// The constructor of the area fills a picture with 36 nodes, their captions and the lines between
// neighbours, all sharing one set of pen, brush and caption colours. showObjects() then ties the
// picture to the area, lays it out and shows each object, and redraw() passes the area to be
// painted on to the picture. The main function does this before the first screenshot, then changes
// pan and scale on the same area between the later ones.
struct Attributes {
    Pen pen{0, 1, Color(20, 40, 160)};
    Brush fill{0, Color(255, 250, 205)};
    FontSpec font{String("Arial"), FontNormal, 12, 0};
    FontColor caption{font, Color(0, 0, 0), Color(255, 255, 255)};
};

// An area that draws one picture: a grid of boxes, ellipses and diamonds joined by lines.
class PictureArea : public MsDrawingArea {
public:
    PictureArea(MsGuiParent *parent) : MsDrawingArea(parent, "area")
    {
        picture_.setForeground(Color(0, 0, 0));
        picture_.setBackground(Color(255, 255, 255));
        for (int row = 0; row < 6; row++) {
            for (int column = 0; column < 6; column++) {
                FPoint at(40 + column * 180, 40 + row * 140);
                GrNode *node = nullptr;
                // The sum of row and column picks the shape, so equal shapes run along diagonals:
                // row 2, column 3 gives 5 % 3 = 2, a diamond, captioned "node 15".
                if ((row + column) % 3 == 0)
                    node = add<GrRectangle>(at, 110, 60);
                else if ((row + column) % 3 == 1)
                    node = add<GrArc>(at, 110, 60);
                else
                    node = add<GrDiamond>(at, 110, 60);
                node->setPen(&attributes_.pen);
                node->setBrush(&attributes_.fill);
                auto *label = add<GrText>(FPoint(at.x + 55, at.y + 84), &attributes_.caption, &attributes_.caption);
                label->setText(String(("node " + std::to_string(row * 6 + column)).c_str()));
                label->setAlignment(AlignCentre, AlignEnd);
                if (column > 0) {
                    auto *line = add<GrLabeledLine>();
                    line->setPen(&attributes_.pen);
                    // Nodes stand 180 apart and are 110 wide, so x - 70 is the right edge of the
                    // node to the left; y + 30 is half the height of 60.
                    line->appendPoint(FPoint(at.x - 70, at.y + 30));
                    line->appendPoint(FPoint(at.x, at.y + 30));
                }
            }
        }
        // Holds the whole grid: the last node starts at 940, 740 and ends at 1050, 800, with its
        // caption placed at y 824.
        setDrawingSize(1100, 880);
    }

    void showObjects()
    {
        picture_.setDevice(this);
        picture_.layoutAll();
        for (auto &object : objects_) object->show();
    }
    void redraw(const FRectangle &area) override { picture_.draw(area); }
    int convert(const MsTfrFormat &, String &text) override { return 1; }

private:
    template <class T, class... Args> T *add(Args &&...args)
    {
        objects_.push_back(std::make_unique<T>(&picture_, std::forward<Args>(args)...));
        // The pointer stays valid when the vector grows, since only the owning unique_ptr moves,
        // not the object.
        return static_cast<T *>(objects_.back().get());
    }

    Attributes attributes_;
    GrPicture picture_;
    // Declared last so that the objects are destroyed before the picture and the attributes they
    // were given pointers to.
    std::vector<std::unique_ptr<GrObject>> objects_;
};

void shoot(MsDrawingArea &area, const QString &folder, const char *name)
{
    // Lets pending resize and paint events run, so that the grab shows the current state.
    QCoreApplication::processEvents();
    QString path = folder + "/" + name;
    if (!area.grab().save(path)) std::fprintf(stderr, "drawingarea: cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char **argv)
{
    MsGuiApplication application("drawingarea", argv[0]);
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    QDir().mkpath(folder);
    MsGuiApplication &parent = application;
    // Declared after the application and therefore destroyed before it.
    PictureArea area(&parent);
    area.setUp();
    area.resize(520, 400);
    area.showObjects();
    area.show();
    area.updateScrollBars();
    shoot(area, folder, "drawingarea.png");
    area.setPanX(300);
    area.setPanY(200);
    area.updateScrollBars();
    shoot(area, folder, "drawingarea-scrolled.png");
    area.setScale(1.8f);
    shoot(area, folder, "drawingarea-zoomed.png");
    area.setScale(0.5f);
    shoot(area, folder, "drawingarea-small.png");
    return 0;
}
