#pragma once

// A sequence diagram collection of the tests on the recording device, with display resources
// that can be told apart (style n has font size 8 + n, pens and brushes their numbers as
// widths and styles), and helpers that insert lifelines, messages, boxes and terminations as
// the editor does: made by the collection, then shown.

#include "diagram/components/framework/ednodenode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/sequence/etdcompcollection.h"
#include "diagram/components/sequence/eventconnector.h"
#include "diagram/components/sequence/evtraceinitiator.h"
#include "diagram/components/sequence/evtraceobject.h"
#include "diagram/components/sequence/objecttermination.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/filabel.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"

#include <array>

namespace pim::testing {

struct SequenceResources {
    SequenceResources()
    {
        for (int i = 0; i < 6; ++i) {
            styles[i] = FontColor(FontSpec("Courier", 0, 9 + i, 0), Color(0, 0, 0), Color(255, 255, 255));
            resources.textStyles[i] = &styles[i];
        }
        for (int i = 0; i < 3; ++i) {
            brushes[i] = Brush(i + 1, Color(0, 0, 0));
            resources.brushes[i] = &brushes[i];
        }
        for (int i = 0; i < 2; ++i) {
            pens[i] = Pen(0, i + 1, Color(0, 0, 0));
            resources.pens[i] = &pens[i];
        }
    }

    std::array<FontColor, 6> styles;
    std::array<Brush, 3> brushes;
    std::array<Pen, 2> pens;
    FontColor underlined{FontSpec("Courier", 0, 10, 4), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor underlinedEdit{FontSpec("Courier", 0, 10, 4), Color(0, 0, 255), Color(255, 255, 255)};
    Pen initiatorPen{0, 3, Color(0, 0, 0)};
    Pen terminationPen{0, 2, Color(0, 0, 0)};
    DisplayResources resources;
};

struct SequenceFixture : ComponentFixture, SequenceResources {
    SequenceFixture() : collection(resources, &underlined, &underlinedEdit, &initiatorPen, &terminationPen)
    {
        collection.setDevice(&device);
    }

    // A shown lifeline of the type with the name, its top left corner at the point and the
    // knowledge's size (3 by 200) unless one is given.
    template <class Lifeline = EvTraceObject>
    Lifeline *lifeline(const char *type, const FPoint &at, const char *name = "", float height = 200)
    {
        auto *node = rttiCast<Lifeline>(collection.newNode(type, at));
        if (!node) return nullptr;
        if (EditorLabel *label = nameLabel(node)) label->setText(name);
        node->commitLabels();
        node->setBox(FRectangle(at, node->width(), height));
        node->show();
        return node;
    }
    EvTraceObject *object(float x, const char *name = "a:Order", float height = 200)
    {
        return lifeline<EvTraceObject>("etd_object", FPoint(x, 100), name, height);
    }
    // A shown message of the current tool between the two components at the height.
    EventConnector *message(EditorComponent *from, EditorComponent *to, float y)
    {
        const FPoint start = from ? FPoint(rttiCast<EGraphNode>(from)->center().x, y) : FPoint(0, y);
        auto *made = rttiCast<EventConnector>(collection.newConnector("etd_event", start, from, to));
        const FPoint end = to ? FPoint(rttiCast<EGraphNode>(to)->center().x, y) : FPoint(400, y);
        made->setEndPoint(end);
        made->show();
        return made;
    }
    EdNodeNode *activation(EditorComponent *on, float y)
    {
        auto *box = rttiCast<EdNodeNode>(collection.newConnectedNode("in_scope_region", FPoint(0, y), on));
        box->takePlacement();
        box->show();
        box->moveTo(FPoint(0, y));
        return box;
    }
    ObjectTermination *termination(EditorComponent *on)
    {
        auto *cross = rttiCast<ObjectTermination>(collection.newConnectedNode("object_termination", FPoint(0, 0), on));
        cross->takePlacement();
        cross->show();
        return cross;
    }
    static EditorLabel *nameLabel(EditorComponent *node)
    {
        const VtList<FILabel> &labels = node->fiComponent()->labels();
        return labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
    }

    GrRecordingDevice device;
    ETDCompCollection collection;
};

}  // namespace pim::testing
