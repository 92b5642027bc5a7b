/*
 * Answers whether components may be placed, connected or started from, by putting the question to
 * a DiagramCheck under the type names that ruleTypeOf gives. The refusing operations go through
 * refuseWith, which reports a message and yields 0, while canStartAt and canPlaceOn give the bare
 * answer that hit testing can ask for repeatedly. The rule queries use rules_ without a test, so
 * it must not be null.
 */
#include "diagram/editor/editorcheck.h"

#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/components/framework/ruletype.h"
#include "diagram/editor/editormessages.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "foundation/messages/messenger.h"

namespace pim {

namespace {

// Returns the 0 of a refusal, so that a check can report and answer in one statement.
int refuseWith(int number)
{
    Messenger::report(Messenger::message(number));
    return 0;
}

// Whether a shown connected node of the type already sits on the host.
bool showsConnectedNodeOf(EditorComponent *host, const String &type)
{
    // A host without a record carries no connected nodes, and a node that is no EditorComponent is
    // passed over.
    const FIGraphComponent *record = host->fiGraphComponent();
    if (!record) return false;
    for (FIConnectedNode *node : record->connectedNodes()) {
        auto *component = dynamic_cast<EditorComponent *>(node);
        if (component && component->shown() && component->type() == type) return true;
    }
    return false;
}

}  // namespace

EditorCheck::EditorCheck(std::unique_ptr<DiagramCheck> rules) : rules_(std::move(rules)) {}

EditorCheck::~EditorCheck() = default;

DiagramCheck *EditorCheck::setDiagramCheck(std::unique_ptr<DiagramCheck> rules)
{
    // Released before the assignment, which would otherwise delete the old rules.
    DiagramCheck *old = rules_.release();
    rules_ = std::move(rules);
    return old;
}

int EditorCheck::mayCreate(CompCollection *, const String &)
{
    return 1;
}

int EditorCheck::maxCountOn(EditorComponent *host, const String &hostType, const String &type)
{
    const int limit = rules_->maxCount(hostType, type);
    if (limit == 0) return refuseWith(editormessages::noneAllowed);
    // A hidden node of the type does not count, so with a limit of 1 another may still be placed.
    if (limit == 1 && showsConnectedNodeOf(host, type)) return refuseWith(editormessages::onlyOneAllowed);
    return 1;
}

int EditorCheck::mustLieInside(EditorComponent *host, const String &hostType, const String &type, const FPoint &point)
{
    if (!rules_->mustLieInside(hostType, type)) return 1;
    // A copy, so the caller's point stays as it is whatever acceptsInside does with its argument.
    FPoint asked = point;
    if (host->acceptsInside(asked)) return 1;
    return refuseWith(editormessages::mustLieInside);
}

int EditorCheck::allowsMany(const String &containerType, const String &type)
{
    return rules_->allowsMany(containerType, type) ? 1 : 0;
}

int EditorCheck::mayHaveNote(EditorComponent *)
{
    return 1;
}

int EditorCheck::mayStartAt(EditorComponent *component, const String &connectorType)
{
    return canStartAt(component, connectorType) ? 1 : refuseWith(editormessages::mayNotStart);
}

int EditorCheck::mayConnect(EditorComponent *start, EditorComponent *end, const String &connectorType)
{
    // Start and end are passed in order, so the rules can tell the direction.
    if (rules_->mayConnect(ruleTypeOf(start), ruleTypeOf(end), connectorType)) return 1;
    return refuseWith(editormessages::mayNotConnect);
}

int EditorCheck::mayPlaceOn(EditorComponent *component, const String &type)
{
    return canPlaceOn(component, type) ? 1 : refuseWith(editormessages::mayNotPlace);
}

int EditorCheck::canStartAt(EditorComponent *connector, const String &connectorType) const
{
    return rules_->mayStartAt(ruleTypeOf(connector), connectorType) ? 1 : 0;
}

int EditorCheck::canPlaceOn(EditorComponent *component, const String &type) const
{
    return rules_->mayPlaceOn(ruleTypeOf(component), type) ? 1 : 0;
}

}  // namespace pim
