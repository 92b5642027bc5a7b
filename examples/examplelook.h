#pragma once

// What the diagram examples share: the display resources an area would lend its collection,
// the image they draw on, and the setting of a label's text as the editor sets it.

#include "diagram/components/compcollection.h"
#include "diagram/components/editorlabel.h"
#include "diagram/components/egraphnode.h"
#include "graphics/brush.h"
#include "graphics/fontcolor.h"
#include "graphics/grwdevice.h"
#include "graphics/pen.h"

#include <QImage>
#include <QPainter>

namespace pim::examples {

// The display resources, in the collection's order.
struct Look {
    FontColor text{FontSpec(String("Arial"), FontNormal, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor editing{FontSpec(String("Arial"), FontNormal, 10, 0), Color(0, 0, 160), Color(255, 255, 230)};
    FontColor bold{FontSpec(String("Arial"), FontBold, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor boldEditing{FontSpec(String("Arial"), FontBold, 10, 0), Color(0, 0, 160), Color(255, 255, 230)};
    FontColor annotation{FontSpec(String("Arial"), FontItalics, 9, 0), Color(60, 60, 60), Color(255, 255, 255)};
    FontColor annotationEditing{FontSpec(String("Arial"), FontItalics, 9, 0), Color(0, 0, 160), Color(255, 255, 230)};
    Brush foreground{0, Color(20, 40, 120)};
    Brush background{0, Color(255, 255, 255)};
    Brush selection{0, Color(0, 0, 0)};
    Pen solid{0, 1, Color(20, 40, 120)};
    Pen dashed{1, 1, Color(20, 40, 120)};

    DisplayResources resources() const
    {
        DisplayResources lent;
        const FontColor *styles[] = {&text, &editing, &bold, &boldEditing, &annotation, &annotationEditing};
        for (int i = 0; i < 6; ++i) lent.textStyles[i] = styles[i];
        lent.brushes[0] = &foreground;
        lent.brushes[1] = &background;
        lent.brushes[2] = &selection;
        lent.pens[0] = &solid;
        lent.pens[1] = &dashed;
        return lent;
    }
};

// A white image with the window device over it, on which the collection measures its texts:
// the boxes fit them. It outlives the collection, whose components erase themselves when they go.
struct Canvas {
    Canvas(int width, int height) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        device.setDC(&painter);
        device.initDC();
    }
    // The diagram draws here, black on white.
    void take(CompCollection &diagram)
    {
        diagram.setDevice(&device);
        diagram.setForeground(Color(0, 0, 0));
        diagram.setBackground(Color(255, 255, 255));
    }

    QImage image;
    QPainter painter;
    GrWDevice device;
};

inline EditorLabel *labelOf(EditorComponent *component, const char *type)
{
    return dynamic_cast<EditorLabel *>(component->fiComponent()->findLabel(type));
}

// The node's labels are placed again for the new text.
inline void setLabel(EditorComponent *component, const char *type, const char *text)
{
    if (EditorLabel *label = labelOf(component, type)) label->setText(text);
    if (auto *node = rttiCast<EGraphNode>(component)) node->placeLabels();
}

}  // namespace pim::examples
