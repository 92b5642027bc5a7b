/*
 * Binds property definitions and the four open strategies to Tcl. Such objects arise in two ways:
 * a script creates one through its class, or a knowledge base constructs one with its fields
 * already filled. Both ways yield the same Tcl type with the same attributes, but owned() sets
 * them apart when a script asks for deletion. registerDefinitionClasses fills the static tclClass
 * pointers that the second way relies on.
 */
#include "customize/tcl/tclknowledgedefinitions.h"

#include "customize/knowledge/knowledgemessages.h"
#include "customize/tcl/knowledgenames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclPropDefinition::tclClass = nullptr;
// Each strategy type gets a separate static pointer from this one template definition.
template <class Strategy> TclClass *TclStrategy<Strategy>::tclClass = nullptr;

// These explicit instantiations emit the template's members, tclClass included, for other source
// files to link against. The definition above is local to this source file, so a further strategy
// type needs a line here too.
template class TclStrategy<SearchStrategy>;
template class TclStrategy<CrFileStrategy>;
template class TclStrategy<CrSysStrategy>;
template class TclStrategy<UserDefStrategy>;

namespace {

using namespace knowledgeclassnames;

using PropDefinitionListWord = ObjectListWord<PropDefinition, propDefinition>;

const TclMethodEntry definitionMembers[] = {
    {"name", fieldMember<CustDefinition, &CustDefinition::name>},
    {nullptr, nullptr},
};

const TclMethodEntry crFileMembers[] = {
    {"qualItemSpec", fieldMember<CrFileStrategy, &CrFileStrategy::qualItemSpec>},
    {"fileNameSpec", fieldMember<CrFileStrategy, &CrFileStrategy::fileNameSpec>},
    {"fileTypeSpec", fieldMember<CrFileStrategy, &CrFileStrategy::fileTypeSpec>},
    {nullptr, nullptr},
};

// Lists one attribute because the class has CrFileStrategy as its Tcl parent: qualItemSpec,
// fileNameSpec and fileTypeSpec come from there.
const TclMethodEntry crSysMembers[] = {
    {"sysNameSpec", fieldMember<CrSysStrategy, &CrSysStrategy::sysNameSpec>},
    {nullptr, nullptr},
};

const TclMethodEntry searchMembers[] = {
    {"decompFlags", fieldMember<SearchStrategy, &SearchStrategy::decompFlags>},
    {"fileTypes", fieldMember<SearchStrategy, &SearchStrategy::fileTypes>},
    {nullptr, nullptr},
};

const TclMethodEntry userDefMembers[] = {
    {"procedure", fieldMember<UserDefStrategy, &UserDefStrategy::procedure>},
    {nullptr, nullptr},
};

// "memberSet" takes a Tcl list of PropDefinition object names and answers with names again.
// Reading stops at the first element that names no such object, and order and duplicates are kept
// as written.
const TclMethodEntry propDefinitionMembers[] = {
    {"longName", fieldMember<PropDefinition, &PropDefinition::longName>},
    {"ifClass", fieldMember<PropDefinition, &PropDefinition::ifClass>},
    {"ifOptions", fieldMember<PropDefinition, &PropDefinition::ifOptions>},
    {"memberSet", attributeMember<PropDefinition, &PropDefinition::members, &PropDefinition::setMembers,
                                  PropDefinitionListWord, NameListResult>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *definitionSupers[] = {custDefinition, nullptr};
const char *crFileSupers[] = {crFileStrategy, nullptr};

}  // namespace

// A definition its knowledge base read goes with its layer, not at a script's word.
int deleteUnlessRead(TclObject &object, const CustDefinition &definition)
{
    // The check comes before destroy, so a refused delete leaves the object and its layer as they
    // were.
    if (definition.owned()) return (TclError(knowledgemessages::ownedByKnowledgeBase) << object.getName()).raise();
    return object.destroy();
}

TclPropDefinition::TclPropDefinition(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

// Used when a knowledge base creates the definition. tclClass is dereferenced to generate the
// object name, so registerDefinitionClasses must have run first.
TclPropDefinition::TclPropDefinition(const String &name, const String &longName, const String &ifClass,
                                     const String &ifOptions, const std::vector<PropDefinition *> &members)
    : PropDefinition(name, longName, ifClass, ifOptions, members),
      TclObject(tclClass, makeObjectName(tclClass->className().c_str()).c_str())
{}

TclPropDefinition::~TclPropDefinition()
{
    callDestructor();
}

void *TclPropDefinition::castTo(const std::type_info &type)
{
    if (isClass<TclPropDefinition>(type)) return this;
    return uniqueCast(type, PropDefinition::castTo(type), TclObject::castTo(type));
}

// Parents are made before the classes that name them: CustDefinition first, and CrFileStrategy
// ahead of CrSysStrategy. Each strategy creator reads one text word after "new", while
// PropDefinition takes none; the longer constructors are reached from C++ alone.
void registerDefinitionClasses()
{
    new TclClass(custDefinition, abstractCreator, objectSupers, definitionMembers, nullptr);
    TclPropDefinition::tclClass =
        new TclClass(propDefinition, creator<TclPropDefinition>, definitionSupers, propDefinitionMembers, nullptr);
    TclSearchStrategy::tclClass =
        new TclClass(searchStrategy, creator<TclSearchStrategy, TextWord>, definitionSupers, searchMembers, nullptr);
    TclCrFileStrategy::tclClass =
        new TclClass(crFileStrategy, creator<TclCrFileStrategy, TextWord>, definitionSupers, crFileMembers, nullptr);
    TclCrSysStrategy::tclClass =
        new TclClass(crSysStrategy, creator<TclCrSysStrategy, TextWord>, crFileSupers, crSysMembers, nullptr);
    TclUserDefStrategy::tclClass =
        new TclClass(userDefStrategy, creator<TclUserDefStrategy, TextWord>, definitionSupers, userDefMembers, nullptr);
}

}  // namespace pim
