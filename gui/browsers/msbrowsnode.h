#pragma once

// One node of a browser tree: the model behind one row of the tree's view. Every property
// lives here, so a whole tree can be built before its window exists; while the tree has a
// window, a node that is not filtered out is shown (it has a row under its parent's row, or at
// the top level). A node owns its children; deleting it deletes its subtree.
//
// A node whose children are made lazily sets hasChildren: it shows an expander while it has no
// shown child, and its unFolded hook runs when the user opens it, where a script makes the
// children. A node whose shown children all disappear keeps its expander too.
//
// A node is a transfer source of its own: copies and drags from a tree take the selected node's
// conversion set.

#include "foundation/containers/indexedlist.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "gui/transfer/mstfrsource.h"

namespace pim {

class MsBrowsTree;

class MsBrowsNode : public MsTfrSource, public virtual RTTI {
    // Written by the lists that hold the node: its place among its siblings, and among the
    // shown rows under its parent's row.
    long siblingSlot_ = 0;
    long rowSlot_ = 0;

public:
    // The children of a node or the roots of a tree; the shown ones among them.
    using Siblings = IndexedList<MsBrowsNode, &MsBrowsNode::siblingSlot_>;
    using Rows = IndexedList<MsBrowsNode, &MsBrowsNode::rowSlot_>;

    // A root, appended to the tree's roots.
    explicit MsBrowsNode(MsBrowsTree *tree);
    // A child, appended to the parent's children; it starts filtered out when the parent is.
    explicit MsBrowsNode(MsBrowsNode *parent);
    MsBrowsNode(const MsBrowsNode &) = delete;
    MsBrowsNode &operator=(const MsBrowsNode &) = delete;
    ~MsBrowsNode() override;

    void *castTo(const std::type_info &type) override;

    MsTfrSource *transferSource() override { return this; }

    // Event hooks: the user closed or opened the node, activated or selected it.
    virtual void folded() {}
    virtual void unFolded() {}
    virtual void activated() {}
    virtual void selected() {}

    const String &label() const { return label_; }
    void setLabel(const String &label);
    const String &icon() const { return icon_; }
    void setIcon(const String &name);
    const String &activeIcon() const { return activeIcon_; }
    void setActiveIcon(const String &name);
    bool hasChildren() const { return hasChildrenFlag_; }
    void setHasChildren(bool flag);
    // 1 folded; a shown node answers from its view.
    bool foldState() const;
    void setFoldState(bool folded);
    bool selectState() const;
    void setSelectState(bool selected);
    bool activeState() const { return activeFlag_; }
    void setActiveState(bool active);
    bool filteredOutState() const { return filteredOutFlag_; }
    void setFilteredOutState(bool filteredOut);
    bool cutState() const { return cutFlag_; }
    void setCutState(bool cut);
    // The position among the siblings, from 0.
    int index() const;
    // Beyond the last sibling, or negative: the node goes last.
    void setIndex(int position);
    MsBrowsNode *parent() const { return parent_; }
    // Null makes the node a root of its tree. False, with a message raised, for the node
    // itself, one of its descendants or a node of another tree: nothing changes then.
    bool setParent(MsBrowsNode *newParent);
    // Opens the ancestors and scrolls the node into view.
    void makeVisible();

    MsBrowsTree *tree() const { return tree_; }
    const Siblings &children() const { return children_; }
    bool isShown() const { return shown_; }
    // The shown children, in order: the rows under this node's row.
    const Rows &shownChildren() const { return shownChildren_; }
    // The node shows an expander without shown children.
    bool keepsExpander() const { return keepsExpander_; }
    bool isDescendantOf(const MsBrowsNode *node) const;

private:
    friend class MsBrowsTree;

    Siblings &siblings() const;
    Rows &shownSiblings() const;
    void show();
    void hide();
    // Marks the subtree as not shown, without telling the view (its rows go with this one).
    void forgetRows();
    void refresh() const;

    String label_;
    String icon_;
    String activeIcon_;
    bool shown_ = false;
    bool foldFlag_ = true;
    bool selectFlag_ = false;
    bool activeFlag_ = false;
    bool hasChildrenFlag_ = false;
    bool filteredOutFlag_ = false;
    bool cutFlag_ = false;
    bool keepsExpander_ = false;
    MsBrowsNode *parent_ = nullptr;
    MsBrowsTree *tree_;
    Siblings children_;
    Rows shownChildren_;
};

}  // namespace pim
