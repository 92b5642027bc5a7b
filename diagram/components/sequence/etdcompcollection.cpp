/*
 * Builds the components of a sequence diagram, both those just drawn and those read back from
 * stored records. Each node or connector goes the same way: the type's fact is looked up, a
 * drawing is made from it, and the component is then constructed around that drawing, so a refused
 * type ends in null before a component exists. The load paths first make sure that the record's
 * state is present, and they add no missing labels. Node and label classes come from tables,
 * whereas drawings are chosen by comparing the fact's type, so a new node type has to be entered
 * in both places.
 */
#include "diagram/components/sequence/etdcompcollection.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/ednodenode.h"
#include "diagram/components/sequence/eventconnector.h"
#include "diagram/components/sequence/evtraceinitiator.h"
#include "diagram/components/sequence/evtraceobject.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/sequence/objecttermination.h"
#include "diagram/components/framework/storedstate.h"
#include "diagram/components/labels/sxevtrclabel.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "diagram/components/sequence/textnode.h"
#include "diagram/image/ficomponent.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/shapes/grcross.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/shapes/grverline.h"
#include "repository/content/complabel.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/node.h"

namespace pim {

namespace {

const char *const kindCode = "ETD";
using componentwords::objectType;
const ComponentTypeWord initiatorType = "etd_initiator";
const ComponentTypeWord timingConstraintType = "etd_timing_constr";
const ComponentTypeWord noteType = "note";
const ComponentTypeWord messageType = "etd_event";
const ComponentTypeWord noteLineType = "note_conn";
const ComponentTypeWord activationType = "in_scope_region";
using componentwords::terminationType;
const LabelTypeWord nameTypeLabel = "name_type";

// The stick figure of the program's table of symbol sizes.
constexpr float stickFigureWidth = 30;
constexpr float stickFigureHeight = 50;

// Where the drawing of a stored record starts: its stored position when that is sound; a
// damaged one is left to the preparation, which keeps the drawing's own.
FPoint storedOrigin(float x, float y)
{
    // A point that isFinite rejects is dropped whole: with x infinite and y 40 the drawing starts
    // at (0, 0), not at (0, 40).
    const FPoint stored(x, y);
    return isFinite(stored) ? stored : FPoint(0, 0);
}

// The position becomes the box's origin, not its centre. The size comes from the fact for stored
// records too, so no stored size enters here.
FRectangle defaultBox(const NodeConoFact *fact, const FPoint &position)
{
    return FRectangle(position, float(fact->defaultWidth), float(fact->defaultHeight));
}

template <class Shape> Shape *shapeAt(GrPicture *picture, const FRectangle &box, const Pen *pen)
{
    auto *shape = new Shape(picture, box.origin, box.width, box.height);
    shape->setPen(pen);
    return shape;
}

// A lifeline: the line, then in the "UML" look the head.
template <class Head> GrNode *lifeline(GrPicture *picture, const FRectangle &box, const Pen *linePen,
                                       const FRectangle &headBox, const Pen *headPen)
{
    auto *composite = new GrComposite(picture, box.origin, box.width, box.height);
    // The line has to be added first: EvTraceNode takes part 0 as the line and part 1 as the head.
    // In the plain look the composite has one part, headPart answers null, and the initiator's
    // layoutHead does nothing.
    composite->addPart(shapeAt<GrVerLine>(picture, box, linePen));
    if (isUmlLook()) composite->addPart(shapeAt<Head>(picture, headBox, headPen));
    return composite;
}

// The node classes by type, each with its two constructors.
struct NodeClassRow {
    ComponentTypeWord type;
    EditorNode *(*made)(FIFileInfo *, const CompFact *, GrNode *);
    EditorNode *(*loaded)(FIFileInfo *, const Node &, int, const CompFact *, GrNode *);
    bool lifeline;  // its label stands above its top
};

// A constructor has no address to put in a table, so each instance of this template and of
// loadedNode wraps the constructor of one class.
template <class Class> EditorNode *madeNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
{
    return new Class(image, fact, drawing);
}

template <class Class>
EditorNode *loadedNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
{
    return new Class(image, node, copy, fact, drawing);
}

// Every type that makeNodeDrawing can draw needs a row here, because newNode and loadNode use the
// row without a null test once they hold a drawing.
const NodeClassRow nodeClasses[] = {
    {"etd_object", madeNode<EvTraceObject>, loadedNode<EvTraceObject>, true},
    {"etd_initiator", madeNode<EvTraceInitiator>, loadedNode<EvTraceInitiator>, true},
    {"etd_timing_constr", madeNode<TextNode>, loadedNode<TextNode>, false},
    {"note", madeNode<NoteSymbol>, loadedNode<NoteSymbol>, false},
};

const NodeClassRow *nodeClassOf(const String &type)
{
    for (const NodeClassRow &row : nodeClasses)
        if (type == row.type) return &row;
    return nullptr;
}

// The label classes by label type; the first row that names the type wins, else the last.
enum class LabelClass { verified, plain, messageText, syntax };

struct LabelClassRow {
    // Null marks the closing row, which matches whatever type gets that far.
    const char *labelType;
    LabelClass labelClass;
    int display, editing;  // text style numbers
};

// The order matters: a row placed after the null one would not be reached. A type not named here,
// and the empty type of a label without a fact, end at the syntax label with styles 1 and 2.
constexpr LabelClassRow labelClasses[] = {
    {"name_type", LabelClass::verified, 3, 4}, {"timing_constraint", LabelClass::plain, 5, 6},
    {"note_text", LabelClass::plain, 5, 6},    {"event", LabelClass::messageText, 1, 2},
    {nullptr, LabelClass::syntax, 1, 2},
};

const LabelClassRow &labelClassOf(const String &labelType)
{
    for (const LabelClassRow &row : labelClasses)
        if (!row.labelType || labelType == row.labelType) return row;
    return labelClasses[std::size(labelClasses) - 1];
}

// The label of the row's class; the arguments are those of the label constructors before the
// two styles.
template <class... Arguments>
FILabel *makeLabel(LabelClass labelClass, const FontColor *display, const FontColor *editing, Arguments &&...arguments)
{
    // The pack stands for two argument lists, component and fact for a new label or image, record
    // and copy for a stored one, so each label class needs constructors for both.
    switch (labelClass) {
        case LabelClass::verified: return new ExtVerifiedLabel(arguments..., display, editing);
        case LabelClass::plain: return new EditorLabel(arguments..., display, editing);
        case LabelClass::messageText: return new SxEvTrcLabel(arguments..., display, editing, 1);
        case LabelClass::syntax: break;
    }
    return new SyntaxLabel(arguments..., display, editing);
}

// Only the vertical alignment changes; the horizontal one is read and passed back as it was.
void placeLabelsAbove(EditorNode *node)
{
    node->setLabelAlign(node->labelHAlign(), 0);
}

}  // namespace

// The kind of new messages starts empty, so a message drawn before setNewMessageType is called
// gets an empty "msg_type" and looks like a nested one.
ETDCompCollection::ETDCompCollection(const DisplayResources &resources, const FontColor *underlinedText,
                                     const FontColor *underlinedEditText, const Pen *initiatorPen,
                                     const Pen *terminationPen)
    : CompCollection(resources), underlinedText_(underlinedText), underlinedEditText_(underlinedEditText),
      initiatorPen_(initiatorPen), terminationPen_(terminationPen)
{}

// The message number also selects the family: unknownConnectedNodeType asks for a fact of kind
// CONO, any other number for one that is not. A connected-node type passed to newNode is therefore
// refused although the knowledge has it, with the same message as an unknown type.
const NodeConoFact *ETDCompCollection::nodeFactOf(const String &type, int message)
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    const bool connected = message == componentmessages::unknownConnectedNodeType;
    if (fact && (fact->kind == CONO) == connected) return fact;
    raiseError(message, type, kindCode);
    return nullptr;
}

