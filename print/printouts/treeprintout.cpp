/*
 * Copies a tree area's nodes into figures of the print-out's own collection. prepare gets the area
 * through treeArea, clears the earlier figures and lets buildFigures walk the tree, with
 * addNodeFigures making each box and arrow. The vectors own the figures, and the collection, set
 * as the base's picture, is what the inherited print draws; prepare therefore has to run before
 * print.
 */
#include "print/printouts/treeprintout.h"

#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/devices/printdevice.h"
#include "print/printmessages.h"
#include "tclobj/objects/tclobject.h"

#include <utility>

namespace pim {

namespace {

const Color black(0, 0, 0);
const Color white(255, 255, 255);

// Every box white with black text and outline; selection never shows in print.
TreeStyle printedStyle(const FontSpec &lineA, const FontSpec &lineB)
{
    TreeStyle style;
    style.fontA.font = lineA;
    style.fontB.font = lineB;
    style.setForeground(black);
    style.setBackground(white);
    style.mergePen = Pen();
    style.mergeBrush = Brush(0, black);
    style.thickPen = Pen(0, 2, black);
    style.nodeBrush = Brush(0, white);
    style.selectionBrush = Brush(0, white);
    style.secondSelectionBrush = Brush(0, white);
    return style;
}

FPoint cornerOf(const TrAreaNode &node)
{
    return FPoint(float(node.x()), float(node.y()));
}

}  // namespace

TreePrintOut::TreePrintOut(TreeArea *area)
    : style_(printedStyle(configuredFont("Q5_font_bold", "vb"), configuredFont("Q5_font", "vb")))
{
    // Overwrites the six settings the base constructor has already read.
    readSettings("vb");
    collection_ = std::make_unique<TreeCollection>(&style_);
    setPicture(collection_.get());
    setTreeArea(area);
}

TreePrintOut::~TreePrintOut()
{
    removeFigures();
}

TreeArea *TreePrintOut::treeArea() const
{
    // Tested before area_ is touched, because the bare pointer dangles once the area has gone.
    if (areaLife_.expired()) return nullptr;
    // An area its script deleted waits for the loop to free it, and prints no more.
    const auto *scripted = dynamic_cast<const TclObject *>(area_);
    return scripted && !scripted->hasCommand() ? nullptr : area_;
}

void TreePrintOut::setTreeArea(TreeArea *area)
{
    area_ = area;
    // Without an area the weak pointer is empty and counts as expired, so treeArea returns null.
    areaLife_ = area ? area->lifetime() : std::weak_ptr<const void>();
}

void TreePrintOut::removeFigures()
{
    mergeArrows_.clear();
    arrows_.clear();
    boxes_.clear();
    // Otherwise a smaller tree would keep the extent of the one before.
    collection_->resetSize();
}

int TreePrintOut::prepare(PrintDevice &device)
{
    const TreeArea *area = treeArea();
    if (!area) {
        raiseError(printmessages::noPicture);
        return -1;
    }
    device.suspendDrawing();
    GrDevice *own = collection_->device();
    // The collection is on the print device only while the figures are built; print borrows the
    // device again for itself.
    collection_->setDevice(&device);
    removeFigures();
    buildFigures(*area);
    collection_->setDevice(own);
    device.resumeDrawing();
    return 0;
}

void TreePrintOut::buildFigures(const TreeArea &area)
{
    collection_->setNodeWidth(area.nodeSizeX());
    collection_->setNodeHeight(area.nodeSizeY());
    // Room for the root's box at the origin; addNodeFigures grows the size for the other nodes
    // only.
    collection_->growWidth(area.nodeSizeX());
    collection_->growHeight(area.nodeSizeY());
    const TrAreaNode *root = area.root();
    if (!root) return;
    addNodeFigures(*root, nullptr);
    // Depth first, children in order: each entry is a parent and the index of its next child.
    std::vector<std::pair<const TrAreaNode *, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto &[parent, next] = pending.back();
        if (next >= parent->children().count()) {
            pending.pop_back();
            continue;
        }
        // next advances before emplace_back, which may move the entries and leave parent and next
        // dangling. A root with children A and B, where A has a child C, gives the order root, A,
        // C, B.
        const TrAreaNode *child = parent->children()[next++];
        addNodeFigures(*child, parent);
        pending.emplace_back(child, 0);
    }
    const VtList<TrAreaNode> &ends = area.mergeNodes();
    // Entries pair up as 0 with 1, 2 with 3; with five entries the last one gets no arrow.
    for (int pair = 0; pair + 1 < ends.count(); pair += 2)
        mergeArrows_.push_back(collection_->buildMergeArrowFigure(cornerOf(*ends[pair]), cornerOf(*ends[pair + 1])));
}

void TreePrintOut::addNodeFigures(const TrAreaNode &node, const TrAreaNode *parent)
{
    const int width = collection_->nodeWidth(), height = collection_->nodeHeight();
    // The root stands at the origin whatever place it was given.
    const int x = parent ? node.x() : 0, y = parent ? node.y() : 0;
    if (parent) {
        // The far edge of the box: a node at x 120 with width 80 needs 200.
        collection_->growWidth(width + x);
        collection_->growHeight(height + y);
    }
    // The root passes -1, -1 for want of a parent. A parent that is itself the root counts as 0,
    // 0, where its box was put, so the arrow meets it.
    const int parentX = parent ? (parent->parent() ? parent->x() : 0) : -1;
    const int parentY = parent ? (parent->parent() ? parent->y() : 0) : -1;
    TreeCollection::NodeFigures figures = collection_->buildNodeFigure(x, y, parentX, parentY);
    figures.box->setFirstLine(node.labelA());
    figures.box->setSecondLine(node.labelB());
    figures.box->setPen(parent ? style_.outlineOf(node.state()) : &style_.outlinePen);
    figures.box->invalidate();
    boxes_.push_back(std::move(figures.box));
    if (figures.arrow) arrows_.push_back(std::move(figures.arrow));
}

}  // namespace pim
