/*
 * Fills a GrPicture with figures at fixed coordinates and keeps them alive for as long as they are
 * drawn. Drawing creates the objects on the picture, stores them in one list and also holds the
 * Attributes whose addresses the figures take. buildAll runs the three builders, which only add to
 * that list, then lays out the picture and shows the listed objects. The picture therefore needs
 * its device before buildAll is called, and must outlive the Drawing. The Drawing in turn has to
 * exist until the last draw.
 */
#pragma once

// One of every graphic object of the graphics layer (node shapes, composites, texts, lines with
// each line-end symbol, selections, association and event lines, propagations, loops and
// version-tree figures) laid out in a picture of imageWidth x imageHeight: the drawing that the
// allshapes and postscript examples show on the screen and on paper.

#include "graphics/objects/lines/gr2linesym.h"
#include "graphics/objects/shapes/gr2segment.h"
#include "graphics/objects/shapes/gr4segment.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/shapes/grcross.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/lines/grlinecircle.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/lines/grloop.h"
#include "graphics/objects/grnodeselection.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grrecthorline.h"
#include "graphics/objects/shapes/grroundedrectangle.h"
#include "graphics/objects/grrow.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/shapes/grtextcircle.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"
#include "graphics/objects/lines/grvbarrow.h"
#include "graphics/objects/lines/grvbmarrow.h"
#include "graphics/objects/shapes/grvbnode.h"
#include "graphics/objects/shapes/grverline.h"
#include "graphics/objects/grvertexselection.h"
#include "graphics/objects/grzigzagline.h"

#include <memory>
#include <vector>

namespace pim::allshapes {

// The builders use literal coordinates, so changing these two sizes crops or widens the picture
// but doesn't rescale or move a figure.
inline constexpr int imageWidth = 960;
inline constexpr int imageHeight = 760;

// The drawing attributes every figure shares; graphic objects hold them by pointer.
struct Attributes {
    Pen pen{0, 1, Color(20, 40, 160)};
    Pen thick{0, 2, Color(120, 0, 0)};
    Brush fill{0, Color(255, 250, 205)};
    Brush dark{0, Color(20, 40, 160)};
    Brush handles{0, Color(0, 0, 0)};
    Brush white{0, Color(255, 255, 255)};
    Brush grey{0, Color(210, 210, 210)};
    Brush selected{0, Color(150, 190, 255)};
    Brush marked{0, Color(255, 180, 180)};
    FontSpec font{String("Arial"), FontNormal, 12, 0};
    FontSpec small{String("Arial"), FontNormal, 10, 0};
    // Built from font, so font has to stay declared above it: members are initialised in the order
    // of their declaration.
    FontColor caption{font, Color(0, 0, 0), Color(255, 255, 255)};
    FontColor editing{FontSpec(String("Arial"), FontBold, 12, 0), Color(0, 0, 128), Color(255, 255, 230)};
};

// Owner of the figures and of the pens, brushes and fonts they point to. It is passed to the
// builders by reference because the figures hold addresses inside this very object; a copy or a
// moved one would have its attributes elsewhere.
class Drawing {
public:
    explicit Drawing(GrPicture &picture) : picture(picture) {}

    // Supplies the picture as the first constructor argument and forwards the rest. The pointer
    // returned is borrowed: it stays valid when the vector grows, because only the unique_ptr
    // moves and not the object, and it ends with the Drawing. Callers must not delete it or pass
    // it to own().
    template <class T, class... Args> T *add(Args &&...args)
    {
        auto object = std::make_unique<T>(&picture, std::forward<Args>(args)...);
        T *raw = object.get();
        objects.push_back(std::move(object));
        return raw;
    }

    // The one font serves as both font arguments of GrText, so a text that should look different
    // while edited needs setOtherFontColor afterwards.
    GrText *text(const char *content, FPoint at, const FontColor *font)
    {
        GrText *label = add<GrText>(at, font, font);
        label->setText(String(content));
        return label;
    }

    // A node with its name written under it.
    template <class T> T *node(const char *name, FPoint at, float width, float height)
    {
        // T needs a constructor taking picture, position, width and height. Types without one,
        // such as GrDummyNode, are added and captioned by hand.
        T *shape = add<T>(at, width, height);
        shape->setPen(&attributes.pen);
        shape->setBrush(&attributes.fill);
        // Half the width across and 22 below the lower edge: a 100 x 60 node at (20, 20) gets its
        // name at (70, 102).
        text(name, FPoint(at.x + width / 2, at.y + height + 22), &attributes.caption);
        return shape;
    }

