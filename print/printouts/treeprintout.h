#pragma once

// The print-out of what a tree area shows: at every prepare it rebuilds, in a picture of its
// own, a box for every node of the area's tree at the node's place, the arrows from the parents
// and the merge arrows, in black on white (white boxes, black text and outlines, the thick
// outline of width 2) with the fonts of the section "vb". The page settings are read again in
// that section, so a value given there applies to trees alone.
//
// The print-out owns its picture and every figure in it; a second prepare removes the first's.
// The area belongs to its window: once it has gone (or its script deleted it), prepare fails
// with 260003. A tree without a
// root prepares an empty picture. The walk keeps its own stack, so a tree of any depth prints.

#include "diagram/editor/tree/treecollection.h"
#include "diagram/editor/tree/treestyle.h"
#include "print/printouts/printout.h"

#include <memory>
#include <vector>

namespace pim {

class TrAreaNode;
class TreeArea;

class TreePrintOut : public PrintOut {
public:
    explicit TreePrintOut(TreeArea *area);
    // The figures go before their picture.
    ~TreePrintOut() override;

    void *castTo(const std::type_info &type) override { return castToSelfOr<TreePrintOut, PrintOut>(this, type); }

    // 0 with the tree's figures built; -1 after 260003 when the area has gone.
    int prepare(PrintDevice &device) override;

    // The area, or null once it has gone or its script deleted it.
    TreeArea *treeArea() const;
    void setTreeArea(TreeArea *area);
    TreeCollection *collection() const { return collection_.get(); }
    const TreeStyle &style() const { return style_; }
    const std::vector<std::unique_ptr<GrVbNode>> &boxes() const { return boxes_; }
    const std::vector<std::unique_ptr<GrVbMArrow>> &mergeArrows() const { return mergeArrows_; }

private:
    void removeFigures();
    void buildFigures(const TreeArea &area);
    // The box of the node (with its parent's arrow unless it is the root), texts and outline.
    void addNodeFigures(const TrAreaNode &node, const TrAreaNode *parent);

    TreeStyle style_;
    std::unique_ptr<TreeCollection> collection_;
    TreeArea *area_ = nullptr;
    std::weak_ptr<const void> areaLife_;
    std::vector<std::unique_ptr<GrVbNode>> boxes_;
    std::vector<std::unique_ptr<GrVbArrow>> arrows_;
    std::vector<std::unique_ptr<GrVbMArrow>> mergeArrows_;
};

}  // namespace pim
