// The label parsers of the diagram components on the hidden labels of an in-memory image: the
// input picks the parser, the multi-line flag and whether the event label takes reserved
// names, the rest is the label text. Transitions are parsed one after another over the text,
// each consumed piece split into four labels whose texts must join to exactly that piece;
// activities are parsed at every place a transition stopped; every label then stores the
// whole text directly. Every reference must lie inside its label's text, and no parser may
// stop without moving unless it says so.

#include "diagram/components/activityparser.h"
#include "diagram/components/core/compknowledgedb.h"
#include "diagram/components/core/knowledgebuilders.h"
#include "diagram/components/hdevactlabel.h"
#include "diagram/components/hdintevlabel.h"
#include "diagram/components/qualspec.h"
#include "diagram/components/transitparser.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/fifileinfo.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    initSTDKnowledge();
    const std::uint8_t choice = data[0];
    const String text{std::string_view(reinterpret_cast<const char *>(data + 1), size - 1)};
    MemoryImage image;
    Transition transition(&image, choice & 1, (choice & 2) != 0);
    parseTransitions(transition, text);
    for (FILabel *label : transition.labels())
        if (auto *parsed = dynamic_cast<EvActLabel *>(label)) parsed->storeText(text, QualSpec());
    requireReferencesInside(transition);
    return 0;
}
