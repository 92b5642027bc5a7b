#pragma once

// The drawing area of a version tree: a tree of boxes that scripts build node by node
// (TrAreaNode), standing on a grid of equal cells, an arrow from each parent, and curved merge
// arrows between any two boxes. The user selects boxes with the left button (Control toggles
// one), double-clicks a box to activate it, opens the area's pop-up menu on a box with the right
// button, and drops or pastes data on a box; the area reports these through its hooks
// (selectionChanged, the node's activated, dropped), which the scripting layer turns into Tcl
// events and calls. Nothing can be dragged out of or copied from it.
//
// The look is read once, at construction, from the configuration's section "vb" (TreeStyle);
// the zoom starts at Q5_zoom (1 when that is no number or 0).
//
// The cell rule: a point lies in the cell whose corner is the point floored to multiples of the
// cell size; the box there is the first node in pre-order at that corner, except that the
// corner 0,0 (the root's box) finds nothing, so the mouse never selects or activates the root.

#include "diagram/editor/tree/treecollection.h"
#include "diagram/editor/tree/treestyle.h"
#include "gui/drawing/msdrawingarea.h"

#include <memory>
#include <vector>

namespace pim {

class TrAreaNode;

class TreeArea : public MsDrawingArea {
public:
    static constexpr int maxCellSize = 10000;

    TreeArea(MsGuiParent *parent, const String &name);
    // The tree leaves the area (its nodes belong to the scripts and stay), then the picture and
    // the merge arrows go.
    ~TreeArea() override;

    void *castTo(const std::type_info &type) override;

    // The user changed the selection with a click, or a right press is about to open the menu.
    virtual void selectionChanged() {}
    // Data arrived in an accepted format, dropped on the node (null: on no box) or pasted
    // (never on a node); only while the area has a tree.
    virtual void dropped(MsTfrFormat &format, const String &data, int dragStartedHere, TrAreaNode *node) = 0;

    // The grid's cell: 1 to maxCellSize world units; other sizes are refused (false). Boxes
    // already placed keep their places; only later ones and the cell rule use the new size.
    int nodeSizeX() const { return picture_->nodeWidth(); }
    bool setNodeSizeX(int width);
    int nodeSizeY() const { return picture_->nodeHeight(); }
    bool setNodeSizeY(int height);
    // The corner of the cell of that size holding the point; false for a point beyond the
    // drawing's largest extent, where no box can stand.
    static bool cellCorner(const FPoint &point, int width, int height, int &x, int &y);
    TrAreaNode *nodeAt(const FPoint &point) const;

    // Each setter changes every box at once and redraws what the window shows; a new font has
    // every figure measured again first.
    const FontSpec &fontASpec() const { return style_.fontA.font; }
    void setFontASpec(const FontSpec &font);
    const FontSpec &fontBSpec() const { return style_.fontB.font; }
    void setFontBSpec(const FontSpec &font);
    const Color &selAColor() const { return style_.selectionBrush.color; }
    void setSelAColor(const Color &color);
    const Color &selBColor() const { return style_.secondSelectionBrush.color; }
    void setSelBColor(const Color &color);
    const Color &nodeColor() const { return style_.nodeBrush.color; }
    void setNodeColor(const Color &color);
    // The merge arrows' lines and heads.
    const Color &mergeColor() const { return style_.mergeBrush.color; }
    void setMergeColor(const Color &color);
    // Also the texts, the outlines, the parent arrows; not the merge arrows.
    void setAreaForeground(const Color &color) override;
    // Also the texts' second colour and the boxes' background.
    void setAreaBackground(const Color &color) override;

    void redraw(const FRectangle &area) override;

    TrAreaNode *root() const { return root_; }
    // The node (out of its parent and its previous area, whose root it no longer is) becomes
    // the root; the tree the area had leaves it. Null clears the root.
    void setRoot(TrAreaNode *node);
    void clearRoot();

    // The second of two selected boxes, remembered while a third is selected.
    TrAreaNode *secondSelection() const { return secondSelection_; }
    void setSecondSelection(TrAreaNode *node) { secondSelection_ = node; }
    void clearSecondSelection() { secondSelection_ = nullptr; }
    int selectionCount() const { return selectionCount_; }
    // The selected nodes in pre-order, except that of two the second selection comes last.
    VtList<TrAreaNode> selectedNodes() const;
    // Deselects every node, forgets the second selection, then selects each listed node that
    // has a parent, in order; no hook runs.
    void selectOnly(const VtList<TrAreaNode> &nodes);

    // The ends of the merge arrows, two per arrow (from, to), in the order they were set.
    const VtList<TrAreaNode> &mergeNodes() const { return mergeNodes_; }
    // Replaces every merge arrow by one arrow per pair of the list; an odd last node is left out.
    void setMergeArrows(const VtList<TrAreaNode> &nodes);
    const std::vector<std::unique_ptr<GrVbMArrow>> &mergeArrows() const { return mergeArrows_; }

    TreeCollection *picture() const { return picture_.get(); }
    // Expires when the area goes: what keeps the area without owning it (a print-out of the
    // tree) asks here whether it may still use it.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }
    const FPoint &lastPointerPosition() const { return lastPointerPosition_; }

    // Left press: select the box under the pointer (Control: toggle it), or nothing; double
    // click: activate the box; right press: the pop-up menu on the box. Nothing without a tree.
    void buttonEvent(ButtonEvent &event) override;
    void motionEvent(MouseMoveEvent &event) override;
    // The selection becomes the box at the last pointer position (or nothing).
    int preparePopUp() override;
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override;
    int convert(const MsTfrFormat &format, String &text) override { return -1; }

private:
    friend class TrAreaNode;

    void selectOnlyNodeAt(const FPoint &point);
    void addSelected(int delta) { selectionCount_ += delta; }
    void removeMergeArrow(int pair);
    // Every pair that names the node goes, in every area.
    static void forgetMergeEnd(TrAreaNode *node);
    static std::vector<TreeArea *> &liveAreas();

    TreeStyle style_;
    std::unique_ptr<TreeCollection> picture_;
    TrAreaNode *root_ = nullptr;
    TrAreaNode *secondSelection_ = nullptr;
    int selectionCount_ = 0;  // selected nodes of the tree
    VtList<TrAreaNode> mergeNodes_;  // not owned
    std::vector<std::unique_ptr<GrVbMArrow>> mergeArrows_;  // one per pair of mergeNodes_
    FPoint lastPointerPosition_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace pim
