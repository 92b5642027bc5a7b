/*
 * Binds the semantic models to Tcl and keeps a model alive while it is being queried. Each table
 * entry runs inside a Query hold that counts calls in progress; a delete requested meanwhile only
 * sets a flag, and the last hold to end destroys the model. Objects made by a model go through a
 * promotion step that may run script code, which is how such a delete can arrive in the middle of
 * a query.
 */
#include "repository/context/tcl/tclsmmodel.h"

#include "repository/context/tcl/tclsmobject.h"
#include "repository/context/tcl/tclsmobjectfactory.h"
#include "repository/context/tcl/tclsmvalues.h"
#include "repository/context/tcl/wrapperclassnames.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

namespace {

namespace wc = wrapperclass;

// The object after its class's self-promoter; null, and the object deleted, when that failed
// (a promoter that deleted it has failed too).
template <class T> T *promoted(T *object)
{
    // The watch must exist before selfPromote runs, since afterwards the pointer alone cannot tell
    // whether the object survived.
    const ObjectWatch watch(object);
    if (object->selfPromote() == 0) return object;
    // Deleting without this test would free an object twice when its own promoter had already
    // deleted it.
    if (watch.alive()) delete object;
    return nullptr;
}

// Every member of a model holds it for the length of the call.
template <TclMethodFunc handler> int query(TclObject *object, int argc, const char **argv)
{
    // Declared outside the block so the code outlives the hold, whose destructor may destroy the
    // model at the closing brace.
    int code;
    {
        ScriptedModel::Query held(&partOf<SMModel>(object));
        code = handler(object, argc, argv);
    }
    // The model may be gone now.
    return code;
}

using ForComponent = SMObject *(SMModel::*)(const Component &, const SMType &);
// The cast to ForComponent picks the getSMObject overload for a component and a type. An entry
// added here needs the query wrapper too, or a script could free the model under its own call.
const TclMethodEntry modelMembers[] = {
    {"getConfigVersion", query<member<SMModel, &SMModel::getConfigVersion, ObjectResult<wc::configVersion>>>},
    {"getObjectFactory", query<member<SMModel, &SMModel::getObjectFactory, NameResult>>},
    {"getSMObjects", query<listMember<SMModel, &SMModel::getSMObjects, SMObject, TypeWord>>},
    {"getNamedSMObjects",
     query<listMember<SMModel, &SMModel::getNamedSMObjects, SMObject, TypeWord, ObjectWord<Item>>>},
    {"getQualifiedSMObjects",
     query<listMember<SMModel, &SMModel::getQualifiedSMObjects, SMObject, TypeWord, ObjectWord<Item>>>},
    {"getSMObject", query<optionalMember<SMModel, static_cast<ForComponent>(&SMModel::getSMObject), NameResult, 1,
                                         ObjectWord<Component>, TypeWord>>},
    {"getSMObjectNames", query<member<SMModel, &SMModel::getSMObjectNames, ReturnedStrings, TypeWord>>},
    {nullptr, nullptr},
};

// Holds only what this kind adds; the shared members come from SMModel, named as superclass in
// kindSupers.
const TclMethodEntry fileModelMembers[] = {
    {"getFileVersion", query<member<SMFileModel, &SMFileModel::getFileVersion, ObjectResult<wc::fileVersion>>>},
    {nullptr, nullptr},
};

const TclMethodEntry phaseModelMembers[] = {
    {"getPhaseVersion", query<member<SMPhaseModel, &SMPhaseModel::getPhaseVersion, ObjectResult<wc::phaseVersion>>>},
    {nullptr, nullptr},
};

const TclMethodEntry systemModelMembers[] = {
    {"getSystemVersion",
     query<member<SMSystemModel, &SMSystemModel::getSystemVersion, ObjectResult<wc::systemVersion>>>},
    {"getSMObjectsInFile",
     query<listMember<SMSystemModel, &SMSystemModel::getSMObjectsInFile, SMObject, ObjectWord<FileVersion>, TypeWord>>},
    {nullptr, nullptr},
};

const char *modelSupers[] = {"Object", nullptr};
const char *kindSupers[] = {smModelClassName, nullptr};

// A script gives the configuration version first, then the version of the model's own kind,
// matching the constructor.
template <class Binding, class Version> constexpr TclCreator createModel =
    creator<Binding, ObjectWord<ConfigVersion>, ObjectWord<Version>>;

// The slot is the address of a tclClass pointer, because the class object itself is made only at
// registration.
struct ModelClass {
    const char *name;
    TclCreator creator;
    const TclMethodEntry *members;
    TclClass **slot;
};

const ModelClass modelClasses[] = {
    {smPhaseModelClassName, createModel<TclSMPhaseModel, PhaseVersion>, phaseModelMembers, &TclSMPhaseModel::tclClass},
    {smSystemModelClassName, createModel<TclSMSystemModel, SystemVersion>, systemModelMembers,
     &TclSMSystemModel::tclClass},
    {smFileModelClassName, createModel<TclSMFileModel, FileVersion>, fileModelMembers, &TclSMFileModel::tclClass},
};

}  // namespace

