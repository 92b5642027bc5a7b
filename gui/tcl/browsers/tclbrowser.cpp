// The Tcl classes of the browser tree and the list browser. Nodes, rows and headers are named
// by their paths like elements, but have no name of their own; a node's parent is a node or a
// tree. Trees, views and their parts convert and receive transferred data through their
// scripts' methods.

#include "gui/tcl/browsers/tclbrowser.h"

#include "gui/browsers/msbrowsheader.h"
#include "gui/browsers/msbrowsnode.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/menus/mstreepopupmenu.h"
#include "gui/menus/msviewpopupmenu.h"
#include "gui/tcl/browsers/comparebytcl.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/objectlist.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/menus/popupentryset.h"
#include "gui/tcl/transfer/tcltransfer.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pim {

namespace {

// Ties the toolkit's tree to its Tcl object: virtual calls of the toolkit become Tcl events or
// calls of script methods. The event names fired in these classes are the ones listed in the event
// tables below.
class TclBrowsTree : public TclBinding<MsBrowsTree> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    int convert(const MsTfrFormat &format, String &text) override { return convertByMethod(this, format, text); }
    // The two nodes next to the drop position go on to the script's method along with the text.
    void drop(MsTfrFormat &format, const String &text, int here, MsBrowsNode *upper, MsBrowsNode *lower) override
    {
        dropByMethod(this, format, text, here, upper, lower);
    }
};

// Has no drop of its own: nodes are converted as drag sources, while what is dropped arrives at
// the tree.
class TclBrowsNode : public TclBinding<MsBrowsNode> {
public:
    using TclBinding::TclBinding;
    void folded() override { fireGuiEvent(this, "folded"); }
    void unFolded() override { fireGuiEvent(this, "unFolded"); }
    void activated() override { fireGuiEvent(this, "activated"); }
    void selected() override { fireGuiEvent(this, "selected"); }
    int convert(const MsTfrFormat &format, String &text) override { return convertByMethod(this, format, text); }
};

// Fires when the toolkit pops the menu up. The menu's entries are reached through the entrySet
// member.
class TclTreePopUpMenu : public TclBinding<MsTreePopUpMenu> {
public:
    using TclBinding::TclBinding;
    void poppedUp() override { fireGuiEvent(this, "poppedUp"); }
};

// The list browser's counterpart of TclBrowsTree; the neighbours of a drop are rows here instead
// of nodes.
class TclBrowsView : public TclBinding<MsBrowsView> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    int convert(const MsTfrFormat &format, String &text) override { return convertByMethod(this, format, text); }
    void drop(MsTfrFormat &format, const String &text, int here, MsBrowsObject *before, MsBrowsObject *after) override
    {
        dropByMethod(this, format, text, here, before, after);
    }
};

// Like nodes, rows convert their own data but leave receiving to the view.
class TclBrowsObject : public TclBinding<MsBrowsObject> {
public:
    using TclBinding::TclBinding;
    void activated() override { fireGuiEvent(this, "activated"); }
    void selected() override { fireGuiEvent(this, "selected"); }
    int convert(const MsTfrFormat &format, String &text) override { return convertByMethod(this, format, text); }
};

// Headers only report activation; they take no part in transfers.
class TclBrowsHeader : public TclBinding<MsBrowsHeader> {
public:
    using TclBinding::TclBinding;
    void activated() override { fireGuiEvent(this, "activated"); }
};

class TclViewPopUpMenu : public TclBinding<MsViewPopUpMenu> {
public:
    using TclBinding::TclBinding;
    void poppedUp() override { fireGuiEvent(this, "poppedUp"); }
};

// A deleted tree or view goes when the loop next runs, but its nodes, rows and headers go at
// once with their commands, as a deleted node's children do: their names are free again for a
// script that builds the browser anew.
template <class Parts> void deleteParts(const Parts &parts)
{
    while (!parts.isEmpty()) delete parts.last();
}

// The nodes go first, while the tree is still whole; destroyGuiObject then deals with the tree
// itself.
void destroyTree(TclObject *object)
{
    // The pointer is used untested because this procedure is registered for the BrowsTree class
    // alone.
    toolkitPart<MsBrowsTree>(object)->deleteNodes();
    destroyGuiObject(object);
}

