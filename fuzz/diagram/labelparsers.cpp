// The label parsers of the diagram components on the hidden labels of an in-memory image: the
// input picks the parser, the multi-line flag and whether the event label takes reserved
// names, the rest is the label text. Transitions are parsed one after another over the text,
// each consumed piece split into four labels whose texts must join to exactly that piece;
// activities are parsed at every place a transition stopped; every label then stores the
// whole text directly. Every reference must lie inside its label's text, and no parser may
// stop without moving unless it says so.
//
// The same text is also a collaboration message's text: checking it and parsing it with
// references agree, the references lie inside the stored text, and parsing the stored text
// again keeps every reference and both properties.

#include "diagram/components/state/activityparser.h"
#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/hdevactlabel.h"
#include "diagram/components/labels/hdintevlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/state/transitparser.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/filabel.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/attributes/pen.h"
#include "repository/interfaces.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace pim;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

// An image bound to no diagram, which never saves.
class MemoryImage : public FIFileInfo {
public:
    ~MemoryImage() override { FIFileInfo::clear(); }
    int save() override { return -1; }
    FIPart *findPart(const DiagramPart &) override { return nullptr; }
    Diagram diagram() override { return Diagram(); }
};

class Transition : public FIComponent, public TransitParser, public ActivityParser {
public:
    Transition(MemoryImage *image, int multiLine, bool reservedNames)
        : FIComponent(image, "Node", "state_action"), TransitParser(multiLine)
    {
        const CompFact *fact = CompKnowledgeDB::findCompFact("state_action");
        if (reservedNames)
            event = new HdIntEvLabel(this, fact->findLabelFact("event"), multiLine);
        else
            event = new HdEvActLabel(this, fact->findLabelFact("event"), multiLine);
        condition = new HiddenLabel(this, fact->findLabelFact("condition"));
        action = new HdEvActLabel(this, fact->findLabelFact("action"), multiLine);
        send = new HdEvActLabel(this, fact->findLabelFact("send_clause"), multiLine);
    }
    FIComponent *componentFor(const String &) override { return this; }
    QualSpec qualification() override { return QualSpec(); }

    HiddenLabel *event, *condition, *action, *send;  // owned by the component
};

void requireReferencesInside(const FIComponent &component)
{
    for (const FILabel *label : component.labels())
        for (const FICompItemRef *itemRef : label->itemRefs()) {
            if (itemRef->nameBegin() == -1 && itemRef->nameLength() == -1) continue;
            require(itemRef->nameBegin() >= 0 && itemRef->nameLength() >= 0);
            require(itemRef->nameBegin() + itemRef->nameLength() <= int(label->value().length()));
        }
}

void parseTransitions(Transition &transition, const String &text)
{
    unsigned pos = 0;
    while (pos < text.length()) {
        const unsigned before = pos;
        if (transition.parseTransition(text, pos, 1) != 0) {
            require(pos == before);
            unsigned activity = pos;
            if (transition.parseActivity(text, activity, 0) != 0) require(activity == pos);
            break;
        }
        require(pos > before && pos <= text.length());
        String joined;
        TransitParser::transitionText(&transition, joined);
        require(joined.view() == text.view().substr(before, pos - before));
        requireReferencesInside(transition);
    }
}

// A message's references as (type, begin, length), and its two text properties.
std::string messageState(EdMessage &message)
{
    std::string state;
    for (const FICompItemRef *itemRef : message.labels().first()->itemRefs())
        state += std::string(itemRef->initialType().view()) + " " + std::to_string(itemRef->nameBegin()) + " " +
                 std::to_string(itemRef->nameLength()) + ";";
    return state + "|" + std::string(message.getProperty("msg_pred").view()) + "|" +
           std::string(message.getProperty("msg_seq_expr").view());
}

void parseMessage(const String &text)
{
    static const FontColor style{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
    static const Brush brush{0, Color(0, 0, 0)};
    static const Pen pen{0, 1, Color(0, 0, 0)};
    DisplayResources resources;
    for (const FontColor *&each : resources.textStyles) each = &style;
    for (const Brush *&each : resources.brushes) each = &brush;
    for (const Pen *&each : resources.pens) each = &pen;
    GrRecordingDevice device;
    CODCompCollection collection(resources, &style, &style);
    collection.setDevice(&device);
    EditorConnector *link = collection.newConnector("link", FPoint(0, 0), nullptr, nullptr);
    link->setEndPoint(FPoint(200, 0));
    auto *message =
        rttiCast<EdMessage>(collection.newConnectedNode("cod_message", FPoint(100, -10), link->firstSegment()));
    require(message && !message->labels().isEmpty());
    const int checked = message->checkText(text, 0);
    require(message->checkText(text, 1) == checked);
    if (checked != 0) return;
    requireReferencesInside(*message);
    const std::string first = messageState(*message);
    require(message->checkText(message->labels().first()->value(), 1) == 0);
    require(messageState(*message) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    initSTDKnowledge();
    initCODKnowledge();
    const std::uint8_t choice = data[0];
    const String text{std::string_view(reinterpret_cast<const char *>(data + 1), size - 1)};
    MemoryImage image;
    Transition transition(&image, choice & 1, (choice & 2) != 0);
    parseTransitions(transition, text);
    for (FILabel *label : transition.labels())
        if (auto *parsed = dynamic_cast<EvActLabel *>(label)) parsed->storeText(text, QualSpec());
    requireReferencesInside(transition);
    parseMessage(text);
    return 0;
}
