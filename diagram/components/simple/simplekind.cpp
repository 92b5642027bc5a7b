/*
 * Builds nodes, connectors and labels from the rows of a SimpleKind. For nodes and connectors, the
 * drawing is made first by nodeDrawing or lineDrawing, which also check that the type has both a
 * fact and a row; only then does makeNode or makeConnector pick the component class. New and
 * stored components share that path and differ in the constructor called at its end. Labels need
 * no row: styleOf picks their text style from the owner's type and their own.
 */
#include "diagram/components/simple/simplekind.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/simple/generalizationconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "diagram/components/framework/storedstate.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/gr2segment.h"
#include "graphics/objects/shapes/gr4segment.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/connector.h"
#include "repository/content/node.h"

namespace pim {

namespace {

// The subject's inner frame stands this far inside its outer one.
constexpr float subjectMargin = 5;

// The inner frame loses the margin on both sides: with 100 by 60 outside, it is 90 by 50 and
// starts 5 right of and 5 below the outer corner.
GrNode *subjectDrawing(CompCollection &collection, const FPoint &position, float width, float height)
{
    auto *outer = new GrRectangle(&collection, position, width, height);
    auto *inner = new GrRectangle(&collection, position + FPoint(subjectMargin, subjectMargin),
                                  width - 2 * subjectMargin, height - 2 * subjectMargin);
    outer->setPen(collection.pen(1));
    inner->setPen(collection.pen(1));
    return new GrRectCentered(&collection, outer, inner, subjectMargin);
}

GrNode *shapeOf(CompCollection &collection, SimpleKind::Shape shape, const FPoint &position, float width, float height)
{
    CompCollection *picture = &collection;
    switch (shape) {
        case SimpleKind::Shape::rectangle: return new GrRectangle(picture, position, width, height);
        case SimpleKind::Shape::overlappedRectangle: return new GrOverlRectangle(picture, position, width, height);
        case SimpleKind::Shape::subject: return subjectDrawing(collection, position, width, height);
        case SimpleKind::Shape::fourSegment: return new Gr4Segment(picture, position, width, height);
        case SimpleKind::Shape::twoSegment: return new Gr2Segment(picture, position, width, height);
        case SimpleKind::Shape::ellipse: return new GrArc(picture, position, width, height);
        case SimpleKind::Shape::nothing: return new GrDummyNode(picture, position, width, height);
        case SimpleKind::Shape::bar: return new GrHorLine(picture, position, width, height);
        case SimpleKind::Shape::stickFigure: return new GrStickFigure(picture, position, width, height);
        // Shape::note ends here, and so would a new enumerator that is given no case of its own.
        default: return new GrBentRectangle(picture, position, width, height);
    }
}

// Each call makes a new symbol, so the two ends of a line do not share one.
template <class Triangle> Triangle *endTriangle(CompCollection &collection, float size, int fill)
{
    auto *made = new Triangle(&collection, size, size);
    made->setPen(collection.pen(1));
    made->setBrush(collection.brush(fill));
    return made;
}

String startTypeOf(const Connector &connector)
{
    // The start component's state must be there before its type is read; if it can't be had, the
    // type is left empty.
    const GraphComponent from = connector->from();
    return ensureStoredState(from.proxy()) ? from->type() : String();
}

}  // namespace

// The first row with the type wins, so a duplicate further down the table would have no effect.
// The pointer goes into the table itself and stays usable as long as the table does.
const SimpleKind::NodeRow *SimpleKind::nodeRow(const String &type) const
{
    for (const NodeRow &row : nodes_)
        if (type == row.type) return &row;
    return nullptr;
}

const SimpleKind::LineRow *SimpleKind::lineRow(const String &type) const
{
    for (const LineRow &row : lines_)
        if (type == row.type) return &row;
    return nullptr;
}

GrNode *SimpleKind::nodeDrawing(CompCollection &collection, const String &type, const NodeConoFact *fact,
                                const FPoint &position) const
{
    // A missing fact is treated like a missing row, since the default size below comes from the
    // fact. A drawing that is not null therefore tells the callers that nodeRow finds the type
    // too.
    const NodeRow *row = fact ? nodeRow(type) : nullptr;
    if (!row) {
        raiseError(componentmessages::unknownNodeType, type, code_);
        return nullptr;
    }
    GrNode *drawing = shapeOf(collection, row->shape, position, float(fact->defaultWidth), float(fact->defaultHeight));
    // The subject's frames carry the pen themselves.
    if (row->pen && row->shape != Shape::subject) drawing->setPen(collection.pen(row->pen));
    if (row->fill) drawing->setBrush(collection.brush(row->fill));
    return drawing;
}

GrLabeledLine *SimpleKind::lineDrawing(CompCollection &collection, const String &type, const String &startType) const
{
    const CompFact *fact = CompKnowledgeDB::findCompFact(type);
    // The fact is required even for lines that never read it, so makeConnector can look it up
    // again for any line returned from here.
    const LineRow *row = fact ? lineRow(type) : nullptr;
    if (!row) {
        raiseError(componentmessages::unknownConnectorType, type, code_);
        return nullptr;
    }
    auto *line = new GrLabeledLine(&collection);
    line->setPen(collection.pen(row->pen));
    // Only a positive size is a fixed one: 0 means no triangle, and pairedSize, being -1, is left
    // to the test further down.
    if (row->endTriangle > 0) {
        line->setEndSymbol(endTriangle<GrTriangle>(collection, row->endTriangle, row->endFill));
        if (row->startTriangle)
            line->setStartSymbol(endTriangle<GrTriangle>(collection, row->endTriangle, row->endFill));
    }
    // A rake line with this size gets its triangle only when it starts at some other type than the
    // paired one. If the paired type's default width is 40, the triangle is 40 by 40; without a
    // node fact for that type its size is 0.
    if (row->endTriangle == pairedSize && startType != fact->pairedType) {
        const NodeConoFact *paired = CompKnowledgeDB::findNodeFact(fact->pairedType);
        const float size = paired ? float(paired->defaultWidth) : 0;
        line->setEndSymbol(endTriangle<GrUsdTriangle>(collection, size, row->endFill));
    }
    // This text belongs to the line and is separate from the labels made by newLabel and
    // loadLabel.
    if (row->ownText) {
        auto *text = new GrText(&collection, FPoint(0, 0), collection.textStyle(1), collection.textStyle(1));
        // Beside the middle of the line rather than across it.
        text->setAlignment(AlignStart, AlignCentre);
        line->setLabel(text);  // owned by the connector
    }
    return line;
}

// A null stored node selects the constructor for a new component, and copy is then not used.
EditorNode *SimpleKind::makeNode(CompCollection &collection, const NodeRow &row, const NodeConoFact *fact,
                                 GrNode *drawing, const Node *stored, int copy) const
{
    EditorNode *node;  // owned by the image's components
    if (row.nodeClass == NodeClass::note)
        node = stored ? new NoteSymbol(&collection, *stored, copy, fact, drawing)
                      : new NoteSymbol(&collection, fact, drawing);
    else if (row.nodeClass == NodeClass::rake)
        node =
            stored ? new RakeNode(&collection, *stored, copy, fact, drawing) : new RakeNode(&collection, fact, drawing);
    else
        node = stored ? new EditorNode(&collection, *stored, copy, fact, drawing)
                      : new EditorNode(&collection, fact, drawing);
    // Only the vertical mode is replaced; the horizontal one is read back from the node and passed
    // on as it was.
    if (row.labelsVertically) node->setLabelAlign(node->labelHAlign(), row.labelsVertically);
    return node;
}

EditorNode *SimpleKind::newNode(CompCollection &collection, const String &type, const FPoint &point) const
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = nodeDrawing(collection, type, fact, point);
    if (!drawing) return nullptr;
    // The row can be dereferenced without a test, because nodeDrawing returns null for a type that
    // has none.
    EditorNode *node = makeNode(collection, *nodeRow(type), fact, drawing, nullptr, 0);
    // The labels have to exist before a note is resized to them.
    node->addMissingLabels();
    if (auto *note = rttiCast<NoteSymbol>(node)) note->resizeToLabels(1);
    return node;
}

