/*
 * Turns pointer events into selection, activation and drops on the boxes of a tree, and keeps the
 * merge arrows and the look. Events pass through nodeAt, which floors the point to a cell corner
 * and searches the tree for a box there; clicks then change the selection and run
 * selectionChanged. The figures point into style_, so a colour written there needs only a redraw.
 * Nodes are not owned, so the area and its nodes must untie themselves from each other whichever
 * goes first.
 */
#include "diagram/editor/tree/treearea.h"

#include "diagram/editor/editorsettings.h"
#include "diagram/editor/tree/trareanode.h"

#include <algorithm>
#include <cmath>

namespace pim {

TreeArea::TreeArea(MsGuiParent *parent, const String &name)
    : MsDrawingArea(parent, name), style_(TreeStyle::fromSettings()),
      picture_(std::make_unique<TreeCollection>(&style_))
{
    liveAreas().push_back(this);
    setScale(initialZoom("vb"));
    // The base versions are called by name because the overrides would write the same colours back
    // into style_ and redraw.
    MsDrawingArea::setAreaForeground(style_.outlinePen.color);
    MsDrawingArea::setAreaBackground(style_.backgroundBrush.color);
    picture_->setDevice(this);
    picture_->setForeground(areaForeground());
    picture_->setBackground(areaBackground());
}

TreeArea::~TreeArea()
{
    clearRoot();
    picture_->setDevice(nullptr);
    picture_.reset();
    // The nodes outlive the area, so their end counts must drop by this area's share; otherwise
    // forgetMergeEnd would later search for pairs that no longer exist.
    for (TrAreaNode *end : mergeNodes_) end->mergeEnds_--;
    mergeNodes_.clear();
    mergeArrows_.clear();
    std::vector<TreeArea *> &areas = liveAreas();
    areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
}

void *TreeArea::castTo(const std::type_info &type)
{
    return castToSelfOr<TreeArea, MsDrawingArea>(this, type);
}

std::vector<TreeArea *> &TreeArea::liveAreas()
{
    static std::vector<TreeArea *> areas;
    return areas;
}

// The grid

bool TreeArea::setNodeSizeX(int width)
{
    if (width < 1 || width > maxCellSize) return false;
    picture_->setNodeWidth(width);
    return true;
}

bool TreeArea::setNodeSizeY(int height)
{
    if (height < 1 || height > maxCellSize) return false;
    picture_->setNodeHeight(height);
    return true;
}

bool TreeArea::cellCorner(const FPoint &point, int width, int height, int &x, int &y)
{
    constexpr double reach = double(TreeCollection::maxExtent) + maxCellSize;
    double px = point.x, py = point.y;
    // Written as a negated test so that NaN, which fails every comparison, is refused before the
    // conversion to int.
    if (!(std::fabs(px) <= reach && std::fabs(py) <= reach)) return false;
    // Floor rather than truncation: with cells of 100, 250 gives 200, and -30 gives -100 instead
    // of falling into column 0.
    x = int(std::floor(px / width) * width);
    y = int(std::floor(py / height) * height);
    return true;
}

TrAreaNode *TreeArea::nodeAt(const FPoint &point) const
{
    int x = 0, y = 0;
    if (!root_ || !cellCorner(point, nodeSizeX(), nodeSizeY(), x, y) || (x == 0 && y == 0)) return nullptr;
    // The match is exact, so a box placed under another cell size may not be found: with a box at
    // 100,100 and cells since set to 150, the point 160,160 yields corner 150,150.
    return root_->firstInTree([x, y](TrAreaNode &node) { return node.x() == x && node.y() == y; });
}

// Look

void TreeArea::setFontASpec(const FontSpec &font)
{
    // A font changes the measured text, so the figures are laid out again before the redraw; the
    // colour setters can skip that step.
    style_.fontA.font = font;
    picture_->layoutAll();
    redrawVisible();
}

void TreeArea::setFontBSpec(const FontSpec &font)
{
    style_.fontB.font = font;
    picture_->layoutAll();
    redrawVisible();
}

void TreeArea::setSelAColor(const Color &color)
{
    style_.selectionBrush.color = color;
    redrawVisible();
}

void TreeArea::setSelBColor(const Color &color)
{
    style_.secondSelectionBrush.color = color;
    redrawVisible();
}

void TreeArea::setNodeColor(const Color &color)
{
    style_.nodeBrush.color = color;
    redrawVisible();
}

void TreeArea::setMergeColor(const Color &color)
{
    style_.setMergeColor(color);
    redrawVisible();
}

void TreeArea::setAreaForeground(const Color &color)
{
    MsDrawingArea::setAreaForeground(color);
    picture_->setForeground(color);
    style_.setForeground(color);
    redrawVisible();
}

void TreeArea::setAreaBackground(const Color &color)
{
    MsDrawingArea::setAreaBackground(color);
    picture_->setBackground(color);
    style_.setBackground(color);
    redrawVisible();
}

void TreeArea::redraw(const FRectangle &area)
{
    if (!isSuspended()) picture_->draw(area);
}

// The tree

void TreeArea::setRoot(TrAreaNode *node)
{
    if (!node) {
        clearRoot();
        return;
    }
    if (node == root_) return;
    // The node may sit inside the tree shown now, so its subtree is cut out first and clearRoot
    // detaches only the rest. Joining comes last, once the old tree's selected nodes have left the
    // count.
    node->becomeRoot();
    node->leaveArea();
    clearRoot();
    root_ = node;
    node->joinArea(this);
}

void TreeArea::clearRoot()
{
    if (root_) root_->leaveArea();
}

// Selection

VtList<TrAreaNode> TreeArea::selectedNodes() const
{
    VtList<TrAreaNode> found;
    if (!root_ || selectionCount_ == 0) return found;
    root_->firstInTree([this, &found](TrAreaNode &node) {
        if (node.isSelected()) found.append(&node);
        return found.count() == selectionCount_;
    });
    // If the tree order gives B, A and B is the second selection, the result is A, B.
    if (found.count() == 2 && found[1] != secondSelection_) {
        TrAreaNode *first = found[0];
        found.removeAt(0);
        found.append(first);
    }
    return found;
}

void TreeArea::selectOnly(const VtList<TrAreaNode> &nodes)
{
    VtList<TrAreaNode> wanted = nodes;
    for (TrAreaNode *node : selectedNodes()) node->select(false);
    secondSelection_ = nullptr;
    // List order decides the marks: for A, B the second mark goes to B; for A, B, C all carry the
    // first and B stays remembered. A repeated node changes nothing.
    for (TrAreaNode *node : wanted)
        if (node->parent()) node->select(true);
}

void TreeArea::selectOnlyNodeAt(const FPoint &point)
{
    VtList<TrAreaNode> only;
    if (TrAreaNode *hit = nodeAt(point)) only.append(hit);
    selectOnly(only);
}

// Merge arrows

void TreeArea::setMergeArrows(const VtList<TrAreaNode> &nodes)
{
    // Copied because a caller may pass mergeNodes() itself, which the removal empties.
    VtList<TrAreaNode> pairs = nodes;
    while (!mergeArrows_.empty()) removeMergeArrow(int(mergeArrows_.size()) - 1);
    for (int index = 0; index + 1 < pairs.count(); index += 2) {
        TrAreaNode *from = pairs[index], *to = pairs[index + 1];
        mergeNodes_.append(from);
        mergeNodes_.append(to);
        from->mergeEnds_++;
        to->mergeEnds_++;
        mergeArrows_.push_back(picture_->buildMergeArrowFigure(FPoint(float(from->x()), float(from->y())),
                                                               FPoint(float(to->x()), float(to->y()))));
    }
}

// Pair 1 is arrow 1 and the list entries 2 and 3. Arrows, entries and the nodes' end counts must
// change together, as forgetMergeEnd relies on all three.
void TreeArea::removeMergeArrow(int pair)
{
    TreeCollection::eraseFigure(*mergeArrows_[pair]);
    mergeArrows_.erase(mergeArrows_.begin() + pair);
    mergeNodes_[2 * pair]->mergeEnds_--;
    mergeNodes_[2 * pair + 1]->mergeEnds_--;
    mergeNodes_.removeRange(2 * pair, 2 * pair + 1);
}

void TreeArea::forgetMergeEnd(TrAreaNode *node)
{
    // Pairs are tried from the back so a removal does not shift those still to be tried, and the
    // search ends once no end names the node.
    for (TreeArea *area : liveAreas())
        for (int pair = int(area->mergeArrows_.size()) - 1; pair >= 0 && node->mergeEnds_ > 0; --pair)
            if (area->mergeNodes_[2 * pair] == node || area->mergeNodes_[2 * pair + 1] == node)
                area->removeMergeArrow(pair);
}

// Input

void TreeArea::buttonEvent(ButtonEvent &event)
{
    lastPointerPosition_ = event.position;
    if (!root_) return;
    if (event.kind == LeftButtonPress) {
        TrAreaNode *hit = nodeAt(event.position);
        // Control on an empty cell takes the other branch and clears the selection.
        if (hit && event.hasModifier(ControlModifier))
            hit->select(!hit->isSelected());
        else
            selectOnlyNodeAt(event.position);
        selectionChanged();
    } else if (event.kind == LeftButtonDoubleClick) {
        if (TrAreaNode *hit = nodeAt(event.position)) hit->activated();
    } else if (event.kind == RightButtonPress) {
        showPopUpMenu();
    }
}

void TreeArea::motionEvent(MouseMoveEvent &event)
{
    lastPointerPosition_ = event.position;
}

int TreeArea::preparePopUp()
{
    if (!root_) return 1;
    selectOnlyNodeAt(lastPointerPosition_);
    selectionChanged();
    return 1;
}

void TreeArea::dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y)
{
    if (!root_) return;
    // The position -1,-1 marks a paste, so it is not converted to a place in the drawing.
    bool pasted = x == -1 && y == -1;
    dropped(format, text, dragStartedHere, pasted ? nullptr : nodeAt(worldPointOfScreen(x, y)));
}

}  // namespace pim
