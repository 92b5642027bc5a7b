/*
 * Connects a version tree area with the Tcl object that scripts see. Events and drops travel
 * outwards through the overrides of TclTreeArea, while member calls travel inwards through the
 * table, each converting its words before it touches the area. Members that need more than a plain
 * getter and setter, the cell sizes and the paste, have handlers of their own.
 */
#include "diagram/editor/tcltreearea.h"

#include "diagram/editor/tcltrareanode.h"
#include "diagram/editor/trareanode.h"
#include "diagram/editor/treearea.h"
#include "gui/tcl/kernel/objectlist.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/transfer/tcltransfer.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

class TclTreeArea : public TclBinding<TreeArea> {
public:
    using TclBinding::TclBinding;

    // The string must stay the same as the one in the events list below.
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    void dropped(MsTfrFormat &format, const String &data, int dragStartedHere, TrAreaNode *node) override
    {
        // With no node under the drop the third word is an empty string and not a null pointer, so
        // the method gets three words in either case.
        const char *words[] = {data.text(), dragStartedHere ? "1" : "0", node ? tclNameOf(node) : ""};
        callFormatMethod(this, format, 3, words);
    }
    // An area that its script deleted while the selection changed opens no menu.
    int preparePopUp() override
    {
        TreeArea::preparePopUp();
        // Decided after the base call, because the script that may delete the area runs during it;
        // a zero keeps the menu closed.
        return hasCommand() ? 1 : 0;
    }
};

using TA = TreeArea;

// An array with a name, because templates take no string literal as an argument.
constexpr char nodeClassName[] = "TrAreaNode";

// A cell size from 1 to the largest (210054 otherwise); boxes already placed stay.
template <auto get, auto set> int cellSizeMember(TclObject *object, int argc, const char **argv)
{
    // get and set are member pointers fixed at compile time, so this one body serves both
    // nodeSizeX and nodeSizeY; std::invoke applies them to the area.
    TA &area = *toolkitPart<TA>(object);
    if (argc == 2) {
        setTclIntResult(std::invoke(get, area));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    int size = 0;
    // An unreadable word ends the member here, with the old size untouched.
    if (!TclValue<int>::read(argv[2], size)) return TCL_ERROR;
    // The number was readable, but the setter may still refuse it by answering zero: going by the
    // message, 10000 is the last size taken and 10001 fails.
    if (!std::invoke(set, area, size))
        return (TclError(tclmessages::badValue) << argv[2] << "a whole number from 1 to 10000").raise();
    // A set that went through answers what setterStatus reports, not a bare TCL_OK.
    return setterStatus();
}

// "1" when clipboard data of an accepted format arrived, else "0"; the method's failures are
// background errors, never this member's.
int pasteMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    // The area's answer becomes the result as it is, so a script tests the number and need not
    // catch an error.
    setTclIntResult(toolkitPart<TA>(object)->pasteFromClipboard());
    return TCL_OK;
}

const char *supers[] = {"DrawingArea", nullptr};

// selectedSet and mergeArrowSet work on lists of nodes, root on a single node that findTrAreaNode
// looks up by name.
const TclMethodEntry members[] = {
    {"nodeSizeX", cellSizeMember<&TA::nodeSizeX, &TA::setNodeSizeX>},
    {"nodeSizeY", cellSizeMember<&TA::nodeSizeY, &TA::setNodeSizeY>},
    {"fontASpec", attributeMember<TA, &TA::fontASpec, &TA::setFontASpec>},
    {"fontBSpec", attributeMember<TA, &TA::fontBSpec, &TA::setFontBSpec>},
    {"selAColor", attributeMember<TA, &TA::selAColor, &TA::setSelAColor>},
    {"selBColor", attributeMember<TA, &TA::selBColor, &TA::setSelBColor>},
    {"nodeColor", attributeMember<TA, &TA::nodeColor, &TA::setNodeColor>},
    {"mergeColor", attributeMember<TA, &TA::mergeColor, &TA::setMergeColor>},
    {"selectedSet", objectListMember<TA, TrAreaNode, &TA::selectedNodes, &TA::selectOnly, nodeClassName>},
    {"mergeArrowSet", objectListMember<TA, TrAreaNode, &TA::mergeNodes, &TA::setMergeArrows, nodeClassName>},
    {"redraw", methodMember<TA, &TA::redrawVisible>},
    {"pasteFromClipboard", pasteMember},
    {"root", linkMember<TA, TrAreaNode, &TA::root, findTrAreaNode, &TA::setRoot, &TA::clearRoot>},
    {nullptr, nullptr},
};

const char *events[] = {"selectionChanged", nullptr};

}  // namespace

TreeArea *findTreeArea(const char *name)
{
    return castGuiObject<TreeArea>(name, "TreeArea");
}

void registerTreeAreaClass()
{
    // Making a TclTreeArea here is what brings the overrides into play; a plain TreeArea would
    // tell its script nothing.
    registerGuiClass({"TreeArea", elementCreator<TclTreeArea>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
