#include "diagram/components/state/statesymbol.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

namespace {

const LabelTypeWord textLabelType = "editor_only";
const LabelTypeWord eventLabelType = "event";
const ComponentTypeWord activityType = "activity";
const ComponentTypeWord stateActionType = "state_action";
using componentwords::processElement;

// An internal transition's clauses end each name at a line break.
constexpr int clausesEndAtLineBreaks = 0;

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether the node stands for the event: the first reference of its "event" label names it,
// or, for an event that no reference names (none at all, or one with inner blanks), the label
// holds the same event text.
bool eventLabelNames(const ReuseNono *node, const String &name, const String &event)
{
    for (const FILabel *label : node->labels()) {
        if (label->type() != eventLabelType) continue;
        if (!label->itemRefs().isEmpty() && label->itemRefs().first()->name() == name) return true;
        return trimmed(label->value().view()) == trimmed(event.view());
    }
    return false;
}

// Whether the activity node stands for an activity without a name: no label refers to an item.
bool namesNoItem(const ReuseNono *node)
{
    for (const FILabel *label : node->labels())
        if (!label->itemRefs().isEmpty()) return false;
    return true;
}

}  // namespace

StateSymbol::StateSymbol(CompCollection *collection, const CompFact *fact, GrNode *drawing)
    : StateTransitParser(clausesEndAtLineBreaks), StateNode(collection, fact, drawing)
{
    createCompartments();
}

StateSymbol::StateSymbol(CompCollection *collection, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : StateTransitParser(clausesEndAtLineBreaks), StateNode(collection, node, copy, fact, drawing)
{
    createCompartments();
}

void *StateSymbol::castTo(const std::type_info &type)
{
    return castToSelfOr<StateSymbol, StateNode>(this, type);
}

void StateSymbol::addLabel(FILabel *label)
{
    if (label->type() != textLabelType) {
        StateNode::addLabel(label);
        return;
    }
    // Told first while only the editor label is built, then again as the verified label.
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (!text) return;
    setLabel(1, text);
    if (auto *verified = dynamic_cast<ExtVerifiedLabel *>(label)) {
        textLabel_ = verified;
        verified->setVerifier(this);
    }
}

void StateSymbol::removeLabel(FILabel *label)
{
    if (textLabel_ && static_cast<FILabel *>(textLabel_) == label) textLabel_ = nullptr;
    StateNode::removeLabel(label);
}

void StateSymbol::createCompartments()
{
    setCompartmentCount(2);
    EdNonosNode::createCompartments();
}

void StateSymbol::prepare()
{
    StateNode::prepare();
    if (!textLabel_) return;
    sortByIndex();
    String text;
    for (const ReuseNono *node : hiddenNodes()) {
        if (node->FIComponent::type() == activityType)
            activityText(node, text);
        else if (node->FIComponent::type() == stateActionType)
            transitionText(node, text);
    }
    textLabel_->setText(text);
}

void StateSymbol::commit()
{
    StateNode::commit();
    if (textLabel_) rebuildFrom(textLabel_->text());
}

int StateSymbol::rebuild(const String &text, int apply)
{
    unsigned pos = 0;
    while (pos < text.length())
        if (parseActivity(text, pos, apply) != 0 && parseTransition(text, pos, apply) != 0) break;
    if (pos >= text.length()) return 0;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return -1;
}

FIComponent *StateSymbol::activityComponent(const String &activity)
{
    // No reference names an activity without a name ("do" alone), so its node is known by that.
    if (activity.isEmpty()) return reuseOrCreate(activityType, namesNoItem);
    return reuseOrCreate(activity, activityType, processElement);
}

FIComponent *StateSymbol::transitionComponent(const String &event)
{
    const String name = eventName(event);
    return reuseOrCreate(stateActionType, [&](const ReuseNono *node) { return eventLabelNames(node, name, event); });
}

QualSpec StateSymbol::qualification()
{
    return QualSpec::ofDiagram(fileInfo());
}

String StateSymbol::eventName(const String &event)
{
    const std::string_view text = event.view();
    const std::size_t end = std::min(text.find_first_of(":()[],/\n\r"), text.size());
    return String(trimmed(text.substr(0, end)));
}

}  // namespace pim
