/*
 * Resolves a semantic connector to its stored connector and to the semantic objects at its ends.
 * The four public end queries all run through endObject, which asks the repository connector by
 * type name and has the model turn the answer into its client object.
 */
#include "repository/context/semantic/smconnector.h"

#include "foundation/messages/exceptionhandler.h"
#include "repository/context/semantic/smmessages.h"
#include "repository/context/semantic/smmodel.h"
#include "repository/context/semantic/smtypedb.h"

namespace pim {

void *SMConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<SMConnector, SMObject>(this, type);
}

CompLabel SMConnector::getLabel(int compNr, const String &labelType)
{
    return repObject()->getLabel(compNr, labelType);
}

Connector SMConnector::getConnector()
{
    const SMRepConnector connector{ORB_object(repObject())};
    return connector ? connector->connector() : Connector();
}

ORB_Sequence<Component> SMConnector::getComponents()
{
    ORB_Sequence<Component> components;
    // A null connector leaves the sequence empty instead of holding a null component.
    if (const Connector connector = getConnector()) components.elementAt(0, 1) = Component(connector);
    return components;
}

// With NIL, the type is first derived from the stored end component, then the method calls itself
// once with that type.
SMObject *SMConnector::endObject(const SMType &type, bool from)
{
    if (!type.isNil()) {
        const SMRepConnector connector{ORB_object(repObject())};
        if (!connector) return nullptr;
        const int before = ExceptionHandler::current()->count();
        const SMRepObject end = from ? connector->getFrom(type.name()) : connector->getTo(type.name());
        // An end that arrives together with a new message is dropped; messages raised earlier do
        // not count.
        return end && ExceptionHandler::current()->count() == before ? getModel()->objectFor(end) : nullptr;
    }
    const Connector connector = getConnector();
    const GraphComponent endComponent = connector ? (from ? connector->from() : connector->to()) : GraphComponent();
    // An end may lie on a segment, which stands for its connector: a segment of an "association"
    // is looked up as "association".
    const Component shown = connectorOfSegment(Component(endComponent));
    const String componentType = shown ? shown->type() : String();
    const SMType &byDefault = SMTypeDB::findDefault(componentType);
    if (byDefault.isNil()) {
        ExceptionHandler::current()->raise(ERROR, smmessages::noDefaultType) << componentType;
        return nullptr;
    }
    // byDefault is not NIL here, so the recursion stops at the first branch.
    return endObject(byDefault, from);
}

SMObject *SMConnector::getFrom(const SMType &type)
{
    return endObject(type, true);
}

SMObject *SMConnector::getFrom()
{
    return endObject(SMTypeDB::nil(), true);
}

SMObject *SMConnector::getTo(const SMType &type)
{
    return endObject(type, false);
}

SMObject *SMConnector::getTo()
{
    return endObject(SMTypeDB::nil(), false);
}

}  // namespace pim