GrNode *ETDCompCollection::makeNodeDrawing(const NodeConoFact *fact, const FPoint &position)
{
    const FRectangle box = defaultBox(fact, position);
    if (fact->type == initiatorType)
        return lifeline<GrStickFigure>(this, box, initiatorPen_,
                                       FRectangle(position, stickFigureWidth, stickFigureHeight), pen(1));
    if (fact->type == objectType) return lifeline<GrRectangle>(this, box, pen(2), FRectangle(position, 0, 0), pen(1));
    if (fact->type == timingConstraintType) return shapeAt<GrRectangle>(this, box, pen(1));
    if (fact->type == noteType) return shapeAt<GrBentRectangle>(this, box, pen(1));
    // The knowledge had this type, so nodeFactOf raised nothing; raising here gives one message on
    // either way to null.
    raiseError(componentmessages::unknownNodeType, fact->type, kindCode);
    return nullptr;
}

// There is no family check as in nodeFactOf: any fact found passes, and makeLineDrawing refuses
// the types it has no line for, with the same message.
const CompFact *ETDCompCollection::connectorFactOf(const String &type)
{
    const CompFact *fact = CompKnowledgeDB::findCompFact(type);
    if (!fact) raiseError(componentmessages::unknownConnectorType, type, kindCode);
    return fact;
}