void destroyView(TclObject *object)
{
    auto *view = toolkitPart<MsBrowsView>(object);
    // deleteParts runs until the list is empty, so it relies on objectSet and headerSet being the
    // view's live lists, from which a deleted part removes itself.
    deleteParts(view->objectSet());
    deleteParts(view->headerSet());
    destroyGuiObject(object);
}

// Rows and headers: made in the view of the parent path, without a name of their own.
template <class Binding> TclObject *viewPartCreator(TclClass *cls, int argc, const char **argv)
{
    // Every check comes before the new, so a failed creation leaves no half-made part behind and
    // returns null.
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    // The parent must be a view. getBrowsView is used for the lookup, so any other class is
    // refused there.
    MsBrowsView *view = getBrowsView(path.parentPath.c_str());
    if (!view || !noExtraCreatorWords(argc, argv)) return nullptr;
    return new Binding(cls, path.path.c_str(), view);
}

// A node's parent path names a node (a child) or a tree (a root).
TclObject *nodeCreator(TclClass *cls, int argc, const char **argv)
{
    // Exactly one word may follow the class command and its subcommand. The inner test guards
    // argv[1], which is missing when argc is 1.
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    TclObject *parent = TclObject::find(path.parentPath.c_str(), 1);
    if (!parent) return nullptr;
    // The constructor overload decides the node's place: a node as parent makes a child, a tree
    // makes a root.
    if (auto *node = toolkitPart<MsBrowsNode>(parent)) return new TclBrowsNode(cls, path.path.c_str(), node);
    if (auto *tree = toolkitPart<MsBrowsTree>(parent)) return new TclBrowsNode(cls, path.path.c_str(), tree);
    // Reached when the parent exists but is of another class; the message names both classes that
    // would do.
    wrongClassError(path.parentPath.c_str(), "BrowsNode, BrowsTree");
    return nullptr;
}

// A reference member whose empty word sets null and any other word must name a T.
template <class Owner, class T, auto get, auto set, T *(*cast)(const char *)>
int linkMember(TclObject *object, int argc, const char **argv)
{
    Owner *owner = toolkitPart<Owner>(object);
    // With just the object and the member name the link is read, and the answer is the target's
    // name.
    if (argc == 2) return member<Owner, get, NameResult>(object, argc, argv);
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    T *target = nullptr;
    // The cast runs only for a non-empty word. When it fails, the setter has not been called and
    // the old link stays.
    if (*argv[2] && !(target = cast(argv[2]))) return TCL_ERROR;
    // set is a pointer to a member function, which std::invoke calls on the owner; memberStatus
    // then supplies the command's status.
    std::invoke(set, *owner, target);
    return memberStatus();
}

// Owner and target are both nodes here, so setting it hangs the node under another one, and an
// empty word passes null to setParent.
int nodeParentMember(TclObject *object, int argc, const char **argv)
{
    return linkMember<MsBrowsNode, MsBrowsNode, &MsBrowsNode::parent, &MsBrowsNode::setParent, getBrowsNode>(
        object, argc, argv);
}

// A named array, because objectListMember takes the class name as a template argument and a string
// literal is not allowed there.
constexpr char browsObjectClassName[] = "BrowsObject";

// The sort grammar's errors are numbered messages, as every error of a member.
int sortError(int number, const char *word = nullptr)
{
    // The word, when given, is added to the message, such as the order that was not understood.
    TclError error(number);
    if (word) error << word;
    return error.raise();
}

