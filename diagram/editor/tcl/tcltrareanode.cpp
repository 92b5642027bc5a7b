/*
 * Binds the nodes of a version tree to Tcl, with the node and its Tcl object in one C++ object.
 * nodeCreator looks up the parent path and makes a child when it names a node, a root when it
 * names a tree area. From then on the member table reads and changes the node, and the node's
 * hooks become Tcl events.
 */
#include "diagram/editor/tcl/tcltrareanode.h"

#include "diagram/editor/tcl/tcltreearea.h"
#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

class TclTrAreaNode : public TrAreaNode, public TclObject {
public:
    // A template so that one constructor serves both parents: Parent is TrAreaNode for a child and
    // TreeArea for a root, and it picks the matching TrAreaNode constructor.
    template <class Parent> TclTrAreaNode(TclClass *cls, const char *path, Parent *parent)
        : TrAreaNode(parent), TclObject(cls, path)
    {}
    // The Tcl object first, then the node and its subtree with theirs.
    ~TclTrAreaNode() override { callDestructor(); }

    // Out of the parent's children before the script's destructor runs, which may delete the
    // parent and with it the parent's children.
    void leaveOwner() override { leaveParent(); }

    // The node and the Tcl object are separate bases of one object, so code holding the one must
    // reach the other through this cast.
    void *castTo(const std::type_info &type) override { return bindingCast<TrAreaNode>(this, type); }

    void selected() override { fireGuiEvent(this, "selected"); }
    void activated() override { fireGuiEvent(this, "activated"); }
};

// A child of a node that has an area, or the root of a tree area.
TclObject *nodeCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    TclObject *parent = TclObject::find(path.parentPath.c_str(), 1);
    if (!parent) return nullptr;
    if (auto *node = toolkitPart<TrAreaNode>(parent)) {
        // A parent without an area is refused before anything is made; the message carries the
        // parent's path.
        if (node->area()) return new TclTrAreaNode(cls, path.path.c_str(), node);
        ExceptionHandler::current()->raise(ERROR, 252100) << path.parentPath.c_str();
        return nullptr;
    }
    if (auto *area = toolkitPart<TreeArea>(parent)) return new TclTrAreaNode(cls, path.path.c_str(), area);
    // Reached when the parent exists but is neither a node nor an area, so the message names both
    // accepted classes.
    wrongClassError(path.parentPath.c_str(), "TreeArea, TrAreaNode");
    return nullptr;
}

// This array has no end marker, so the 3 below must grow with it.
const char *stateWords[] = {"A", "B", "C"};
const EnumWords states{stateWords, 3};

const char *supers[] = {"Object", nullptr};

// parent and childSet have a getter alone, so scripts read the tree's shape but cannot assign it
// here. area can also be set and cleared, its word being looked up by findTreeArea.
const TclMethodEntry members[] = {
    {"selectState", attributeMember<TrAreaNode, &TrAreaNode::isSelected, &TrAreaNode::select>},
    {"labelA", attributeMember<TrAreaNode, &TrAreaNode::labelA, &TrAreaNode::setLabelA>},
    {"labelB", attributeMember<TrAreaNode, &TrAreaNode::labelB, &TrAreaNode::setLabelB>},
    {"state",
     attributeMember<TrAreaNode, &TrAreaNode::state, &TrAreaNode::setState, EnumWord<states>, EnumResult<states>>},
    {"parent", member<TrAreaNode, &TrAreaNode::parent, NameResult>},
    {"area",
     linkMember<TrAreaNode, TreeArea, &TrAreaNode::area, findTreeArea, &TrAreaNode::setArea, &TrAreaNode::clearArea>},
    {"childSet", member<TrAreaNode, &TrAreaNode::children, NameListResult>},
    {nullptr, nullptr},
};

const char *events[] = {"selected", "activated", nullptr};

}  // namespace

TrAreaNode *findTrAreaNode(const char *name)
{
    return castGuiObject<TrAreaNode>(name, "TrAreaNode");
}

void registerTrAreaNodeClass()
{
    registerGuiClass({"TrAreaNode", nodeCreator, supers, members, events, destroyGuiObject});
}

}  // namespace pim