GrLabeledLine *ETDCompCollection::makeLineDrawing(const CompFact *fact)
{
    // A message's line leaves here without pen or arrowhead, since both depend on "msg_type",
    // which EventConnector::setUpArrow reads later. A note line's pen depends on no property and
    // is set at once.
    if (fact->type == messageType) return new GrEtdEvent(this);
    if (fact->type == noteLineType) {
        auto *line = new GrLabeledLine(this);
        line->setPen(pen(2));
        return line;
    }
    raiseError(componentmessages::unknownConnectorType, fact->type, kindCode);
    return nullptr;
}

// The fact must not be null; both callers test it first. The result needs no test, because every
// type gets either the box or the cross.
GrNode *ETDCompCollection::makeConnectedNodeDrawing(const NodeConoFact *fact, const FPoint &position)
{
    const FRectangle box = defaultBox(fact, position);
    if (fact->type != activationType) return shapeAt<GrCross>(this, box, terminationPen_);
    auto *rectangle = shapeAt<GrRectangle>(this, box, pen(1));
    rectangle->setBrush(brush(2));
    return rectangle;
}

EditorComponent *ETDCompCollection::newNode(const String &type, const FPoint &point)
{
    const NodeConoFact *fact = nodeFactOf(type, componentmessages::unknownNodeType);
    // The row may be null here for a type without a class; it is not used until the drawing has
    // been tested.
    const NodeClassRow *row = nodeClassOf(type);
    GrNode *drawing = fact ? makeNodeDrawing(fact, point) : nullptr;
    if (!drawing) return nullptr;
    EditorNode *node = row->made(this, fact, drawing);
    // The alignment is set before addMissingLabels, so that the labels made there find it in
    // place.
    if (row->lifeline) placeLabelsAbove(node);
    node->addMissingLabels();
    // The note is fitted last, once its labels exist.
    if (auto *note = rttiCast<NoteSymbol>(node)) note->resizeToLabels(1);
    return node;
}

FINode *ETDCompCollection::loadNode(const Node &node, int copy)
{
    // This has to precede the first access through the record, because type and position are read
    // from its state.
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = nodeFactOf(type, componentmessages::unknownNodeType);
    GrNode *drawing = fact ? makeNodeDrawing(fact, storedOrigin(node->x(), node->y())) : nullptr;
    if (!drawing) return nullptr;
    const NodeClassRow *row = nodeClassOf(type);
    EditorNode *loaded = row->loaded(this, node, copy, fact, drawing);
    if (row->lifeline) placeLabelsAbove(loaded);
    return loaded;
}