// A cross cast: SMModel and ScriptedModel are unrelated, so a null or unscripted model gives null
// and the hold does nothing.
ScriptedModel::Query::Query(SMModel *model) : model_(dynamic_cast<ScriptedModel *>(model))
{
    if (model_) ++model_->queries_;
}

ScriptedModel::Query::~Query()
{
    // Queries can nest. With two running, a delete asked in the inner one waits: the count falls
    // to 1 and nothing happens, then to 0 and the model goes.
    if (!model_ || --model_->queries_ > 0 || !model_->deleteAsked_) return;
    // Cleared first, so a query that starts and ends during the destruction does not destroy the
    // model a second time.
    model_->deleteAsked_ = false;
    model_->tclObject().destroy();
}

int ScriptedModel::requestDelete()
{
    // With no query running, the caller gets the real code of the destruction. A postponed one
    // reports TCL_OK now, and its later code is dropped by the hold.
    if (queries_ == 0) return tclObject().destroy();
    deleteAsked_ = true;
    return TCL_OK;
}

// Null when the factory's promotion failed, as with the objects below.
template <class Model> SMObjectFactory *TclSMModelOf<Model>::createObjectFactory()
{
    return promoted(new TclSMObjectFactory(TclSMObjectFactory::tclClass, true));
}

template <class Model> SMObject *TclSMModelOf<Model>::newObjectOfKind(const SMType &type)
{
    // A null answer means either a kind that is neither node nor connector, or a failed promotion.
    switch (type.getObjectKind()) {
        case SMType::nodeObject: return promoted(new TclSMNode(TclSMNode::tclClass, *this));
        case SMType::connectorObject: return promoted(new TclSMConnector(TclSMConnector::tclClass, *this));
        default: return nullptr;
    }
}

// The two members above are defined only in this source, so each model kind needs its
// instantiation here; another kind without one would fail to link.
template class TclSMModelOf<SMPhaseModel>;
template class TclSMModelOf<SMSystemModel>;
template class TclSMModelOf<SMFileModel>;

int findSMModel(const char *name, SMModel *&model)
{
    return findOwnObject<SMModel, smModelClassName>(name, model);
}

int findSMPhaseModel(const char *name, SMPhaseModel *&model)
{
    return findOwnObject<SMPhaseModel, smPhaseModelClassName>(name, model);
}

int findSMSystemModel(const char *name, SMSystemModel *&model)
{
    return findOwnObject<SMSystemModel, smSystemModelClassName>(name, model);
}

int findSMFileModel(const char *name, SMFileModel *&model)
{
    return findOwnObject<SMFileModel, smFileModelClassName>(name, model);
}

void registerSMModelClasses()
{
    // The pointer is not kept, as the abstract class makes no objects. It comes first because the
    // classes below name it as their superclass.
    new TclClass(smModelClassName, createNoObject, modelSupers, modelMembers, nullptr);
    for (const ModelClass &model : modelClasses)
        *model.slot = new TclClass(model.name, model.creator, kindSupers, model.members, nullptr);
}

}  // namespace pim