EditorNode *SimpleKind::loadNode(CompCollection &collection, const Node &node, int copy) const
{
    // The type and position below are read from the stored state, so nothing is built when it
    // can't be had.
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    // The drawing starts at the stored position but in the fact's default size. Unlike newNode,
    // this adds no missing labels.
    GrNode *drawing = nodeDrawing(collection, type, fact, FPoint(node->x(), node->y()));
    return drawing ? makeNode(collection, *nodeRow(type), fact, drawing, &node, copy) : nullptr;
}

// With a stored connector, start, from and to are not used; without one, copy is not. The row's
// class decides between rake, generalization and plain connectors, and every branch takes the same
// line.
EditorConnector *SimpleKind::makeConnector(CompCollection &collection, const LineRow &row, GrLabeledLine *line,
                                           const Connector *stored, int copy, const FPoint &start,
                                           EditorComponent *from, EditorComponent *to) const
{
    const CompFact *fact = CompKnowledgeDB::findCompFact(row.type);
    CompCollection *image = &collection;  // owns the connector among its components
    if (row.connectorClass == ConnectorClass::rake)
        return stored ? new RakeConnector(image, *stored, copy, fact, line)
                      : new RakeConnector(image, fact, line, start, from, to);
    if (row.connectorClass == ConnectorClass::generalization)
        return stored ? new GeneralizationConnector(image, *stored, copy, fact, line)
                      : new GeneralizationConnector(image, fact, line, start, from, to);
    return stored ? new EditorConnector(image, *stored, copy, fact, line)
                  : new EditorConnector(image, fact, line, start, from, to);
}

