#include "customize/tcl/tclknowledgelocations.h"

#include "customize/tcl/knowledgenames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

using namespace knowledgeclassnames;

template <class Binding> TclObject *createLocation(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        (TclError(tclmessages::creatorPathUsage) << argv[0]).raise();
        return nullptr;
    }
    if (!knowledgeObjectName(argv[2])) return nullptr;
    return new Binding(cls, argv[2]);
}

int condition(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustLocation &location = partOf<CustLocation>(object);
    if (argc == 2) {
        setTclResult(CustLocation::scriptConditionWord(location.condition));
        return memberStatus();
    }
    const int code = CustLocation::scriptConditionCode(argv[2]);
    if (code < 0) return (TclError(tclmessages::badValue) << argv[2]).raise();
    location.condition = code;
    return memberStatus();
}

const TclMethodEntry locationMembers[] = {
    {"phaseType", fieldMember<CustLocation, &CustLocation::phaseType>},
    {"diagramType", fieldMember<CustLocation, &CustLocation::diagramType>},
    {"componentType", fieldMember<CustLocation, &CustLocation::componentType>},
    {"labelType", fieldMember<CustLocation, &CustLocation::labelType>},
    {"condition", condition},
    {nullptr, nullptr},
};

const TclMethodEntry openLocationMembers[] = {
    {"itemType", fieldMember<OpenLocation, &OpenLocation::itemType>},
    {nullptr, nullptr},
};

const TclMethodEntry propLocationMembers[] = {
    {"containerKind", fieldMember<PropLocation, &PropLocation::containerKind>},
    {"containerType", fieldMember<PropLocation, &PropLocation::containerType>},
    {"asString", member<PropLocation, &PropLocation::asString, TextResult>},
    {nullptr, nullptr},
};

const char *objectSupers[] = {"Object", nullptr};
const char *locationSupers[] = {custLocation, nullptr};

}  // namespace

bool knowledgeObjectName(const char *name)
{
    if (!DotPathName::parentOf(name).empty() && !DotPathName::baseNameOf(name).empty()) return true;
    (TclError(tclmessages::pathOutsideParent) << name).raise();
    return false;
}

void registerLocationClasses()
{
    new TclClass(custLocation, abstractCreator, objectSupers, locationMembers, nullptr);
    new TclClass(propLocation, createLocation<TclPropLocation>, locationSupers, propLocationMembers, nullptr);
    new TclClass(openLocation, createLocation<TclOpenLocation>, locationSupers, openLocationMembers, nullptr);
}

}  // namespace pim