    // For plain labelled lines; a null label gives a line without text.
    GrLabeledLine *line(std::initializer_list<FPoint> points, const char *label)
    {
        GrLabeledLine *line = add<GrLabeledLine>();
        fill(line, points, label);
        return line;
    }

    // Works on a line that already exists, so the association, event and loop types can share the
    // steps of line() although they are created as their own types.
    void fill(GrLabeledLine *line, std::initializer_list<FPoint> points, const char *label)
    {
        line->setPen(&attributes.pen);
        // The order counts: the first point becomes the start and the last one the end, which is
        // where the start and end symbols, roles and texts belong.
        for (const FPoint &point : points) line->appendPoint(point);
        if (label) {
            // The label goes to the line and not into the list, so showAll doesn't call it
            // directly. Its position (0, 0) is provisional, as the line places its label during
            // layout.
            auto *text = new GrText(&picture, FPoint(0, 0), &attributes.caption, &attributes.caption);
            text->setText(String(label));
            text->setAlignment(AlignCentre, AlignEnd);
            line->setLabel(text);
        }
    }

    // The symbol is not entered in the list, so the caller has to hand it to a line or to a
    // Gr2LineSym. Without filled no brush is set, which is the sole difference between the
    // "diamond" and "filled diamond" rows.
    template <class T> T *symbol(float width, float length, bool filled)
    {
        auto *symbol = new T(&picture, width, length);
        symbol->setPen(&attributes.pen);
        if (filled) symbol->setBrush(&attributes.dark);
        return symbol;
    }

    // Takes over an object made with plain new. It must not be null, since showAll dereferences
    // each entry, and must have no other owner, or it would be deleted twice.
    void own(GrObject *object) { objects.emplace_back(object); }

    // Shows the objects in the order they were added.
    void showAll()
    {
        for (auto &object : objects) object->show();
    }

