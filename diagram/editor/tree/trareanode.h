#pragma once

// One box of a version tree: two lines of text, an outline state, the two selection marks, its
// parent and children, and the figures that draw it (the box, and the arrow from the parent's
// box). Scripts create the nodes one at a time, a root for an area or a child of a node, and
// each places itself on the area's grid when it is made; that is the whole layout. A first
// child stands right below its parent; every further child opens a new column at the right
// edge of everything built so far, one row below its parent. Nodes never move.
//
// A node belongs to the area of its tree, or to none once its tree left the area (clearRoot, a
// new root, the area's destruction): then it keeps its look and its place, and selecting it does
// nothing. Nothing points at a node after it is gone: its area forgets it as root and as second
// selection, every merge list drops the pairs that name it.
//
// Destroying a node destroys its subtree, leaves first (the last child first) and without
// recursion per level, each through its virtual destructor (so a script's node takes its Tcl
// object along).

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "graphics/objects/lines/grvbarrow.h"
#include "graphics/objects/shapes/grvbnode.h"

#include <functional>
#include <memory>

namespace pim {

class TreeArea;

class TrAreaNode : public virtual RTTI {
public:
    // The root of the area's tree; the tree the area had leaves it. The drawing is reset to one
    // cell.
    explicit TrAreaNode(TreeArea *area);
    // A child, shown in the parent's area: the parent must belong to an area.
    explicit TrAreaNode(TrAreaNode *parent);
    ~TrAreaNode() override;

    void *castTo(const std::type_info &type) override;

    // Hooks for the scripting layer. Nothing calls selected; the area calls activated on a
    // double click on the box.
    virtual void selected() {}
    virtual void activated() {}

    int x() const { return x_; }
    int y() const { return y_; }
    TrAreaNode *parent() const { return parent_; }
    TreeArea *area() const { return area_; }
    const VtList<TrAreaNode> &children() const { return children_; }
    GrVbNode *figure() const { return figure_.get(); }
    GrVbArrow *arrow() const { return arrow_.get(); }

    // The texts are drawn again at the next repaint; the box keeps its size.
    const String &labelA() const { return figure_->firstLine(); }
    void setLabelA(const String &text);
    const String &labelB() const { return figure_->secondLine(); }
    void setLabelB(const String &text);

    // 0 plain, 1 dashed, 2 thick outline; other values are stored and drawn plain.
    int state() const { return state_; }
    void setState(int state);

    bool isSelected() const { return figure_->isSelected() || figure_->isMarked(); }
    // Selects or deselects the node in its area's selection: the second of two selected boxes
    // carries the second-selection mark, three or more all carry the first; when the selection
    // shrinks back to two, the remembered second box is marked again. A root, a node without
    // area, and deselecting a node that is not selected change nothing.
    void select(bool on);
    // The first mark alone (second false) or the second alone, which also makes the node its
    // area's second selection.
    void setSelectionMark(bool second);

    // Makes the node the root of the area, out of its parent and its previous area.
    void setArea(TreeArea *area);
    // Takes the node out of its parent and its area.
    void clearArea();

    // The first node of the subtree in pre-order (a node before its children, children in
    // order) that the test accepts, or null after visiting them all; no recursion.
    TrAreaNode *firstInTree(const std::function<bool(TrAreaNode &)> &test);

protected:
    // Out of the parent's children; the node stays in its area.
    void leaveParent();

private:
    friend class TreeArea;

    void buildFigures();
    // Out of the parent, without the arrow from it.
    void becomeRoot();
    // The subtree's nodes belong to no area; their area forgets them.
    void leaveArea();
    // The subtree's nodes belong to the area and draw in its picture.
    void joinArea(TreeArea *area);
    void clearMarks();
    void destroySubtree();

    int x_ = 0;
    int y_ = 0;
    int state_ = 0;
    TrAreaNode *parent_ = nullptr;
    TreeArea *area_ = nullptr;
    VtList<TrAreaNode> children_;  // owned: destroyed with the node
    // How many ends of merge pairs, in any area, name the node.
    int mergeEnds_ = 0;
    // Counts the changes of parents (new nodes, nodes leaving a parent) in the process: a subtree
    // being destroyed sees whether a script's destructor changed it meanwhile.
    static inline unsigned long long parentChanges_ = 0;
    std::unique_ptr<GrVbArrow> arrow_;
    std::unique_ptr<GrVbNode> figure_;
};

}  // namespace pim
