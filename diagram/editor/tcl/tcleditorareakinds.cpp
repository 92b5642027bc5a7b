/*
 * Registers one Tcl class for each of the eight diagram kinds, all through registerKind, which
 * ties a kind's area type to its class name and member table. The tables hold just what a kind
 * adds, while the members shared by all kinds belong to the super class EditorArea. Each entry is
 * wrapped in held, so the events a member causes fire before it answers.
 */
#include "diagram/editor/tcl/tcleditorareakinds.h"

#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tcl/tcleditorareaof.h"
#include "orb/scripting/tclobjectmembers.h"
#include "repository/context/tcl/wrapperclassnames.h"

namespace pim {

namespace {

const char *supers[] = {"EditorArea", nullptr};

// The same three strings that TclEditorAreaOf passes to fire; a name changed here must change
// there too.
const char *events[] = {"changed", "doubleClicked", "possibleOperationsChanged", nullptr};

// For the five kinds that add nothing: just the end marker, so registration still gets a table.
const TclMethodEntry noMembers[] = {{nullptr, nullptr}};

// A version of the class diagram: its wrapper's name (the nil object's without one); a set
// takes a wrapper of the version's class (210036 or 210037 otherwise, nothing changed).
template <class Handle, auto get, auto set, const char *className> constexpr TclMemberHandler versionMember =
    held<attributeMember<CADArea, get, set, ObjectWord<Handle>, ObjectResult<className>>>;

// The versions go through versionMember because their value is an object known by its wrapper's
// name, whereas a multiplicity is a plain value. changeClassesFoldState takes one boolean word and
// answers by status, so the area's -1 fails the member.
const TclMethodEntry cadMembers[] = {
    {"currentStartMultiplicity",
     held<attributeMember<CADArea, &CADArea::currentStartMultiplicity, &CADArea::setCurrentStartMultiplicity>>},
    {"currentEndMultiplicity",
     held<attributeMember<CADArea, &CADArea::currentEndMultiplicity, &CADArea::setCurrentEndMultiplicity>>},
    {"configVersion",
     versionMember<ConfigVersion, &CADArea::configVersion, &CADArea::setConfigVersion, wrapperclass::configVersion>},
    {"systemVersion",
     versionMember<SystemVersion, &CADArea::systemVersion, &CADArea::setSystemVersion, wrapperclass::systemVersion>},
    {"changeClassesFoldState", held<member<CADArea, &CADArea::changeClassesFoldState, StatusResult, BoolWord>>},
    {nullptr, nullptr},
};

const TclMethodEntry codMembers[] = {
    {"currentStartStereoType",
     held<attributeMember<CODArea, &CODArea::currentStartStereoType, &CODArea::setCurrentStartStereoType>>},
    {"currentEndStereoType",
     held<attributeMember<CODArea, &CODArea::currentEndStereoType, &CODArea::setCurrentEndStereoType>>},
    {nullptr, nullptr},
};

// One stereotype for the diagram's tool, where collaboration diagrams keep one for each end.
const TclMethodEntry ucdMembers[] = {
    {"currentStereoType", held<attributeMember<UCDArea, &UCDArea::currentStereoType, &UCDArea::setCurrentStereoType>>},
    {nullptr, nullptr},
};

// Area decides which C++ class elementCreator makes and name what scripts call it. The compiler
// accepts any pairing, so each call below must match the two itself.
template <class Area> void registerKind(const char *name, const TclMethodEntry *members)
{
    // Filled by position: name, creator, super classes, members, events, destroyer.
    registerGuiClass({name, elementCreator<TclEditorAreaOf<Area>>, supers, members, events, destroyGuiObject});
}

}  // namespace

void registerCADAreaClass()
{
    registerKind<CADArea>("CADArea", cadMembers);
}

void registerCCDAreaClass()
{
    registerKind<CCDArea>("CCDArea", noMembers);
}

void registerCODAreaClass()
{
    registerKind<CODArea>("CODArea", codMembers);
}

void registerDFDAreaClass()
{
    registerKind<DFDArea>("DFDArea", noMembers);
}

void registerETDAreaClass()
{
    registerKind<ETDArea>("ETDArea", noMembers);
}

void registerMGDAreaClass()
{
    registerKind<MGDArea>("MGDArea", noMembers);
}

void registerSTDAreaClass()
{
    registerKind<STDArea>("STDArea", noMembers);
}

void registerUCDAreaClass()
{
    registerKind<UCDArea>("UCDArea", ucdMembers);
}

}  // namespace pim