// One "-column" entry: {header ?type? ?order?}.
int columnCriterion(const char *spec, std::unique_ptr<MsBrowsCompare> &criterion)
{
    // Example: "h integer decreasing" gives a MsIntegerCompare on header h in decreasing order;
    // "h" alone compares as ascii, increasing.
    int count = 0;
    const char **words = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, spec, &count, &words) != TCL_OK) return TclError().raise();
    // Tcl_SplitList returns the array and its strings as one block. The holder frees it on every
    // return below, so the words must not be kept beyond this function.
    std::unique_ptr<const char *, void (*)(const char **)> held(
        words, [](const char **w) { Tcl_Free(reinterpret_cast<char *>(w)); });
    if (count < 1 || count > 3) return sortError(tclmessages::badColumnSpecifierCount);
    int order = MsCompareHeader::INCREASING;
    // The order can only be given as the third word, so it needs a type before it.
    if (count == 3) {
        if (std::strcmp(words[2], "increasing") == 0)
            order = MsCompareHeader::INCREASING;
        else if (std::strcmp(words[2], "decreasing") == 0)
            order = MsCompareHeader::DECREASING;
        else
            return sortError(tclmessages::badColumnOrder, words[2]);
    }
    // A name that is unknown and an object that is no header give the same error.
    TclObject *found = TclObject::find(words[0], 0);
    MsBrowsHeader *header = found ? toolkitPart<MsBrowsHeader>(found) : nullptr;
    if (!header) return sortError(tclmessages::badBrowsHeader);
    const char *type = count >= 2 ? words[1] : "ascii";
    // Types and orders must be written out in full, unlike the option names, which isOption lets
    // scripts shorten.
    if (std::strcmp(type, "ascii") == 0)
        criterion = std::make_unique<MsAsciiCompare>(order, header);
    else if (std::strcmp(type, "integer") == 0)
        criterion = std::make_unique<MsIntegerCompare>(order, header);
    else if (std::strcmp(type, "real") == 0)
        criterion = std::make_unique<MsRealCompare>(order, header);
    else
        return sortError(tclmessages::badColumnType);
    return TCL_OK;
}

bool isOption(const char *word, const char *option)
{
    // Four characters are the least that tell the options apart: "-co" begins both -column and
    // -command, while "-col" and "-com" are unique. Longer beginnings such as "-colu" match as
    // well.
    std::size_t length = std::strlen(word);
    return length >= 4 && std::strncmp(word, option, length) == 0 && length <= std::strlen(option);
}

// sort ?-column spec? ?-command proc? ...: the criteria in order, the first the most
// significant; the result is the status of the sort.
int sortMember(TclObject *object, int argc, const char **argv)
{
    // Owns the criteria until the sort is over; the list handed to the view holds bare pointers to
    // them.
    std::vector<std::unique_ptr<MsBrowsCompare>> criteria;
    // Words 0 and 1 are the object and the member name; from there on options and values come in
    // pairs. An option without its value is an error.
    for (int index = 2; index < argc; index += 2) {
        if (index + 1 >= argc) return sortError(tclmessages::badSortSpecification);
        std::unique_ptr<MsBrowsCompare> criterion;
        if (isOption(argv[index], "-command"))
            criterion = std::make_unique<CompareByTcl>(argv[index + 1]);
        else if (!isOption(argv[index], "-column"))
            return sortError(tclmessages::badSortSpecification);
        else if (columnCriterion(argv[index + 1], criterion) != TCL_OK)
            return TCL_ERROR;
        // All options are read before anything is sorted, so a mistake in a later one leaves the
        // rows in their old order.
        criteria.push_back(std::move(criterion));
    }
    VtList<MsBrowsCompare> list;
    for (auto &criterion : criteria) list.append(criterion.get());
    // The status is shared by all comparisons, not kept per sort. It is cleared before, so that an
    // old failure is not taken for this one, and again after it has been read.
    MsBrowsCompare::sortStatus = 0;
    toolkitPart<MsBrowsView>(object)->sort(list);
    int status = MsBrowsCompare::sortStatus;
    MsBrowsCompare::sortStatus = 0;
    // Errors raised during the sort decide before the status does, even when the status is TCL_OK.
    if (ExceptionHandler::current()->count() > 0) return TCL_ERROR;
    // The result still holds the answer of the last comparison script, perhaps "-1", which must
    // not become the result of the sort.
    if (status == TCL_OK) Tcl_ResetResult(ZlTclGlobs::interp);
    // A status other than TCL_OK, such as a break in the comparison command, is handed on to the
    // calling script.
    return status;
}