    // Public because the builders take addresses of its members. Being declared before objects, it
    // is destroyed after them, so the figures' pointers stay valid even in their destructors.
    Attributes attributes;

private:
    GrPicture &picture;
    std::vector<std::unique_ptr<GrObject>> objects;
};

inline void buildNodes(Drawing &d)
{
    d.node<GrRectangle>("rectangle", FPoint(20, 20), 100, 60);
    d.node<GrRectHorLine>("divided", FPoint(150, 20), 100, 60);
    d.node<GrArc>("ellipse", FPoint(280, 20), 100, 60);
    d.node<GrDiamond>("diamond", FPoint(410, 20), 100, 60);
    d.node<GrBentRectangle>("note", FPoint(540, 20), 100, 60);
    // Smaller and set lower than its neighbours, but 32 + 48 gives the same lower edge as 20 + 60,
    // so the captions of the row line up at y 102.
    d.node<GrOverlRectangle>("stack", FPoint(670, 32), 88, 48);
    d.node<GrRoundedRectangle>("rounded", FPoint(800, 20), 120, 60);

    d.node<GrCross>("cross", FPoint(30, 140), 60, 40);
    d.node<GrStickFigure>("actor", FPoint(170, 120), 50, 70);
    // A line has no extent across its direction: height 0 here puts the caption at 150 + 22 = 172,
    // and width 0 for the vertical one puts it straight below x 460.
    d.node<GrHorLine>("horizontal", FPoint(280, 150), 100, 0);
    d.node<GrVerLine>("vertical", FPoint(460, 120), 0, 70);
    d.node<Gr2Segment>("two edges", FPoint(540, 130), 100, 50);
    d.node<Gr4Segment>("four edges", FPoint(670, 130), 100, 50);
    GrDummyNode *dummy = d.add<GrDummyNode>();
    dummy->moveTo(FPoint(860, 150));
    d.text("(dummy node)", FPoint(860, 202), &d.attributes.caption);
}

inline void buildComposites(Drawing &d, GrPicture &picture)
{
    // A composite of a rectangle and a vertical line: hit only on the parts.
    GrComposite *composite = d.add<GrComposite>(FPoint(20, 240), 100, 60);
    // Parts have picture coordinates, not ones relative to the composite, hence the repeated (20,
    // 240). They are passed to addPart and stay out of the drawing's list.
    auto *frame = new GrRectangle(&picture, FPoint(20, 240), 100, 60);
    frame->setPen(&d.attributes.pen);
    frame->setBrush(&d.attributes.fill);
    auto *bar = new GrVerLine(&picture, FPoint(40, 240), 0, 60);
    bar->setPen(&d.attributes.pen);
    composite->addPart(frame);
    composite->addPart(bar);
    d.text("composite", FPoint(70, 322), &d.attributes.caption);

    GrRow *row = d.add<GrRow>(FPoint(150, 240), 120, 60);
    // The circles take 20 + 30 + 20 = 70 of the row's width of 120. They all start at (0, 0), as
    // placing them is left to the row.
    for (float size : {20.0f, 30.0f, 20.0f}) {
        auto *circle = new GrArc(&picture, FPoint(0, 0), size, size);
        circle->setPen(&d.attributes.pen);
        circle->setBrush(&d.attributes.fill);
        row->addPart(circle);
    }
    // A separate figure with the row's rectangle, there to make the bounds of the row visible; it
    // gets no brush.
    auto *rowFrame = d.add<GrRectangle>(FPoint(150, 240), 120, 60);
    rowFrame->setPen(&d.attributes.pen);
    d.text("row", FPoint(210, 322), &d.attributes.caption);

    auto *outer = new GrRoundedRectangle(&picture, FPoint(300, 240), 100, 60);
    outer->setPen(&d.attributes.pen);
    outer->setBrush(&d.attributes.fill);
    auto *inner = new GrArc(&picture, FPoint(0, 0), 1, 1);
    inner->setPen(&d.attributes.pen);
    inner->setBrush(&d.attributes.grey);
    d.add<GrRectCentered>(outer, inner, 8.0f);
    d.text("centred", FPoint(350, 322), &d.attributes.caption);

    d.add<GrTextCircle>(String("state"), &d.attributes.caption, &d.attributes.pen, FPoint(440, 240), 10.0f);
    d.text("text circle", FPoint(470, 322), &d.attributes.caption);

    GrVbNode *version =
        d.add<GrVbNode>(FPoint(520, 230), 120, 80, &d.attributes.white, &d.attributes.fill, &d.attributes.selected,
                        &d.attributes.marked, &d.attributes.pen, &d.attributes.font, &d.attributes.small);
    version->setFirstLine(String("1.3"));
    version->setSecondLine(String("frozen"));
    GrVbNode *current =
        d.add<GrVbNode>(FPoint(660, 230), 120, 80, &d.attributes.white, &d.attributes.fill, &d.attributes.selected,
                        &d.attributes.marked, &d.attributes.thick, &d.attributes.font, &d.attributes.small);
    current->setFirstLine(String("1.4"));
    current->setSecondLine(String("working"));
    current->setSelected(true);
    // Runs from the right edge of the first node, 520 + 120 = 640, at half its height, 230 + 40 =
    // 270, to a point 24 inside the second node, which begins at 660.
    d.add<GrVbArrow>(FPoint(640, 270), FPoint(684, 270))->setPen(&d.attributes.pen);
    // Joins the two nodes at their middles, 520 + 60 = 580 and 660 + 60 = 720, 10 above their
    // lower edge at 310.
    GrVbMArrow *merge = d.add<GrVbMArrow>(FPoint(580, 300), FPoint(720, 300));
    merge->setPen(&d.attributes.pen);
    merge->setBrush(&d.attributes.dark);
    d.text("version tree", FPoint(650, 345), &d.attributes.caption);

    // An edited text with a selection, and a selected node with its handles.
    GrText *edited = d.text("edited\ntext", FPoint(850, 270), &d.attributes.caption);
    edited->setOtherFontColor(&d.attributes.editing);
    edited->setEditing(true);
    edited->layout();
    // Anchor at 0, extended to 4, with the cursor at the same end: counted in characters that
    // selects "edit".
    edited->startSelection(0);
    edited->extendSelection(4);
    edited->setCursor(4);
}

inline void buildLines(Drawing &d)
{
    struct SymbolRow {
        const char *name;
        GrLineSymbol *symbol;
    } rows[] = {
        {"triangle", d.symbol<GrTriangle>(10, 14, true)},
        {"open triangle", d.symbol<GrTriangle>(10, 14, false)},
        {"turned triangle", d.symbol<GrUsdTriangle>(10, 12, true)},
        {"diamond", d.symbol<GrLineDiamond>(10, 20, false)},
        {"filled diamond", d.symbol<GrLineDiamond>(10, 20, true)},
        {"circle", d.symbol<GrLineCircle>(0, 10, false)},
        {"half arrow", d.symbol<GrHalfStickArrow>(12, 12, false)},
        {"arrow", d.symbol<GrFullStickArrow>(12, 12, false)},
        {"pair", new Gr2LineSym(d.symbol<GrTriangle>(10, 12, true), d.symbol<GrTriangle>(10, 12, false))},
    };
    // Nine rows 40 apart end at 380 + 8 * 40 = 700, still inside the image height of 760. Another
    // row would land at 740.
    float y = 380;
    for (const SymbolRow &row : rows) {
        GrLabeledLine *line = d.line({FPoint(20, y), FPoint(250, y)}, row.name);
        line->setEndSymbol(row.symbol);
        y += 40;
    }

    GrZigZagLine *zigzag = d.add<GrZigZagLine>();
    zigzag->setPen(&d.attributes.thick);
    for (FPoint point : {FPoint(300, 380), FPoint(360, 440), FPoint(420, 380), FPoint(480, 440)})
        zigzag->appendPoint(point);
    // The result is not kept: from here on the selection is tied to the line it was built on. The
    // vertex selection further down differs and goes to own().
    new GrLineSelection(zigzag, &d.attributes.handles);
    d.text("selected poly-line", FPoint(390, 465), &d.attributes.caption);

    GrLabeledLine *bent = d.line({FPoint(300, 500), FPoint(400, 560), FPoint(480, 500)}, "bend");
    bent->setStartSymbol(d.symbol<GrLineCircle>(0, 10, true));
    bent->setEndSymbol(d.symbol<GrFullStickArrow>(12, 12, false));
    // A bend's handles belong to whoever selected it, here the drawing.
    d.own(new GrVertexSelection(bent, bent->point(1), &d.attributes.handles));

    // An association with role names and constraints at both ends.
    auto *classA = d.node<GrRectangle>("class", FPoint(540, 380), 80, 50);
    new GrNodeSelection(classA, &d.attributes.handles, true);
    d.node<GrRectangle>("class", FPoint(820, 380), 80, 50);
    GrCadAssoc *association = d.add<GrCadAssoc>();
    association->setStartRole(d.text("owner", FPoint(0, 0), &d.attributes.caption));
    association->setStartConstraint(d.text("{1}", FPoint(0, 0), &d.attributes.caption));
    association->setEndRole(d.text("items", FPoint(0, 0), &d.attributes.caption));
    association->setEndConstraint(d.text("{ordered}", FPoint(0, 0), &d.attributes.caption));
    // The ends touch the two class boxes: 540 + 80 = 620 and 820 across, at half height, 380 + 25
    // = 405. They are literals, so moving a box means changing them too.
    d.fill(association, {FPoint(620, 405), FPoint(820, 405)}, "holds");
    association->setEndSymbol(d.symbol<GrLineDiamond>(10, 20, true));

    // A qualified association: the box sits between the class and the line.
    d.node<GrRectangle>("qualified", FPoint(540, 500), 80, 50);
    d.node<GrRectangle>("class", FPoint(820, 500), 80, 50);
    GrQualAssoc *qualified = d.add<GrQualAssoc>();
    d.fill(qualified, {FPoint(620, 525), FPoint(820, 525)}, nullptr);
    qualified->setQualifier(d.text("key", FPoint(0, 0), &d.attributes.caption));

    // An event line of a sequence diagram with texts beside both ends.
    GrEtdEvent *event = d.add<GrEtdEvent>();
    d.fill(event, {FPoint(600, 620), FPoint(860, 620)}, "request()");
    event->setEndSymbol(d.symbol<GrTriangle>(10, 14, true));
    event->setStartText(d.text("t0", FPoint(0, 0), &d.attributes.caption));
    event->setEndText(d.text("t1", FPoint(0, 0), &d.attributes.caption));

    // A loop on a node, and propagation arrows turned three ways.
    d.node<GrRectangle>("loop", FPoint(300, 620), 80, 50);
    GrLoop *loop = d.add<GrLoop>();
    // Both points lie on the right edge of the node, 300 + 80 = 380, between its top at 620 and
    // its bottom at 670.
    d.fill(loop, {FPoint(380, 630), FPoint(380, 660)}, nullptr);
    // Angles of 0, 45 and 90 degrees in radians. The three arrows share the point (450, 630), so
    // they fan out from it.
    for (float angle : {0.0f, FAngle::pi / 4, FAngle::pi / 2}) {
        GrPropagation *propagation =
            d.add<GrPropagation>(FPoint(0, 0), 50, 10, 12, &d.attributes.pen, &d.attributes.dark, true);
        propagation->setDirection(FPoint(450, 630), FAngle(angle));
    }
    d.text("propagation", FPoint(480, 705), &d.attributes.caption);
}

// Every figure, measured on the picture's device and shown.
inline void buildAll(Drawing &drawing, GrPicture &picture)
{
    buildNodes(drawing);
    buildComposites(drawing, picture);
    buildLines(drawing);
    // Texts are measured on the device now that it exists; lines re-place their labels.
    picture.layoutAll();
    drawing.showAll();
}

}  // namespace pim::allshapes
