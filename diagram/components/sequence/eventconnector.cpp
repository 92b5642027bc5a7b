/*
 * Turns a message's properties and position into its look and its stored action. The look goes
 * from "msg_type" through a table to an arrowhead and a pen, and is set once; the action is worked
 * out again at each commit from what the message's end touches. The timing marks are found by
 * label type, both to hang them on the line and to step from label to label.
 */
#include "diagram/components/sequence/eventconnector.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/sequence/evtraceobject.h"
#include "diagram/image/filabel.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"

namespace pim {

namespace {

const LabelTypeWord startMarkLabel = "timing_mark_start";
const LabelTypeWord endMarkLabel = "timing_mark_end";
using componentwords::objectType;
using componentwords::terminationType;

// The arrowheads of the program's table of symbol sizes are 10 by 10.
constexpr float arrowSize = 10;

enum class ArrowShape { triangle, fullStick, halfStick, none };

struct MessageKind {
    const char *type;
    ArrowShape arrow;
    int pen;
};

// By "msg_type"; empty counts as nested, any other value draws no arrowhead.
constexpr MessageKind messageKinds[] = {
    {"", ArrowShape::triangle, 1},
    {"nested", ArrowShape::triangle, 1},
    {"flat", ArrowShape::fullStick, 1},
    {"return", ArrowShape::fullStick, 2},
    {"asynchronous", ArrowShape::halfStick, 1},
};
// It stands outside the table, so its null type does not enter the comparison in kindOf.
constexpr MessageKind otherKind{nullptr, ArrowShape::none, 1};

const MessageKind &kindOf(const String &type)
{
    for (const MessageKind &kind : messageKinds)
        if (type == kind.type) return kind;
    return otherKind;
}

GrLineSymbol *makeArrow(GrPicture *picture, ArrowShape shape)
{
    switch (shape) {
        case ArrowShape::triangle: return new GrTriangle(picture, arrowSize, arrowSize);
        case ArrowShape::fullStick: return new GrFullStickArrow(picture, arrowSize, arrowSize);
        case ArrowShape::halfStick: return new GrHalfStickArrow(picture, arrowSize, arrowSize);
        case ArrowShape::none: break;
    }
    return nullptr;
}

}  // namespace

void *EventConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<EventConnector, EditorConnector>(this, type);
}

void EventConnector::setUpArrow()
{
    // Both the collection's newConnector and prepare come here; the flag keeps the second call
    // from building another end symbol.
    if (arrowMade_) return;
    arrowMade_ = 1;
    const MessageKind &kind = kindOf(getProperty("msg_type"));
    CompCollection *owner = collection();
    if (GrLineSymbol *arrow = makeArrow(owner, kind.arrow)) {
        arrow->setBrush(owner ? owner->brush(1) : nullptr);
        // The arrowhead takes pen 1 whatever the kind, and only the line follows kind.pen: a
        // "return" message has its line in pen 2 and its head in pen 1.
        arrow->setPen(owner ? owner->pen(1) : nullptr);
        line()->setEndSymbol(arrow);
    }
    line()->setPen(owner ? owner->pen(kind.pen) : nullptr);
}

void EventConnector::addLabel(FILabel *label)
{
    auto *line = dynamic_cast<GrEtdEvent *>(this->line());
    // This casts across from the label to the text it is drawn as; a label that is no GrText
    // leaves the line unchanged.
    auto *text = dynamic_cast<GrText *>(label);
    if (!line || !text) return;
    if (label->type() == startMarkLabel) line->setStartText(text);
    if (label->type() == endMarkLabel) line->setEndText(text);
}

bool EventConnector::endsAtObjectHead()
{
    auto *object = rttiCast<EvTraceObject>(toComponent());
    return object && object->type() == objectType && EvTraceObject::inHeadRegion(object->headBox(), endPoint());
}

bool EventConnector::endsAtTermination()
{
    const EditorComponent *to = toComponent();
    return to && to->type() == terminationType;
}

void EventConnector::commit()
{
    EditorConnector::commit();
    if (endsAtObjectHead())
        setProperty("msg_action", "create");
    else if (endsAtTermination())
        setProperty("msg_action", "destroy");
    else
        removeProperty("msg_action");
}

void EventConnector::prepare()
{
    EditorConnector::prepare();
    setUpArrow();
}

FILabel *EventConnector::textLabel()
{
    return segmentLabelAt(FPoint());
}

FILabel *EventConnector::startMark()
{
    return FIComponent::findLabel(startMarkLabel);
}

FILabel *EventConnector::endMark()
{
    return FIComponent::findLabel(endMarkLabel);
}

FILabel *EventConnector::primaryLabel(FILabel *given)
{
    // The null test keeps a null argument from matching a mark that is absent. Null and the text
    // label both fall through to the end mark.
    if (given && given == endMark()) return startMark();
    if (given && given == startMark()) return textLabel();
    return endMark();
}

FILabel *EventConnector::secondaryLabel(FILabel *given)
{
    if (given && given == textLabel()) return startMark();
    if (given && given == startMark()) return endMark();
    return textLabel();
}

}  // namespace pim