const char *dropWords[] = {"BETWEEN", "ON", "SOMEWHERE"};
// The count has to equal the number of words in the array, so a new word means changing both. The
// tables are named objects because EnumWord and EnumResult take them as template arguments.
const EnumWords dropModes{dropWords, 3};
const char *modeWords[] = {"ICON", "SMALLICON", "DETAIL"};
const EnumWords viewModes{modeWords, 3};
const char *policyWords[] = {"SINGLE", "MULTIPLE", "EXTENDED", "BROWSE"};
const EnumWords policies{policyWords, 4};

// Trees and views are registered under DlgElement, while their parts and menus come under Object.
// Both lists end with a null.
const char *elementSupers[] = {"DlgElement", nullptr};
const char *objectSupers[] = {"Object", nullptr};

// Each entry pairs a member's name with the function that serves it, and the null entry ends the
// table. Entries with a getter and a setter can be read and set; rootSet has only a getter, so
// scripts change the roots by creating, moving or deleting nodes.
const TclMethodEntry treeMembers[] = {
    {"rowCount", attributeMember<MsBrowsTree, &MsBrowsTree::rowCount, &MsBrowsTree::setRowCount>},
    {"columnCount", attributeMember<MsBrowsTree, &MsBrowsTree::columnCount, &MsBrowsTree::setColumnCount>},
    {"destinationSet", destinationSetMember<MsBrowsTree>},
    {"dropMode", attributeMember<MsBrowsTree, &MsBrowsTree::dropMode, &MsBrowsTree::setDropMode, EnumWord<dropModes>,
                                 EnumResult<dropModes>>},
    {"requestClipboardValue", requestClipboardValueMember<MsBrowsTree>},
    {"setClipboardValue", setClipboardValueMember<MsBrowsTree>},
    {"view", linkMember<MsBrowsTree, MsBrowsView, &MsBrowsTree::view, &MsBrowsTree::setView, getBrowsView>},
    {"rootSet", member<MsBrowsTree, &MsBrowsTree::roots, NameListResult>},
    {"selected", linkMember<MsBrowsTree, MsBrowsNode, &MsBrowsTree::selected, &MsBrowsTree::setSelected, getBrowsNode>},
    {nullptr, nullptr},
};
// Names an event for each fireGuiEvent of TclBrowsTree; a new event there belongs here too.
const char *treeEvents[] = {"selectionChanged", nullptr};

// A node's parent and index can be set, but tree and childSet are only read. makeVisible is an
// action and gives no result.
const TclMethodEntry nodeMembers[] = {
    {"label", attributeMember<MsBrowsNode, &MsBrowsNode::label, &MsBrowsNode::setLabel>},
    {"icon", attributeMember<MsBrowsNode, &MsBrowsNode::icon, &MsBrowsNode::setIcon>},
    {"activeIcon", attributeMember<MsBrowsNode, &MsBrowsNode::activeIcon, &MsBrowsNode::setActiveIcon>},
    {"hasChildren", attributeMember<MsBrowsNode, &MsBrowsNode::hasChildren, &MsBrowsNode::setHasChildren>},
    {"foldState", attributeMember<MsBrowsNode, &MsBrowsNode::foldState, &MsBrowsNode::setFoldState>},
    {"activeState", attributeMember<MsBrowsNode, &MsBrowsNode::activeState, &MsBrowsNode::setActiveState>},
    {"filteredOutState",
     attributeMember<MsBrowsNode, &MsBrowsNode::filteredOutState, &MsBrowsNode::setFilteredOutState>},
    {"selectState", attributeMember<MsBrowsNode, &MsBrowsNode::selectState, &MsBrowsNode::setSelectState>},
    {"index", attributeMember<MsBrowsNode, &MsBrowsNode::index, &MsBrowsNode::setIndex>},
    {"conversionSet", conversionSetMember<MsBrowsNode>},
    {"cutState", attributeMember<MsBrowsNode, &MsBrowsNode::cutState, &MsBrowsNode::setCutState>},
    {"makeVisible", member<MsBrowsNode, &MsBrowsNode::makeVisible, NoResult>},
    {"parent", nodeParentMember},
    {"tree", member<MsBrowsNode, &MsBrowsNode::tree, NameResult>},
    {"childSet", member<MsBrowsNode, &MsBrowsNode::children, NameListResult>},
    {nullptr, nullptr},
};
const char *nodeEvents[] = {"folded", "unFolded", "activated", "selected", nullptr};

