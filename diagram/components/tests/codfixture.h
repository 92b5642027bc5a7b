#pragma once

// A collaboration diagram collection on an in-memory image, drawn on the recording device,
// with display resources that tell each other apart: six text styles, the underlined pair,
// three brushes and two pens. Builds instances, actors, links and messages the way the editor's
// insert commands do.

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/tests/componentfixture.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"
#include "orb/tests/wirefixture.h"

namespace pim::testing {

inline FontColor codStyle(int size, int underline = 0)
{
    return FontColor{FontSpec("Courier", 0, size, underline), Color(0, 0, 0), Color(255, 255, 255)};
}

struct CodResources {
    FontColor styles[6] = {codStyle(8), codStyle(9), codStyle(10), codStyle(11), codStyle(12), codStyle(13)};
    FontColor underlined = codStyle(8, 1);
    FontColor underlinedEdit = codStyle(9, 1);
    Brush brushes[3] = {Brush(0, Color(0, 0, 0)), Brush(0, Color(255, 255, 255)), Brush(0, Color(0, 0, 255))};
    Pen pens[2] = {Pen(0, 1, Color(0, 0, 0)), Pen(2, 1, Color(0, 0, 0))};

    DisplayResources resources() const
    {
        DisplayResources given;
        for (int i = 0; i < 6; ++i) given.textStyles[i] = &styles[i];
        for (int i = 0; i < 3; ++i) given.brushes[i] = &brushes[i];
        for (int i = 0; i < 2; ++i) given.pens[i] = &pens[i];
        return given;
    }
};

struct CodFixture : ComponentFixture {
    // Clears what the base fixture raised while it was made, and what the test left.
    wire::ClearMessages clearsMessages;

    CodFixture() { collection.setDevice(&device); }

    // A shown node of the type at the point, its first label's text set when given.
    EditorComponent *node(const char *type, const FPoint &at, const char *text = nullptr)
    {
        EditorComponent *made = collection.newNode(type, at);
        made->show();
        if (text) label(made, 0)->setText(text);
        return made;
    }
    EditorConnector *connect(const char *type, EditorComponent *from, const FPoint &start, EditorComponent *to,
                             const FPoint &end)
    {
        EditorConnector *made = collection.newConnector(type, start, from, to);
        made->setEndPoint(end);
        made->show();
        return made;
    }
    EditorComponent *message(EditorConnector *link)
    {
        EditorSegment *segment = link->firstSegment();
        const FPoint middle((segment->vertex().x + segment->endPoint().x) / 2,
                            (segment->vertex().y + segment->endPoint().y) / 2);
        EditorComponent *made = collection.newConnectedNode("cod_message", middle + FPoint(0, -10), segment);
        made->show();
        return made;
    }
    static EditorLabel *label(EditorComponent *component, int index)
    {
        const VtList<FILabel> &labels = component->fiComponent()->labels();
        return index < labels.count() ? dynamic_cast<EditorLabel *>(labels[index]) : nullptr;
    }
    static EditorLabel *label(FIComponent *component, const char *type)
    {
        return dynamic_cast<EditorLabel *>(component->findLabel(type));
    }

    CodResources styles;
    GrRecordingDevice device;
    CODCompCollection collection{styles.resources(), &styles.underlined, &styles.underlinedEdit};
};

}  // namespace pim::testing
