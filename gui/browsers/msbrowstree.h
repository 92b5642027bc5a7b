#pragma once

// The browser tree: a dialog element showing the nodes that scripts make (MsBrowsNode) in a
// tree view. The nodes are the model; the view shows the shown ones while the window exists.
// The tree keeps the selection, activation and cut marks, shows its pop-up menu on a right
// click, and may be linked with a list browser that shows the contents of the selected node:
// a linked tree reports a selection only while it has the focus.
//
// Events follow the tree's cases: a selection change (by the user or the program) calls the
// node's selected hook and then selectionChanged; so does taking the focus. Return and a
// double click that misses the expander activate the current node. The user's opening and
// closing of a node call its unFolded and folded hooks; the program's never do.
//
// The hooks run once Qt's handling of what caused them has returned (an EventHold is held
// around it): a hook's script may delete the node, or every node of the tree, while Qt would
// still work on the rows. A node's hooks that are still waiting when it goes are dropped, and
// removing every node of a tree at once calls none.
//
// Transfer: the tree's source is its selected node; data dropped or pasted reaches drop with
// the neighbours of the drop position, by the drop mode.

#include "gui/browsers/msbrowsnode.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QPointer>
#include <QTreeView>

#include <vector>

namespace pim {

class BrowsTreeModel;
class MsBrowsView;
class MsTreePopUpMenu;
struct TextMetrics;

class MsBrowsTree : public MsWidgetElement<QTreeView, MsDlgElement, MsTfrSource, MsTfrDestination> {
public:
    enum DropMode { BETWEEN = 0, ON = 1, SOMEWHERE = 2 };
    // Where dropped data goes: accepted false when an ON drop hits no node.
    struct DropPlace {
        bool accepted = true;
        MsBrowsNode *upper = nullptr;
        MsBrowsNode *lower = nullptr;
    };

    // The tree's hooks wait while one is held, and the waiting ones run when the last goes.
    class EventHold {
    public:
        explicit EventHold(MsBrowsTree &tree) : tree_(tree) { ++tree_.eventHolds_; }
        ~EventHold() { tree_.releaseEvents(); }
        EventHold(const EventHold &) = delete;
        EventHold &operator=(const EventHold &) = delete;

    private:
        MsBrowsTree &tree_;
    };

    MsBrowsTree(MsGuiParent *parent, const String &name);
    ~MsBrowsTree() override;

    void *castTo(const std::type_info &type) override;

    // Event hook: the reported selection may have changed.
    virtual void selectionChanged() {}
    // Data arrived: upper and lower are the nodes around the drop position (upper alone: the
    // node dropped on), or null.
    virtual void drop(MsTfrFormat &format, const String &text, int dragStartedHere, MsBrowsNode *upper,
                      MsBrowsNode *lower) = 0;

    MsTfrSource *transferSource() override;
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override;
    void dragOver(const QPoint &point) override;
    void dragLeave() override;
    // The node under a drag, shown highlighted.
    MsBrowsNode *dropHighlight() const { return dropHighlight_; }

    // The selected node: the one set before set-up, then the view's; none while a linked
    // tree lacks the focus.
    MsBrowsNode *selected() const;
    void setSelected(MsBrowsNode *node);
    void clearSelection();
    // The lines and average characters the tree asks room for; with a window, what fits.
    int rowCount() const;
    void setRowCount(int count);
    int columnCount() const;
    void setColumnCount(int count);
    int dropMode() const { return dropMode_; }
    void setDropMode(int mode) { dropMode_ = mode; }
    MsBrowsView *view() const;
    void setView(MsBrowsView *view);
    MsTreePopUpMenu *popUpMenu() const { return popUpMenu_; }
    const MsBrowsNode::Siblings &roots() const { return roots_; }
    MsBrowsNode *activeNode() const { return activeNode_; }
    MsBrowsNode *cutNode() const { return cutNode_; }
    // Activates the current node: the last active one is set inactive first.
    void activate();
    // Where data dropped at the point (viewport coordinates) goes; a paste goes nowhere in
    // particular, whatever the mode.
    DropPlace dropPlace(const QPoint &point, bool paste) const;
    // Every node loses its cut mark (the clipboard changed).
    void clearCutMarks();
    // Deletes every node, calling no hook on the way.
    void deleteNodes();

    // The view and its model.
    bool hasRows() const { return isSetUp() && !tearingDown_; }
    BrowsTreeModel *itemModel() const { return model_; }
    QModelIndex indexOf(const MsBrowsNode *node) const;
    const MsBrowsNode::Rows &shownRoots() const { return shownRoots_; }

    // Line height (at least 16) and natural size from the font's metrics.
    static int lineHeight(const TextMetrics &metrics);
    static void naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int &width, int &height);

    // Called by the menu that makes itself the tree's pop-up menu, and when it goes.
    void setPopUpMenu(MsTreePopUpMenu *menu) { popUpMenu_ = menu; }

protected:
    void setUpWindow() override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    friend class MsBrowsNode;

    enum class Hook { FOLDED, UNFOLDED, SELECTED, ACTIVATED, SELECTION_CHANGED, POP_UP };
    struct WaitingHook {
        Hook hook;
        MsBrowsNode *node;  // null for the tree's own
        QPoint point;  // where a pop-up menu opens
    };
    // Calls the hook now, or once the holds are gone.
    void callHook(Hook hook, MsBrowsNode *node = nullptr, const QPoint &point = QPoint());
    void runHook(const WaitingHook &waiting);
    void releaseEvents();
    // The node goes: its waiting hooks are dropped.
    void forgetHooks(const MsBrowsNode *node);

    void computeSize();
    void setDropHighlight(MsBrowsNode *node);
    void rightClick(const QPoint &point, Qt::KeyboardModifiers modifiers);
    void userSelectionChanged();
    void userFolded(const QModelIndex &index, bool folded);
    void setExpandedQuietly(const QModelIndex &index, bool expanded);
    bool onExpander(const QPoint &point) const;
    MsBrowsNode *nodeAt(const QModelIndex &index) const;

    int rowCount_ = 0;
    int columnCount_ = 0;
    int dropMode_ = BETWEEN;
    bool tearingDown_ = false;
    int quietFolds_ = 0;
    int eventHolds_ = 0;
    bool hooksOff_ = false;
    std::vector<WaitingHook> waitingHooks_;
    QPointer<MsBrowsView> view_;
    MsTreePopUpMenu *popUpMenu_ = nullptr;
    MsBrowsNode::Siblings roots_;
    MsBrowsNode::Rows shownRoots_;
    MsBrowsNode *pendingSelection_ = nullptr;
    MsBrowsNode *activeNode_ = nullptr;
    MsBrowsNode *cutNode_ = nullptr;
    MsBrowsNode *dropHighlight_ = nullptr;
    BrowsTreeModel *model_;
};

}  // namespace pim