// Shared by the popup menus of trees and of views, as are the events below.
const TclMethodEntry menuMembers[] = {
    {"entrySet", popUpEntrySetMember},
    {nullptr, nullptr},
};
const char *menuEvents[] = {"poppedUp", nullptr};

// sort has a function of its own because it takes options instead of a value. selectedSet can be
// read and set as a list of row names, whereas headerSet and objectSet are read only. tree is the
// other direction of the tree's view member.
const TclMethodEntry viewMembers[] = {
    {"mode", attributeMember<MsBrowsView, &MsBrowsView::mode, &MsBrowsView::setMode, EnumWord<viewModes>,
                             EnumResult<viewModes>>},
    {"dropMode", attributeMember<MsBrowsView, &MsBrowsView::dropMode, &MsBrowsView::setDropMode, EnumWord<dropModes>,
                                 EnumResult<dropModes>>},
    {"selectionPolicy", attributeMember<MsBrowsView, &MsBrowsView::selectionPolicy, &MsBrowsView::setSelectionPolicy,
                                        EnumWord<policies>, EnumResult<policies>>},
    {"rowCount", attributeMember<MsBrowsView, &MsBrowsView::rowCount, &MsBrowsView::setRowCount>},
    {"columnCount", attributeMember<MsBrowsView, &MsBrowsView::columnCount, &MsBrowsView::setColumnCount>},
    {"conversionSet", conversionSetMember<MsBrowsView>},
    {"destinationSet", destinationSetMember<MsBrowsView>},
    {"selectedSet", objectListMember<MsBrowsView, MsBrowsObject, &MsBrowsView::selectedSet,
                                     &MsBrowsView::setSelectedSet, browsObjectClassName>},
    {"sort", sortMember},
    {"requestClipboardValue", requestClipboardValueMember<MsBrowsView>},
    {"setClipboardValue", setClipboardValueMember<MsBrowsView>},
    {"tree", linkMember<MsBrowsView, MsBrowsTree, &MsBrowsView::tree, &MsBrowsView::setTree, getBrowsTree>},
    {"headerSet", member<MsBrowsView, &MsBrowsView::headerSet, NameListResult>},
    {"objectSet", member<MsBrowsView, &MsBrowsView::objectSet, NameListResult>},
    {nullptr, nullptr},
};
const char *viewEvents[] = {"selectionChanged", nullptr};

// view has no setter, so a script cannot move a row to another view through it. Unlike nodes, rows
// have no index member here; their order comes from the view.
const TclMethodEntry objectMembers[] = {
    {"smallIcon", attributeMember<MsBrowsObject, &MsBrowsObject::smallIcon, &MsBrowsObject::setSmallIcon>},
    {"largeIcon", attributeMember<MsBrowsObject, &MsBrowsObject::largeIcon, &MsBrowsObject::setLargeIcon>},
    {"label", attributeMember<MsBrowsObject, &MsBrowsObject::label, &MsBrowsObject::setLabel>},
    {"details", attributeMember<MsBrowsObject, &MsBrowsObject::details, &MsBrowsObject::setDetails>},
    {"filteredOutState",
     attributeMember<MsBrowsObject, &MsBrowsObject::filteredOutState, &MsBrowsObject::setFilteredOutState>},
    {"selectState", attributeMember<MsBrowsObject, &MsBrowsObject::selectState, &MsBrowsObject::setSelectState>},
    {"conversionSet", conversionSetMember<MsBrowsObject>},
    {"cutState", attributeMember<MsBrowsObject, &MsBrowsObject::cutState, &MsBrowsObject::setCutState>},
    {"makeVisible", member<MsBrowsObject, &MsBrowsObject::makeVisible, NoResult>},
    {"view", member<MsBrowsObject, &MsBrowsObject::view, NameResult>},
    {nullptr, nullptr},
};
const char *objectEvents[] = {"activated", "selected", nullptr};

