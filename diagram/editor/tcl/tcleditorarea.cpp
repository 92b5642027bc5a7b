/*
 * Offers an editor area to Tcl scripts through a table that maps each member name to a call on
 * EditorArea, with the argument readers and the result writer given as template arguments where
 * they are needed. The rows "load", "edit", "read" and "quit" first drop the snapshots kept for
 * the area, since those show the old contents. Each handler in the table is wrapped in held, and
 * heldMemberCall runs a handler while a hold on the area's event object lasts. newAreaPropInfo
 * makes property information for an area.
 */
#include "diagram/editor/tcl/tcleditorarea.h"

#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorareaevents.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tcl/selectionsnapshots.h"
#include "diagram/image/properties/tclpipropinfo.h"
#include "gui/tcl/kernel/guibinding.h"
#include "orb/scripting/tclobjectmembers.h"
#include "repository/interfaces.h"

namespace pim {

namespace {

using C = EditorArea;

// A named array, because a string literal cannot itself be a template argument of ObjectResult.
constexpr char graphClass[] = "Graph";

// The area keeps the information it made for its diagram; the script may read and change it,
// not delete it under the area.
class TclAreaPropInfo : public TclPIPropInfo {
public:
    using TclPIPropInfo::TclPIPropInfo;
    // The object stays alive and the script gets an error naming it, so a pointer the area keeps
    // does not dangle.
    int deleteFromScript() override { return (TclError(editormessages::propInfoOwnedByArea) << getName()).raise(); }
};

// The set's words; empty before the area first worked them out.
String possibleOperationWords(const EditorArea &area)
{
    // Validity is tested first, so that words are made only from a set that was worked out.
    const EdOperations &operations = area.possibleOperations();
    return operations.isInvalid() ? String() : operationsToWords(operations);
}

PIPropInfo *propInfoOf(EditorArea &area)
{
    return area.propInfo();
}

// "1" when data of an accepted format arrived from the clipboard, else "0"; never a failure:
// what the data's method fails with is a background error.
int pasteMember(TclObject *object, int argc, const char **argv)
{
    // The object and the member name make up the two words, so the member takes no arguments.
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    EditorArea *area = receiverOf<EditorArea>(object);
    if (!area) return TCL_ERROR;
    const int arrived = area->pasteFromClipboard();
    // Messages raised during the paste are dropped before the answer is set, since the member
    // returns TCL_OK whether arrived is 0 or not.
    ExceptionHandler::current()->clear();
    setTclIntResult(arrived);
    return TCL_OK;
}

// A diagram loaded, edited, read or quit takes the script's snapshots of the old contents along.
template <int (EditorArea::*operation)(const Graph &)> int releasingSnapshots(EditorArea &area, const Graph &graph)
{
    // The release does not wait for the operation's outcome: a load that fails has already cost
    // the script its snapshots.
    releaseSelectionSnapshots(area);
    return (area.*operation)(graph);
}

// Stands apart from releasingSnapshots because quit takes no graph. The list goes first, so the
// Tcl destructors of its snapshots run before the diagram is quit.
int quitReleasingSnapshots(EditorArea &area)
{
    releaseSelectionSnapshots(area);
    return area.quit();
}

const char *supers[] = {"DrawingArea", nullptr};

// In the order scripts have always seen them.
const TclMethodEntry members[] = {
    {"currentSymbol", held<attributeMember<C, &C::currentSymbol, &C::setCurrentSymbol>>},
    {"graph", held<member<C, &C::graph, ObjectResult<graphClass>>>},
    {"readOnly", held<member<C, &C::readOnly, BoolResult>>},
    {"isChanged", held<member<C, &C::isChanged, BoolResult>>},
    {"possibleOperations", held<member<C, possibleOperationWords, TextResult>>},
    {"areaSelectionColor", held<attributeMember<C, &C::areaSelectionColor, &C::setAreaSelectionColor>>},
    {"normalFontSpec", held<attributeMember<C, &C::normalFont, &C::setNormalFont>>},
    {"boldFontSpec", held<attributeMember<C, &C::boldFont, &C::setBoldFont>>},
    {"annotationFontSpec", held<attributeMember<C, &C::annotationFont, &C::setAnnotationFont>>},
    {"selectConnectorsToo",
     held<attributeMember<C, &C::selectConnectorsToo, &C::setSelectConnectorsToo, BoolWord, IntResult>>},
    {"redraw", held<member<C, &C::redrawVisible, NoResult>>},
    {"toggleUndo", held<member<C, &C::toggleUndo, StatusResult>>},
    {"moveSelection", held<member<C, &C::moveSelection, StatusResult>>},
    {"copySelection", held<member<C, &C::copySelection, StatusResult>>},
    {"copyToClipboard", held<member<C, &C::copyToClipboard, StatusResult>>},
    {"pasteFromClipboard", held<pasteMember>},
    {"deleteSelection", held<member<C, &C::deleteSelection, StatusResult>>},
    {"cutSelection", held<member<C, &C::cutSelection, StatusResult>>},
    {"replaceSelection", held<member<C, &C::replaceSelection, StatusResult>>},
    {"center", held<member<C, &C::center, StatusResult>>},
    {"changeName",
     held<member<C, &C::changeName, StatusResult, ObjectWord<Item>, TextWord, BoolWord, ObjectWord<ConfigVersion>>>},
    {"getSelectedComponents", held<getSelectedComponentsMember>},
    {"editSelectedComponents", held<editSelectedComponentsMember>},
    {"updateEditorComponents", held<member<C, &C::updateEditorComponents, NoResult, BoolWord>>},
    {"releaseSelectedComponents", held<releaseSelectedComponentsMember>},
    {"load", held<member<C, releasingSnapshots<&C::load>, StatusResult, ObjectWord<Graph>>>},
    {"edit", held<member<C, releasingSnapshots<&C::edit>, StatusResult, ObjectWord<Graph>>>},
    {"read", held<member<C, releasingSnapshots<&C::read>, StatusResult, ObjectWord<Graph>>>},
    {"save", held<member<C, &C::save, StatusResult>>},
    {"quit", held<member<C, quitReleasingSnapshots, StatusResult>>},
    {"selectAll", held<member<C, &C::selectAll, NoResult>>},
    {"deselectAll", held<member<C, &C::deselectAll, NoResult>>},
    {"propInfo", held<member<C, propInfoOf, NameResult>>},
    {nullptr, nullptr},
};

}  // namespace

int heldMemberCall(TclMemberHandler handler, TclObject *object, int argc, const char **argv)
{
    EditorAreaEvents *events = EditorAreaEvents::of(object);
    // An object without area events has nothing to hold, so its handler runs directly.
    if (!events) return handler(object, argc, argv);
    // The hold needs a name: an unnamed temporary would end at the semicolon, before the handler
    // runs. As a local it lasts until the handler's result is computed, on every way out.
    const EditorAreaEvents::Hold hold(*events, EditorAreaEvents::memberCall);
    return handler(object, argc, argv);
}

EditorArea *findEditorArea(const char *name)
{
    // As with findDrawingArea, a missing object raises 210036 and one of another class 210037,
    // here naming "EditorArea".
    return castGuiObject<EditorArea>(name, "EditorArea");
}

PIPropInfo *newAreaPropInfo()
{
    // Without a registered Tcl class there is nothing to make a scriptable object from, so the
    // caller gets a plain PIPropInfo instead of null.
    if (!TclPIPropInfo::tclClass) return new PIPropInfo();
    auto *info = new TclAreaPropInfo(TclPIPropInfo::tclClass);
    // Promotion comes after construction, when the object is complete. The pointer is returned
    // without the liveness check that makeFilled does, since this class refuses deletion by a
    // script.
    info->selfPromote();
    return info;
}

void registerEditorAreaClass()
{
    // The abstract creator keeps scripts from making a bare "EditorArea"; the kinds of area, such
    // as "CADArea", have registration functions of their own, called after this one.
    registerGuiClass({"EditorArea", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
