/*
 * Lets Tcl scripts question the semantic objects of a model, its nodes and connectors. A member
 * call goes from a method table into query, which refuses an object that has no model or stands
 * for no repository object and then holds the model. Inside that hold a generic handler reads the
 * words, calls the semantic class and sets the Tcl result. Scripts can also make nodes and
 * connectors of their own for a model, and other code finds objects here by their Tcl names.
 * registerSMObjectClasses must run first, as it builds the classes that new objects are given.
 */
#include "repository/context/tcl/tclsmobject.h"

#include "repository/context/semantic/smmessages.h"
#include "repository/context/semantic/smmodel.h"
#include "repository/context/tcl/tclsmmodel.h"
#include "repository/context/tcl/tclsmvalues.h"
#include "repository/context/tcl/wrapperclassnames.h"
#include "tclobj/objects/tclclass.h"

#include <iterator>

namespace pim {

namespace {

using namespace smmessages;
namespace wc = wrapperclass;

const char *const originNames[] = {"Local", "SystemRef"};

// Origins above 1 are other systems'.
struct OriginResult {
    static void write(TclObject *, int origin)
    {
        // Origin 1 gives SystemRef. 2 lies past the table and -1 fails the first test, so both
        // give OtherSystem.
        setTclResult(origin >= 0 && std::size_t(origin) < std::size(originNames) ? originNames[origin] : "OtherSystem");
    }
};

// Every member of a semantic object: it needs the repository object and the model, and holds
// the model for the length of the query.
template <TclMethodFunc handler> int query(TclObject *object, int argc, const char **argv)
{
    auto &self = partOf<SMObject>(object);
    // A detached object has no model, so it is turned away before isBound is asked. Both tests
    // come before the handler counts its words: a detached object called with wrong words reports
    // that it is detached.
    if (!self.getModel()) return (TclError(detached) << object->getName()).raise();
    if (!self.isBound()) return (TclError(unbound) << object->getName()).raise();
    int code;
    {
        // The inner block ends the hold before the return, and code is declared outside it so that
        // the handler's result outlives the hold. The handler has to run inside the block, since
        // it works on objects that belong to the model.
        ScriptedModel::Query held(self.getModel());
        code = handler(object, argc, argv);
    }
    // The object may be gone now, with its model.
    return code;
}

using Opposites = int (SMObject::*)(const SMType &, const SMType &, VtList<SMObject> &);
using NamedOpposites = int (SMObject::*)(const SMType &, const SMType &, const Item &, VtList<SMObject> &);
using Connectors = int (SMObject::*)(const SMType &, const SMType &, VtList<SMConnector> &);
using ByType = int (SMObject::*)(const SMType &, VtList<SMObject> &);

// These templates turn a member pointer into a finished table entry: listMember reads the words
// and passes its own list as the last argument, and query wraps the whole. The word count is
// exact, counting object and member name: two types make argc 4, two types and an item 5, a single
// type 3.
template <Opposites operation> constexpr auto opposites =
    query<listMember<SMObject, operation, SMObject, TypeWord, TypeWord>>;
template <NamedOpposites operation> constexpr auto namedOpposites =
    query<listMember<SMObject, operation, SMObject, TypeWord, TypeWord, ObjectWord<Item>>>;
template <Connectors operation> constexpr auto connectors =
    query<listMember<SMObject, operation, SMConnector, TypeWord, TypeWord>>;
template <ByType operation> constexpr auto byType = query<listMember<SMObject, operation, SMObject, TypeWord>>;
template <auto operation, class Result> constexpr auto itemMember =
    query<optionalMember<SMObject, operation, Result, 0, IntWord, TextWord, TextWord, IntWord>>;

// Nodes and connectors inherit these members through kindSupers, so self may be of either kind.
// The null pair ends the table; a new entry must stand above it.
const TclMethodEntry objectMembers[] = {
    {"getSemType", query<member<SMObject, &SMObject::getSemType, NameResult>>},
    {"getOrigin", query<member<SMObject, &SMObject::getOrigin, OriginResult>>},
    {"reused", query<member<SMObject, &SMObject::reused, IntResult>>},
    {"getModel", query<member<SMObject, &SMObject::getModel, NameResult>>},
    {"getDefiningSystemVersion",
     query<member<SMObject, &SMObject::getDefiningSystemVersion, ObjectResult<wc::systemVersion>>>},
    {"getDefiningDiagram", query<member<SMObject, &SMObject::getDefiningDiagram, ObjectResult<wc::diagram>>>},
    {"getItem", itemMember<&SMObject::getItem, ObjectResult<wc::item>>},
    {"getWorkItem", itemMember<&SMObject::getWorkItem, ObjectResult<wc::workItem>>},
    {"getProperties", query<member<SMObject, &SMObject::getProperties, SequenceResult<wc::propertyValue>>>},
    {"findProperty", query<member<SMObject, &SMObject::findProperty, ObjectResult<wc::propertyValue>, TextWord>>},
    {"getPropertyValue", query<member<SMObject, &SMObject::getPropertyValue, TextResult, TextWord>>},
    {"getOppositeObjects", opposites<&SMObject::getOppositeObjects>},
    {"getOppositeObjectsIn", opposites<&SMObject::getOppositeObjectsIn>},
    {"getOppositeObjectsOut", opposites<&SMObject::getOppositeObjectsOut>},
    {"getNamedOppositeObjects", namedOpposites<&SMObject::getNamedOppositeObjects>},
    {"getNamedOppositeObjectsIn", namedOpposites<&SMObject::getNamedOppositeObjectsIn>},
    {"getNamedOppositeObjectsOut", namedOpposites<&SMObject::getNamedOppositeObjectsOut>},
    {"getSuperiorObjects", byType<&SMObject::getSuperiorObjects>},
    {"getSubordinateObjects", byType<&SMObject::getSubordinateObjects>},
    {"getConnectors", connectors<&SMObject::getConnectors>},
    {"getConnectorsIn", connectors<&SMObject::getConnectorsIn>},
    {"getConnectorsOut", connectors<&SMObject::getConnectorsOut>},
    {nullptr, nullptr},
};

template <class Self> constexpr auto label =
    query<optionalMember<Self, &Self::getLabel, ObjectResult<wc::compLabel>, 0, IntWord, TextWord>>;

const TclMethodEntry nodeMembers[] = {
    {"getLabel", label<SMNode>},
    {"getComponents", query<member<SMNode, &SMNode::getComponents, SequenceResult<wc::component>>>},
    {"getGraphComponents", query<member<SMNode, &SMNode::getGraphComponents, SequenceResult<wc::graphComponent>>>},
    {nullptr, nullptr},
};

using End = SMObject *(SMConnector::*)(const SMType &);
// The cast to End picks the form of getFrom and getTo that takes a type; the bare address of an
// overloaded member would be ambiguous here. A type left out arrives as NIL, through the
// conversion in TypeArgument.
const TclMethodEntry connectorMembers[] = {
    {"getLabel", label<SMConnector>},
    {"getComponents", query<member<SMConnector, &SMConnector::getComponents, SequenceResult<wc::component>>>},
    {"getConnector", query<member<SMConnector, &SMConnector::getConnector, ObjectResult<wc::connector>>>},
    {"getFrom", query<optionalMember<SMConnector, static_cast<End>(&SMConnector::getFrom), NameResult, 0, TypeWord>>},
    {"getTo", query<optionalMember<SMConnector, static_cast<End>(&SMConnector::getTo), NameResult, 0, TypeWord>>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *kindSupers[] = {smObjectClassName, nullptr};

// Binding is the Tcl class to make, so one creator serves nodes and connectors. The words are the
// class, new and the model's name, hence argc 3. A null return means that no object was made.
template <class Binding> TclObject *createOfModel(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    SMModel *model = nullptr;
    if (findSMModel(argv[2], model) != 0) return nullptr;
    return new Binding(cls, *model);
}

}  // namespace

// The two parameters are the same object seen through its two bases: the Tcl side gives the name
// and the destruction, the semantic side the ownership. After a successful return the caller must
// use neither.
int deleteUnlessOwned(TclObject &object, const SMObject &part)
{
    if (part.isOwned()) return (TclError(ownedByModel) << object.getName()).raise();
    return object.destroy();
}

int findSMObject(const char *name, SMObject *&object)
{
    return findOwnObject<SMObject, smObjectClassName>(name, object);
}

int findSMNode(const char *name, SMNode *&node)
{
    return findOwnObject<SMNode, smNodeClassName>(name, node);
}

int findSMConnector(const char *name, SMConnector *&connector)
{
    return findOwnObject<SMConnector, smConnectorClassName>(name, connector);
}

void registerSMObjectClasses()
{
    // SMObject goes first because kindSupers names it as the superclass of the other two. Its
    // class pointer is not kept, as no object is made directly from it, while each binding keeps
    // its own in tclClass.
    new TclClass(smObjectClassName, createNoObject, objectSupers, objectMembers, nullptr);
    TclSMNode::tclClass = new TclClass(smNodeClassName, createOfModel<TclSMNode>, kindSupers, nodeMembers, nullptr);
    TclSMConnector::tclClass =
        new TclClass(smConnectorClassName, createOfModel<TclSMConnector>, kindSupers, connectorMembers, nullptr);
}

}  // namespace pim