EditorConnector *ETDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    const CompFact *fact = connectorFactOf(type);
    GrLabeledLine *line = fact ? makeLineDrawing(fact) : nullptr;
    if (!line) return nullptr;
    if (type != messageType) {
        auto *connector = new EditorConnector(this, fact, line, start, from, to);
        connector->addMissingLabels();
        return connector;
    }
    auto *message = new EventConnector(this, fact, line, start, from, to);
    // The property must be set before setUpArrow, which reads it and works once per message. With
    // the tool at "return" the message gets a full stick arrow and a line in pen 2; in the other
    // order it would be set up as nested, with a triangle and pen 1, and a second call would
    // change nothing.
    message->createProperty("msg_type", newMessageType_);
    message->addMissingLabels();
    message->setUpArrow();
    return message;
}

FIConnector *ETDCompCollection::loadConnector(const Connector &connector, int copy)
{
    if (!ensureStoredState(connector.proxy())) return nullptr;
    const String type = connector->type();
    const CompFact *fact = connectorFactOf(type);
    GrLabeledLine *line = fact ? makeLineDrawing(fact) : nullptr;
    if (!line) return nullptr;
    // The arrowhead is not set up here as in newConnector: EventConnector::prepare does it for a
    // stored message.
    if (type == messageType) return new EventConnector(this, connector, copy, fact, line);
    return new EditorConnector(this, connector, copy, fact, line);
}

EditorComponent *ETDCompCollection::newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner)
{
    const NodeConoFact *fact = nodeFactOf(type, componentmessages::unknownConnectedNodeType);
    if (!fact) return nullptr;
    GrNode *drawing = makeConnectedNodeDrawing(fact, point);
    // A termination is returned without addMissingLabels; the other connected nodes get theirs
    // below.
    if (type == terminationType) return new ObjectTermination(this, fact, drawing, owner);
    auto *box = new EdNodeNode(this, fact, drawing, owner);
    box->addMissingLabels();
    return box;
}

FIConnectedNode *ETDCompCollection::loadConnectedNode(const ConnectedNode &node, int copy)
{
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = nodeFactOf(type, componentmessages::unknownConnectedNodeType);
    if (!fact) return nullptr;
    GrNode *drawing = makeConnectedNodeDrawing(fact, storedOrigin(node->x(), node->y()));
    if (type == terminationType) return new ObjectTermination(this, node, copy, fact, drawing);
    return new EdNodeNode(this, node, copy, fact, drawing);
}

void ETDCompCollection::stylesOf(const String &labelType, const String &ownerType, const FontColor *&display,
                                 const FontColor *&editing)
{
    const LabelClassRow &row = labelClassOf(labelType);
    // All three conditions are needed: a "name_type" label on an initiator, or on an object in the
    // plain look, gets styles 3 and 4. Both styles switch together, so the text stays underlined
    // while it is edited.
    const bool underlined = labelType == nameTypeLabel && ownerType == objectType && isUmlLook();
    display = underlined ? underlinedText_ : textStyle(row.display);
    editing = underlined ? underlinedEditText_ : textStyle(row.editing);
}

FILabel *ETDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    // A null fact is accepted and leads to a syntax label; the component must not be null, as its
    // type is read below.
    const String labelType = fact ? fact->type : String();
    const FontColor *display = nullptr;
    const FontColor *editing = nullptr;
    stylesOf(labelType, component->type(), display, editing);
    return makeLabel(labelClassOf(labelType).labelClass, display, editing, component, fact, this, FPoint(0, 0));
}

FILabel *ETDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    const String labelType = label.isNull() ? String() : label->type();
    // If the owner is not found, its type counts as empty, and an object's name label gets styles
    // 3 and 4 in place of the underlined pair. The owner should therefore be in the collection
    // before its labels are loaded.
    const FIComponent *owner = label.isNull() ? nullptr : findComponent(label->component());
    const FontColor *display = nullptr;
    const FontColor *editing = nullptr;
    stylesOf(labelType, owner ? owner->type() : String(), display, editing);
    return makeLabel(labelClassOf(labelType).labelClass, display, editing, this, label, copy, this, FPoint(0, 0));
}

}  // namespace pim