// A header's place among the columns is set through index; the view it belongs to can only be
// read.
const TclMethodEntry headerMembers[] = {
    {"label", attributeMember<MsBrowsHeader, &MsBrowsHeader::label, &MsBrowsHeader::setLabel>},
    {"width", attributeMember<MsBrowsHeader, &MsBrowsHeader::width, &MsBrowsHeader::setWidth>},
    {"index", attributeMember<MsBrowsHeader, &MsBrowsHeader::index, &MsBrowsHeader::setIndex>},
    {"view", member<MsBrowsHeader, &MsBrowsHeader::view, NameResult>},
    {nullptr, nullptr},
};
const char *headerEvents[] = {"activated", nullptr};

}  // namespace

// Also the lookup behind the view's tree member and the creation of a tree's popup menu, so both
// refuse the same names.
MsBrowsTree *getBrowsTree(const char *name)
{
    return castGuiObject<MsBrowsTree>(name, "BrowsTree");
}

// Used for the parent of a node and for the tree's selected node; an empty word is dealt with in
// linkMember and does not get here.
MsBrowsNode *getBrowsNode(const char *name)
{
    return castGuiObject<MsBrowsNode>(name, "BrowsNode");
}

// Rows, headers and view popup menus find their parent through this, and the tree its linked view.
MsBrowsView *getBrowsView(const char *name)
{
    return castGuiObject<MsBrowsView>(name, "BrowsView");
}

MsBrowsObject *getBrowsObject(const char *name)
{
    return castGuiObject<MsBrowsObject>(name, "BrowsObject");
}

// columnCriterion does not use this lookup, because the sort grammar raises a numbered error of
// its own for a bad header.
MsBrowsHeader *getBrowsHeader(const char *name)
{
    return castGuiObject<MsBrowsHeader>(name, "BrowsHeader");
}

// Uses destroyTree in place of destroyGuiObject, so that the nodes' names are free at once.
void registerBrowsTreeClass()
{
    registerGuiClass({"BrowsTree", elementCreator<TclBrowsTree>, elementSupers, treeMembers, treeEvents, destroyTree});
}

// Needs its own creator, as the parent may be of two classes; childCreator, used for the menus, is
// given just one.
void registerBrowsNodeClass()
{
    registerGuiClass({"BrowsNode", nodeCreator, objectSupers, nodeMembers, nodeEvents, destroyGuiObject});
}

// The parent must be a tree, which getBrowsTree checks for childCreator.
void registerTreePopUpMenuClass()
{
    registerGuiClass({"TreePopUpMenu", childCreator<TclTreePopUpMenu, MsBrowsTree, getBrowsTree>, objectSupers,
                      menuMembers, menuEvents, destroyGuiObject});
}

// Created as an element like the tree, but destroyed through destroyView, which takes the rows and
// headers along first.
void registerBrowsViewClass()
{
    registerGuiClass({"BrowsView", elementCreator<TclBrowsView>, elementSupers, viewMembers, viewEvents, destroyView});
}

// Rows and headers share viewPartCreator and differ only in the binding class it makes.
void registerBrowsObjectClass()
{
    registerGuiClass(
        {"BrowsObject", viewPartCreator<TclBrowsObject>, objectSupers, objectMembers, objectEvents, destroyGuiObject});
}

void registerBrowsHeaderClass()
{
    registerGuiClass(
        {"BrowsHeader", viewPartCreator<TclBrowsHeader>, objectSupers, headerMembers, headerEvents, destroyGuiObject});
}

// Differs from the tree's popup menu in the parent it asks for and the binding it makes; members
// and events are the same tables.
void registerViewPopUpMenuClass()
{
    registerGuiClass({"ViewPopUpMenu", childCreator<TclViewPopUpMenu, MsBrowsView, getBrowsView>, objectSupers,
                      menuMembers, menuEvents, destroyGuiObject});
}

}  // namespace pim