EditorConnector *SimpleKind::newConnector(CompCollection &collection, const String &type, const FPoint &start,
                                          EditorComponent *from, EditorComponent *to) const
{
    // A connector may start at no component; its start type is then empty, and from is passed on
    // as null.
    GrLabeledLine *line = lineDrawing(collection, type, from ? from->type() : String());
    return line ? makeConnector(collection, *lineRow(type), line, nullptr, 0, start, from, to) : nullptr;
}

EditorConnector *SimpleKind::loadConnector(CompCollection &collection, const Connector &connector, int copy) const
{
    if (!ensureStoredState(connector.proxy())) return nullptr;
    const String type = connector->type();
    // The start type comes from the stored connector's own start component, because the paired
    // triangle depends on it when loading as well.
    GrLabeledLine *line = lineDrawing(collection, type, startTypeOf(connector));
    // The empty point and the two nulls only fill the parameters that makeConnector ignores for a
    // stored connector.
    return line ? makeConnector(collection, *lineRow(type), line, &connector, copy, FPoint(), nullptr, nullptr)
                : nullptr;
}

int SimpleKind::styleOf(const String &ownerType, const String &labelType) const
{
    // Note texts are tested first, so they keep style 5 even if their owner is among the bold
    // ones.
    if (labelType == "note_text") return 5;
    for (const ComponentTypeWord &owner : boldOwners_)
        if (ownerType == owner) return 3;
    // The results are 1, 3 or 5, which leaves 2, 4 and 6 for the editing styles. A new style has
    // to keep its following number free in the same way.
    return 1;
}

FILabel *SimpleKind::newLabel(CompCollection &collection, FIComponent *component, const LabelFact *fact) const
{
    // The style depends on the owner's type as well as the label's: a label of a data_store in a
    // DFD gets 3 for display and 4 for editing.
    const int style = styleOf(CompCollection::labelOwnerType(component), fact->type);
    const FontColor *display = collection.textStyle(style), *editing = collection.textStyle(style + 1);
    // Owned by its component.
    if (fact->type == "note_text") return new EditorLabel(component, fact, &collection, FPoint(), display, editing);
    return new SyntaxLabel(component, fact, &collection, FPoint(), display, editing);
}

FILabel *SimpleKind::loadLabel(CompCollection &collection, const CompLabel &label, int copy) const
{
    if (!ensureStoredState(label.proxy())) return nullptr;
    // The label's component is loaded before it.
    const String labelType = label->type();
    // The owner is looked up in the collection by the stored reference, and its type picks the
    // style just as in newLabel, so a label looks the same after loading.
    const int style = styleOf(CompCollection::labelOwnerType(collection.findComponent(label->component())), labelType);
    const FontColor *display = collection.textStyle(style), *editing = collection.textStyle(style + 1);
    CompCollection *image = &collection;
    if (labelType == "note_text") return new EditorLabel(image, label, copy, image, FPoint(), display, editing);
    return new SyntaxLabel(image, label, copy, image, FPoint(), display, editing);
}

}  // namespace pim
