/*
 * Offers the version tree area to scripts as a Tcl class based on DrawingArea. TclTreeArea
 * overrides the area's hooks, turning a changed selection into an event and dropped data into a
 * call of the script's method for that format. The other way round, the member table leads a
 * script's words to the getters and setters of TreeArea, with functions of its own for cell sizes
 * and pasting. Nodes cross between the two sides by their Tcl names.
 */
#include "diagram/editor/tcl/tcltreearea.h"

#include "diagram/editor/tcl/tcltrareanode.h"
#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "gui/tcl/kernel/objectlist.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/transfer/tcltransfer.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

class TclTreeArea : public TclBinding<TreeArea> {
public:
    using TclBinding::TclBinding;

    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    void dropped(MsTfrFormat &format, const String &data, int dragStartedHere, TrAreaNode *node) override
    {
        // data.text() points into the caller's string, which outlives the call below. The count
        // passed there must match this array.
        const char *words[] = {data.text(), dragStartedHere ? "1" : "0", node ? tclNameOf(node) : ""};
        callFormatMethod(this, format, 3, words);
    }
    // An area that its script deleted while the selection changed opens no menu.
    int preparePopUp() override
    {
        // The script runs inside this call, so hasCommand has to be asked after it; asked earlier,
        // it would still see the command. The base's own result is dropped.
        TreeArea::preparePopUp();
        return hasCommand() ? 1 : 0;
    }
};

// A string literal cannot be a template argument, so the class name needs an array of its own to
// be passed to objectListMember.
constexpr char nodeClassName[] = "TrAreaNode";

// A cell size from 1 to the largest (210054 otherwise); boxes already placed stay.
template <auto get, auto set> int cellSizeMember(TclObject *object, int argc, const char **argv)
{
    // Two words read the size and three set it, argv[2] being the new value.
    if (argc == 2) return member<TreeArea, get, IntResult>(object, argc, argv);
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    TreeArea *area = receiverOf<TreeArea>(object);
    int size = 0;
    // Without a receiver or a readable number the member fails here, before the setter is called.
    if (!area || !IntWord::read(argv[2], size)) return TCL_ERROR;
    // The setter judges the range and answers zero to refuse. By the range in the message, 0 and
    // 10001 are whole numbers that get this far and fail, while 1 and 10000 pass.
    if (!std::invoke(set, *area, size))
        return (TclError(tclmessages::badValue) << argv[2] << "a whole number from 1 to 10000").raise();
    return memberStatus();
}

// "1" when clipboard data of an accepted format arrived, else "0"; the method's failures are
// background errors, never this member's.
int pasteMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setTclIntResult(toolkitPart<TreeArea>(object)->pasteFromClipboard());
    // Still TCL_OK when nothing arrived: the "0" is an answer, not a failure.
    return TCL_OK;
}

const char *supers[] = {"DrawingArea", nullptr};

const TclMethodEntry members[] = {
    {"nodeSizeX", cellSizeMember<&TreeArea::nodeSizeX, &TreeArea::setNodeSizeX>},
    {"nodeSizeY", cellSizeMember<&TreeArea::nodeSizeY, &TreeArea::setNodeSizeY>},
    {"fontASpec", attributeMember<TreeArea, &TreeArea::fontASpec, &TreeArea::setFontASpec>},
    {"fontBSpec", attributeMember<TreeArea, &TreeArea::fontBSpec, &TreeArea::setFontBSpec>},
    {"selAColor", attributeMember<TreeArea, &TreeArea::selAColor, &TreeArea::setSelAColor>},
    {"selBColor", attributeMember<TreeArea, &TreeArea::selBColor, &TreeArea::setSelBColor>},
    {"nodeColor", attributeMember<TreeArea, &TreeArea::nodeColor, &TreeArea::setNodeColor>},
    {"mergeColor", attributeMember<TreeArea, &TreeArea::mergeColor, &TreeArea::setMergeColor>},
    {"selectedSet",
     objectListMember<TreeArea, TrAreaNode, &TreeArea::selectedNodes, &TreeArea::selectOnly, nodeClassName>},
    {"mergeArrowSet",
     objectListMember<TreeArea, TrAreaNode, &TreeArea::mergeNodes, &TreeArea::setMergeArrows, nodeClassName>},
    {"redraw", member<TreeArea, &TreeArea::redrawVisible, NoResult>},
    {"pasteFromClipboard", pasteMember},
    {"root",
     linkMember<TreeArea, TrAreaNode, &TreeArea::root, findTrAreaNode, &TreeArea::setRoot, &TreeArea::clearRoot>},
    {nullptr, nullptr},
};

const char *events[] = {"selectionChanged", nullptr};

}  // namespace

// Also the lookup behind the area member of TrAreaNode, so a bad name there fails with this
// function's errors.
TreeArea *findTreeArea(const char *name)
{
    return castGuiObject<TreeArea>(name, "TreeArea");
}

void registerTreeAreaClass()
{
    // The creator makes a TclTreeArea and not a bare TreeArea, since the overrides above are what
    // connects the area to its script.
    registerGuiClass({"TreeArea", elementCreator<TclTreeArea>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
