/*
 * Binds the objects, nodes and connectors of a semantic model to Tcl classes. The tables pair
 * script names with handlers instantiated at compile time, and each handler runs inside query,
 * which refuses an object without a model or repository object and holds the model meanwhile.
 * Registration ties the node and connector tables to the common one through the superclass lists.
 * Scripts create nodes and connectors from a model's name, and the find functions lead from a Tcl
 * name back to the C++ part.
 */
#include "repository/context/tclsmobject.h"

#include "repository/context/smmessages.h"
#include "repository/context/smmodel.h"
#include "repository/context/tclsmmodel.h"
#include "repository/context/tclsmvalues.h"
#include "repository/context/wrapperclassnames.h"
#include "tclobj/tclclass.h"

#include <iterator>

namespace pim {

namespace {

using namespace smmessages;
namespace wc = wrapperclass;

const char *const originNames[] = {"Local", "SystemRef"};

// Origins above 1 are other systems'.
struct OriginResult {
    // 0 gives "Local", 1 "SystemRef" and 2 "OtherSystem". A negative origin also ends there,
    // because the sign is tested before the cast to an unsigned index.
    static void write(TclObject *, int origin)
    {
        setTclResult(origin >= 0 && std::size_t(origin) < std::size(originNames) ? originNames[origin] : "OtherSystem");
    }
};

// Every member of a semantic object: it needs the repository object and the model, and holds
// the model for the length of the query.
template <TclMethodFunc handler> int query(TclObject *object, int argc, const char **argv)
{
    // partOf dereferences its cast, so these handlers belong only in tables of classes whose
    // objects have an SMObject part.
    auto &self = partOf<SMObject>(object);
    // The model is tested first, so an object lacking both the model and its repository object
    // reports detached.
    if (!self.getModel()) return (TclError(detached) << object->getName()).raise();
    if (!self.isBound()) return (TclError(unbound) << object->getName()).raise();
    // Declared outside the block so that the code outlives the hold, which ends at the closing
    // brace.
    int code;
    {
        ScriptedModel::Query held(self.getModel());
        code = handler(object, argc, argv);
    }
    // The object may be gone now, with its model.
    return code;
}

using O = SMObject;
using Opposites = int (O::*)(const SMType &, const SMType &, VtList<SMObject> &);
using NamedOpposites = int (O::*)(const SMType &, const SMType &, const Item &, VtList<SMObject> &);
using Connectors = int (O::*)(const SMType &, const SMType &, VtList<SMConnector> &);
using ByType = int (O::*)(const SMType &, VtList<SMObject> &);

// The typed parameter fixes the operation's signature at compile time. Both type words are
// required here: a call has argc 4, counting the object and member names.
template <Opposites operation> constexpr auto opposites = query<listMember<O, operation, SMObject, TypeWord, TypeWord>>;
template <NamedOpposites operation> constexpr auto namedOpposites =
    query<listMember<O, operation, SMObject, TypeWord, TypeWord, ObjectWord<Item>>>;
template <Connectors operation> constexpr auto connectors =
    query<listMember<O, operation, SMConnector, TypeWord, TypeWord>>;
template <ByType operation> constexpr auto byType = query<listMember<O, operation, SMObject, TypeWord>>;
// All four words may be left out. With argc 4 the first number and the first text are read, the
// second text stays empty and the last number stays 0.
template <auto operation, class Result> constexpr auto itemMember =
    query<optionalMember<O, operation, Result, 0, IntWord, TextWord, TextWord, IntWord>>;

// Members shared by nodes and connectors, whose classes name this one as superclass. The null pair
// ends the table.
const TclMethodEntry objectMembers[] = {
    {"getSemType", query<member<O, &O::getSemType, NameResult>>},
    {"getOrigin", query<member<O, &O::getOrigin, OriginResult>>},
    {"reused", query<member<O, &O::reused, IntResult>>},
    {"getModel", query<member<O, &O::getModel, NameResult>>},
    {"getDefiningSystemVersion", query<member<O, &O::getDefiningSystemVersion, ObjectResult<wc::systemVersion>>>},
    {"getDefiningDiagram", query<member<O, &O::getDefiningDiagram, ObjectResult<wc::diagram>>>},
    {"getItem", itemMember<&O::getItem, ObjectResult<wc::item>>},
    {"getWorkItem", itemMember<&O::getWorkItem, ObjectResult<wc::workItem>>},
    {"getProperties", query<member<O, &O::getProperties, SequenceResult<wc::propertyValue>>>},
    {"findProperty", query<member<O, &O::findProperty, ObjectResult<wc::propertyValue>, TextWord>>},
    {"getPropertyValue", query<member<O, &O::getPropertyValue, TextResult, TextWord>>},
    {"getOppositeObjects", opposites<&O::getOppositeObjects>},
    {"getOppositeObjectsIn", opposites<&O::getOppositeObjectsIn>},
    {"getOppositeObjectsOut", opposites<&O::getOppositeObjectsOut>},
    {"getNamedOppositeObjects", namedOpposites<&O::getNamedOppositeObjects>},
    {"getNamedOppositeObjectsIn", namedOpposites<&O::getNamedOppositeObjectsIn>},
    {"getNamedOppositeObjectsOut", namedOpposites<&O::getNamedOppositeObjectsOut>},
    {"getSuperiorObjects", byType<&O::getSuperiorObjects>},
    {"getSubordinateObjects", byType<&O::getSubordinateObjects>},
    {"getConnectors", connectors<&O::getConnectors>},
    {"getConnectorsIn", connectors<&O::getConnectorsIn>},
    {"getConnectorsOut", connectors<&O::getConnectorsOut>},
    {nullptr, nullptr},
};

// Both words are optional: a call without them asks for label number 0 with an empty text.
template <class Self> constexpr auto label =
    query<optionalMember<Self, &Self::getLabel, ObjectResult<wc::compLabel>, 0, IntWord, TextWord>>;

using N = SMNode;
const TclMethodEntry nodeMembers[] = {
    {"getLabel", label<N>},
    {"getComponents", query<member<N, &N::getComponents, SequenceResult<wc::component>>>},
    {"getGraphComponents", query<member<N, &N::getGraphComponents, SequenceResult<wc::graphComponent>>>},
    {nullptr, nullptr},
};

using C = SMConnector;
using End = SMObject *(C::*)(const SMType &);
// The casts on getFrom and getTo pick the overload that takes a type; without a word it receives
// the NIL type.
const TclMethodEntry connectorMembers[] = {
    {"getLabel", label<C>},
    {"getComponents", query<member<C, &C::getComponents, SequenceResult<wc::component>>>},
    {"getConnector", query<member<C, &C::getConnector, ObjectResult<wc::connector>>>},
    {"getFrom", query<optionalMember<C, static_cast<End>(&C::getFrom), NameResult, 0, TypeWord>>},
    {"getTo", query<optionalMember<C, static_cast<End>(&C::getTo), NameResult, 0, TypeWord>>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *kindSupers[] = {smObjectClassName, nullptr};

// Expects exactly the class name, the subcommand and the model's name. Since argv[1] may be
// absent, the usage error then gets an empty text. A null return means that no object was made.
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

// An object owned by its model is refused with a message and stays; otherwise the result is that
// of destroy.
int deleteUnlessOwned(TclObject &object, const SMObject &part)
{
    if (part.isOwned()) return (TclError(ownedByModel) << object.getName()).raise();
    return object.destroy();
}

// Test the return code, not the pointer: an unknown name leaves the caller's pointer as it was,
// while an object of another class sets it to null.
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

// The common class comes first because the other two name it as their superclass. It is abstract:
// its creator returns no object.
void registerSMObjectClasses()
{
    new TclClass(smObjectClassName, createNoObject, objectSupers, objectMembers, nullptr);
    TclSMNode::tclClass = new TclClass(smNodeClassName, createOfModel<TclSMNode>, kindSupers, nodeMembers, nullptr);
    TclSMConnector::tclClass =
        new TclClass(smConnectorClassName, createOfModel<TclSMConnector>, kindSupers, connectorMembers, nullptr);
}

}  // namespace pim
