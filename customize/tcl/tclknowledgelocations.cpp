/*
 * Joins the location classes to Tcl. registerLocationClasses gives each script class a creator, a
 * super list and a method table, and the fields that both kinds share sit on the abstract class
 * they name as super. A creator checks the argument count, then the name, and only then makes the
 * object, so a refused call leaves a message and a null result.
 */
#include "customize/tcl/tclknowledgelocations.h"

#include "customize/tcl/knowledgenames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

using namespace knowledgeclassnames;

// Binding needs a constructor that takes the class and the name, as TclLocation has.
template <class Binding> TclObject *createLocation(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        (TclError(tclmessages::creatorPathUsage) << argv[0]).raise();
        return nullptr;
    }
    if (!knowledgeObjectName(argv[2])) return nullptr;
    return new Binding(cls, argv[2]);
}

// A condition in the words of scripts ("NOCND" .. "INITIATOR").
struct ConditionWord {
    using Value = int;
    static bool read(const char *word, int &code)
    {
        // The code is stored before it is tested, so after an unknown word the caller's variable
        // holds a negative value and only the return value tells of the failure.
        code = CustLocation::scriptConditionCode(word);
        if (code >= 0) return true;
        (TclError(tclmessages::badValue) << word).raise();
        return false;
    }
};

// The reverse of ConditionWord: scripts get the word back, not the number the field holds.
struct ConditionResult {
    static void write(TclObject *, int code) { setTclResult(CustLocation::scriptConditionWord(code)); }
};

const TclMethodEntry locationMembers[] = {
    {"phaseType", fieldMember<CustLocation, &CustLocation::phaseType>},
    {"diagramType", fieldMember<CustLocation, &CustLocation::diagramType>},
    {"componentType", fieldMember<CustLocation, &CustLocation::componentType>},
    {"labelType", fieldMember<CustLocation, &CustLocation::labelType>},
    {"condition", fieldMember<CustLocation, &CustLocation::condition, ConditionWord, ConditionResult>},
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
    // Each part is tested by itself, so a name that lacks just one of them is refused too.
    if (!DotPathName::parentOf(name).empty() && !DotPathName::baseNameOf(name).empty()) return true;
    (TclError(tclmessages::pathOutsideParent) << name).raise();
    return false;
}

void registerLocationClasses()
{
    // The abstract class is made before the two classes whose locationSupers name it.
    new TclClass(custLocation, abstractCreator, objectSupers, locationMembers, nullptr);
    new TclClass(propLocation, createLocation<TclPropLocation>, locationSupers, propLocationMembers, nullptr);
    new TclClass(openLocation, createLocation<TclOpenLocation>, locationSupers, openLocationMembers, nullptr);
}

}  // namespace pim
