/*
 * Builds the drawings, components and labels of a state diagram from four tables, one each for
 * nodes, connected nodes, connectors and labels. For a component, the type is looked up in its
 * table and in the knowledge database, the drawing is made, and the row's function pointer then
 * calls the constructor of the class with that drawing. New and stored components share the tables
 * and the drawing step; a stored record must first have its state fetched. A component type that
 * is not known raises a message and gives null before anything is built. A label is never refused
 * for its type: its row is chosen by owner type and label type, and the last row takes whatever is
 * left.
 */
#include "diagram/components/state/stdcompcollection.h"

#include "diagram/components/state/complextransnode.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/labels/diagquallabel.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hdintevlabel.h"
#include "diagram/components/state/historystate.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/statesymbol.h"
#include "diagram/components/labels/sxevmsglabel.h"
#include "diagram/components/state/transitconnector.h"
#include "diagram/image/graph/fisegment.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grroundedrectangle.h"
#include "graphics/objects/shapes/grtextcircle.h"
#include "graphics/objects/shapes/grverline.h"
#include "repository/interfaces.h"

#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

namespace pim {

namespace {

// Follows the refused type in the messages that refuseType raises.
const char *const kindCode = "STD";

// ---- Drawings ----

// Pen and brush numbers of the collection's resources.
constexpr int solidPen = 1;
constexpr int messagePen = 2;  // event messages and note connectors
constexpr int fillBrush = 1;
// Each style number is the first of a pair: the label functions use it for display and the next
// number for editing. So 1, 3 and 5 stand for the pairs 1/2, 3/4 and 5/6, and a further style
// needs two free numbers.
constexpr int plainStyle = 1;
constexpr int boldStyle = 3;
constexpr int annotationStyle = 5;

// The end symbol of every line but a note connector's.
constexpr float arrowSize = 10;

// The size is the knowledge fact's default, for a stored node too, whose prepare applies the
// stored geometry later. A pen is set but no brush; filled adds that.
template <class Shape> GrNode *outlined(STDCompCollection &collection, const FPoint &point, const NodeConoFact &fact)
{
    auto *shape = new Shape(&collection, point, float(fact.defaultWidth), float(fact.defaultHeight));
    shape->setPen(collection.pen(solidPen));
    return shape;
}

template <class Shape> GrNode *filled(STDCompCollection &collection, const FPoint &point, const NodeConoFact &fact)
{
    GrNode *shape = outlined<Shape>(collection, point, fact);
    shape->setBrush(collection.brush(fillBrush));
    return shape;
}

// Takes thickPen() instead of a numbered pen, so it cannot be built on outlined, which sets the
// solid one.
template <class Bar> GrNode *thick(STDCompCollection &collection, const FPoint &point, const NodeConoFact &fact)
{
    auto *bar = new Bar(&collection, point, float(fact.defaultWidth), float(fact.defaultHeight));
    bar->setPen(collection.thickPen());
    return bar;
}

// A filled circle inside a ring, inset by a quarter of the default width.
GrNode *bullsEye(STDCompCollection &collection, const FPoint &point, const NodeConoFact &fact)
{
    // Integer division: a default width of 22 gives an inset of 5 and an inner circle 22 - 10 = 12
    // wide. The inset taken from the width is used for the height as well, so the default height
    // has to be more than twice the inset.
    const int inset = fact.defaultWidth / 4;
    GrNode *outer = outlined<GrArc>(collection, point, fact);
    auto *inner = new GrArc(&collection, point + FPoint(inset, inset), float(fact.defaultWidth - 2 * inset),
                            float(fact.defaultHeight - 2 * inset));
    inner->setPen(collection.pen(solidPen));
    inner->setBrush(collection.brush(fillBrush));
    return new GrRectCentered(&collection, outer, inner, float(inset));
}

// Starts with size 0 and ignores the default size. The fact parameter is there to fit
// DrawingMaker, and makeConnectedNodeDrawing still demands that a fact exists for the type.
GrNode *invisible(STDCompCollection &collection, const FPoint &point, const NodeConoFact &)
{
    return new GrDummyNode(&collection, point, 0, 0);
}

// The circle is sized by the default width alone; the default height plays no part. The H belongs
// to the drawing and is no label.
GrNode *historyCircle(STDCompCollection &collection, const FPoint &point, const NodeConoFact &fact)
{
    return new GrTextCircle(&collection, "H", collection.textStyle(plainStyle), collection.pen(solidPen), point,
                            float(fact.defaultWidth));
}

using DrawingMaker = GrNode *(*)(STDCompCollection &, const FPoint &, const NodeConoFact &);

// ---- Component classes ----

// A node, its class built new and over a stored record, its label anchors, and whether a new one
// fits its box to its labels.
struct NodeClass {
    // A constructor has no address, so both members point at template functions that call one:
    // made serves newNode, stored serves loadNode.
    EditorNode *(*made)(STDCompCollection *, const CompFact *, GrNode *);
    EditorNode *(*stored)(STDCompCollection *, const Node &, int, const CompFact *, GrNode *);
};

struct NodeRow {
    ComponentTypeWord type;
    DrawingMaker drawing;
    NodeClass nodeClass;
    // Both defaults equal centred, which is declared further down; rows that name no anchors rely
    // on that.
    int labelHAlign = 2;
    int labelVAlign = 2;
    // Read by newNode only, as a loaded node keeps its stored size. A row may set it only for a
    // class that rttiCast can turn into an AutoResizeNode, because the result is used at once.
    bool fitsLabels = false;
};

// Gives constructors of different classes one signature, so that a table row can hold them. The
// point is not passed on: the position reaches the component through its drawing.
template <class Component> EditorNode *newNodeOf(STDCompCollection *collection, const CompFact *fact, GrNode *drawing)
{
    return new Component(collection, fact, drawing);
}

template <class Component> EditorNode *storedNodeOf(STDCompCollection *collection, const Node &node, int copy,
                                                    const CompFact *fact, GrNode *drawing)
{
    return new Component(collection, node, copy, fact, drawing);
}

// Naming a class here instantiates both functions, so a class that lacks either constructor form
// fails to compile instead of failing when a diagram is loaded.
template <class Component> constexpr NodeClass nodeClass{&newNodeOf<Component>, &storedNodeOf<Component>};

// Label anchors: 0 outside before the node, 2 centred, 4 outside after it.
constexpr int outsideBefore = 0;
constexpr int centred = 2;
constexpr int outsideAfter = 4;

// A type needs a row here and a node fact in the knowledge database, or makeNodeDrawing refuses
// it. The two bars put their labels past an end: the horizontal one has outsideAfter as its
// horizontal anchor, the vertical one as its vertical anchor.
const NodeRow nodeRows[] = {
    {"state", outlined<GrRoundedRectangle>, nodeClass<StateSymbol>, centred, centred, true},
    {"name_state", outlined<GrRoundedRectangle>, nodeClass<StateNode>, centred, centred, true},
    {"super_state", outlined<GrRoundedRectangle>, nodeClass<EncloseNode>},
    {"start_state", filled<GrArc>, nodeClass<EditorNode>, outsideBefore, centred},
    {"final_state", bullsEye, nodeClass<EditorNode>, outsideAfter, centred},
    {"std_class", outlined<GrRectangle>, nodeClass<EditorNode>},
    {"hor_compl_trans", thick<GrHorLine>, nodeClass<ComplexTransNode>, outsideAfter, centred},
    {"ver_compl_trans", thick<GrVerLine>, nodeClass<ComplexTransNode>, centred, outsideAfter},
    {"note", outlined<GrBentRectangle>, nodeClass<NoteSymbol>, centred, centred, true},
};

// A connected node; one that sits inside its host is placed within it.
struct ConnectedNodeClass {
    // Unlike a node, a new connected node is given its owner at construction; a stored one gets
    // only its record.
    EditorCoNode *(*made)(STDCompCollection *, const CompFact *, GrNode *, EditorComponent *);
    EditorCoNode *(*stored)(STDCompCollection *, const ConnectedNode &, int, const CompFact *, GrNode *);
};

struct ConnectedNodeRow {
    ComponentTypeWord type;
    DrawingMaker drawing;
    ConnectedNodeClass nodeClass;
    // Read for new connected nodes only. It is false for history_state, whose letter is part of
    // the drawing.
    bool addsLabels;
    bool placedInHost;
};

template <class Component> EditorCoNode *newConnectedNodeOf(STDCompCollection *collection, const CompFact *fact,
                                                            GrNode *drawing, EditorComponent *owner)
{
    return new Component(collection, fact, drawing, owner);
}

template <class Component> EditorCoNode *storedConnectedNodeOf(STDCompCollection *collection, const ConnectedNode &node,
                                                               int copy, const CompFact *fact, GrNode *drawing)
{
    return new Component(collection, node, copy, fact, drawing);
}

template <class Component>
constexpr ConnectedNodeClass connectedNodeClass{&newConnectedNodeOf<Component>, &storedConnectedNodeOf<Component>};

// The last two rows differ in nothing but the type word. StateSymbol asks for its hidden nodes by
// these same words, so a word changed here must change there too.
const ConnectedNodeRow connectedNodeRows[] = {
    {"history_state", historyCircle, connectedNodeClass<HistoryState>, false, true},
    {"state_region", invisible, connectedNodeClass<StateRegion>, true, false},
    {"state_action", invisible, connectedNodeClass<ReuseNono>, true, false},
    {"activity", invisible, connectedNodeClass<ReuseNono>, true, false},
};

struct ConnectorClass {
    // A new connector is given its start point and both end components; a stored one is built from
    // the record alone.
    EditorConnector *(*made)(STDCompCollection *, const CompFact *, GrLabeledLine *, const FPoint &, EditorComponent *,
                             EditorComponent *);
    EditorConnector *(*stored)(STDCompCollection *, const Connector &, int, const CompFact *, GrLabeledLine *);
};

template <class Component> EditorConnector *newConnectorOf(STDCompCollection *collection, const CompFact *fact,
                                                           GrLabeledLine *line, const FPoint &start,
                                                           EditorComponent *from, EditorComponent *to)
{
    return new Component(collection, fact, line, start, from, to);
}

template <class Component> EditorConnector *storedConnectorOf(STDCompCollection *collection, const Connector &connector,
                                                              int copy, const CompFact *fact, GrLabeledLine *line)
{
    return new Component(collection, connector, copy, fact, line);
}

template <class Component>
constexpr ConnectorClass connectorClass{&newConnectorOf<Component>, &storedConnectorOf<Component>};

// A connector: its class, its line's pen and whether the line ends in an arrow.
struct ConnectorRow {
    ComponentTypeWord type;
    ConnectorClass connectorClass;
    // Pen number of the line itself; the arrow is drawn with solidPen whatever stands here.
    int pen;
    bool arrow;
};

const ConnectorRow connectorRows[] = {
    {"transition", connectorClass<TransitConnector>, solidPen, true},
    {"event_msg", connectorClass<EditorConnector>, messagePen, true},
    {"note_conn", connectorClass<EditorConnector>, messagePen, false},
};

// Returns a pointer into the table, or null for an unknown type. Callers have to write the Row
// argument out, because the compiler cannot deduce it from a plain array passed as a span.
template <class Row> const Row *rowOf(std::span<const Row> rows, const String &type)
{
    for (const Row &row : rows)
        if (type == row.type) return &row;
    return nullptr;
}

// ---- Label classes ----

// What the label constructors are given beyond owner and fact: the collection as picture, the
// text-style pair and the multiLine flag of the parsing labels.
struct LabelMaking {
    STDCompCollection *collection;
    // The first number of a style pair; the editing style is this number plus one.
    int styles;
    // Comes from newMultiLine or storedMultiLine of the row, depending on whether newLabel or
    // loadLabel asks.
    int multiLine;
};

// The one constructor form of each label family: drawn or hidden, with multiLine or without.
template <class Label> FILabel *newLabelOf(const LabelMaking &making, FIComponent *owner, const LabelFact *fact)
{
    STDCompCollection *collection = making.collection;
    // Both styles are fetched before the constructor form is chosen, for hidden labels too, so
    // each row needs a usable style number even where its class ignores it.
    const FontColor *display = collection->textStyle(making.styles);
    const FontColor *editing = collection->textStyle(making.styles + 1);
    // Tested from the most arguments to the fewest. A class whose multiLine parameter has a
    // default value accepts the shorter form as well, and testing that one first would silently
    // drop the row's flag. The choice is made at compile time, so the branches not taken need not
    // compile for the class.
    if constexpr (std::is_constructible_v<Label, FIComponent *, const LabelFact *, GrPicture *, const FPoint &,
                                          const FontColor *, const FontColor *, int>)
        return new Label(owner, fact, collection, FPoint(0, 0), display, editing, making.multiLine);
    else if constexpr (std::is_constructible_v<Label, FIComponent *, const LabelFact *, GrPicture *, const FPoint &,
                                               const FontColor *, const FontColor *>)
        return new Label(owner, fact, collection, FPoint(0, 0), display, editing);
    else if constexpr (std::is_constructible_v<Label, FIComponent *, const LabelFact *, int>)
        return new Label(owner, fact, making.multiLine);
    else
        return new Label(owner, fact);
}

// Chooses the constructor form as newLabelOf does, but takes the record where that takes owner and
// fact. In the drawn forms the collection is passed twice: first as the file info the label
// belongs to, then as the picture it is drawn in.
template <class Label> FILabel *storedLabelOf(const LabelMaking &making, const CompLabel &label, int copy)
{
    STDCompCollection *collection = making.collection;
    const FontColor *display = collection->textStyle(making.styles);
    const FontColor *editing = collection->textStyle(making.styles + 1);
    // Longest form first here too, for the same reason. In the hidden form with two integers, the
    // first is copy and the second multiLine.
    if constexpr (std::is_constructible_v<Label, FIFileInfo *, const CompLabel &, int, GrPicture *, const FPoint &,
                                          const FontColor *, const FontColor *, int>)
        return new Label(collection, label, copy, collection, FPoint(0, 0), display, editing, making.multiLine);
    else if constexpr (std::is_constructible_v<Label, FIFileInfo *, const CompLabel &, int, GrPicture *, const FPoint &,
                                               const FontColor *, const FontColor *>)
        return new Label(collection, label, copy, collection, FPoint(0, 0), display, editing);
    else if constexpr (std::is_constructible_v<Label, FIFileInfo *, const CompLabel &, int, int>)
        return new Label(collection, label, copy, making.multiLine);
    else
        return new Label(collection, label, copy);
}

struct LabelClass {
    FILabel *(*made)(const LabelMaking &, FIComponent *, const LabelFact *);
    FILabel *(*stored)(const LabelMaking &, const CompLabel &, int);
};

template <class Label> constexpr LabelClass labelClass{&newLabelOf<Label>, &storedLabelOf<Label>};

// Rows for any owner have no owners, rows for any label type none.
constexpr std::span<const ComponentTypeWord> anyOwner;
constexpr ComponentTypeWord stateOwners[] = {"state", "super_state", "state_region", "name_state"};
constexpr ComponentTypeWord startOwners[] = {"start_state"};
constexpr ComponentTypeWord classOwners[] = {"std_class"};
constexpr ComponentTypeWord finalOwners[] = {"final_state"};
// The two bars are nodes, yet their labels get the classes of a transition's labels, including the
// text that starts blank.
constexpr ComponentTypeWord transitionOwners[] = {"transition", "ver_compl_trans", "hor_compl_trans"};
constexpr ComponentTypeWord messageOwners[] = {"event_msg"};
constexpr ComponentTypeWord actionOwners[] = {"state_action"};

// The owners (none: any) and the label type (none: any) that a row matches, the
// class, its text styles (hidden labels have none) and multiLine as built new and as loaded;
// a new text label of a transition starts as one blank. The first row that matches wins.
struct LabelRow {
    // Only refers to an array, so the owner lists must live as long as the table; those above are
    // constants of the namespace.
    std::span<const ComponentTypeWord> owners;
    std::optional<LabelTypeWord> labelType;
    LabelClass labelClass;
    int styles = plainStyle;
    int newMultiLine = 1;
    int storedMultiLine = 1;
    bool startsBlank = false;
};

constexpr std::nullopt_t anyLabel = std::nullopt;

// Order decides: for the same owners, rows with a label type stand before the row for any label,
// which would otherwise hide them. For example, "name" on a "super_state" fails the first row by
// label type and takes the second, a DiagQualLabel in styles 3 and 4; "editor_only" on a "state"
// goes on to the third, the ExtVerifiedLabel that StateSymbol::addLabel looks for. The last row
// must keep matching everything.
const LabelRow labelRows[] = {
    {anyOwner, LabelTypeWord("note_text"), labelClass<EditorLabel>, annotationStyle},
    {stateOwners, LabelTypeWord("name"), labelClass<DiagQualLabel>, boldStyle},
    {stateOwners, anyLabel, labelClass<ExtVerifiedLabel>, plainStyle},
    {startOwners, anyLabel, labelClass<DiagQualLabel>, boldStyle},
    {classOwners, anyLabel, labelClass<SyntaxLabel>, boldStyle},
    {finalOwners, anyLabel, labelClass<SxEvActLabel>, boldStyle, 1, 1},
    {transitionOwners, LabelTypeWord("editor_only"), labelClass<ExtVerifiedLabel>, plainStyle, 1, 1, true},
    {transitionOwners, LabelTypeWord("condition"), labelClass<HiddenLabel>},
    {transitionOwners, anyLabel, labelClass<HdEvActLabel>, plainStyle, 1, 1},
    {messageOwners, anyLabel, labelClass<SxEvMsgLabel>, plainStyle, 1, 1},
    {actionOwners, LabelTypeWord("event"), labelClass<HdIntEvLabel>, plainStyle, 1, 0},
    {actionOwners, LabelTypeWord("condition"), labelClass<HiddenLabel>},
    {actionOwners, anyLabel, labelClass<HdEvActLabel>, plainStyle, 0, 0},
    {anyOwner, anyLabel, labelClass<HiddenLabel>},
};

// A row without owners matches even an empty owner type, so a label whose owner is unknown can
// still reach the "note_text" row or the last one.
bool matches(const LabelRow &row, const String &ownerType, const String &labelType)
{
    if (row.labelType && !(labelType == *row.labelType)) return false;
    return row.owners.empty() || isOneOf(ownerType, row.owners);
}

const LabelRow &labelRowOf(const String &ownerType, const String &labelType)
{
    for (const LabelRow &row : labelRows)
        if (matches(row, ownerType, labelType)) return row;
    // The last table row matches every pair, so the loop has already returned by then; this gives
    // the function a result on every path and names the same row as the fallback.
    return labelRows[std::size(labelRows) - 1];
}

// The type that decides a label's class: its owner's, or for a label on a segment the
// segment's connector's; empty without either.
String ownerTypeOf(FIComponent *owner)
{
    // An empty type is in none of the owner lists, which leaves only the rows for any owner.
    if (!owner) return String();
    // Must come before the plain type query, since a segment is a component itself and would
    // answer with its own type. A label on a segment of a transition is thus classed as a label of
    // "transition".
    if (auto *segment = rttiCast<FISegment>(owner))
        return segment->connector() ? segment->connector()->type() : String();
    return owner->type();
}

// ---- Stored records ----

// Whether the record's state is at hand: one without state is fetched once, and one that cannot
// be fetched builds nothing (the broker has raised its message).
template <class Handle> bool isFetched(const Handle &record)
{
    // Tested first because the proxy is used right after it. A null record gives false with no
    // message raised here.
    if (record.isNull()) return false;
    ORB_proxy *proxy = record.proxy();
    proxy->refreshState();
    // ensureLoaded runs only if the state is still not loaded after refreshState. Its outcome is
    // read from storedState again below, so a failed fetch shows up as false and the loaders
    // return null.
    if (proxy->storedState() != ORB_proxy::loaded) proxy->ensureLoaded();
    return proxy->storedState() == ORB_proxy::loaded;
}

// Where a stored component's drawing starts; the component's prepare applies the stored
// geometry, replacing what is not finite.
FPoint storedPoint(float x, float y)
{
    // One bad coordinate discards both: with x not a number and y = 40 the point is (0, 0), not
    // (0, 40).
    return std::isfinite(x) && std::isfinite(y) ? FPoint(x, y) : FPoint(0, 0);
}

// Only raises the message; the caller has to return null itself. The type goes in before the kind
// code, and the message text depends on that order.
void refuseType(int message, const String &type)
{
    ExceptionHandler::current()->raise(ERROR, message) << type << kindCode;
}

}  // namespace

STDCompCollection::STDCompCollection(const DisplayResources &resources, const Pen *thickPen)
    : CompCollection(resources), thickPen_(thickPen)
{}

// Needs both the row, for the shape, and the fact, for the default size. A drawing that is not
// null therefore proves that the row exists, and newNode and loadNode rely on this when they look
// the row up again without a check.
GrNode *STDCompCollection::makeNodeDrawing(const String &type, const FPoint &point)
{
    const NodeRow *row = rowOf<NodeRow>(nodeRows, type);
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    if (!row || !fact) {
        refuseType(componentmessages::unknownNodeType, type);
        return nullptr;
    }
    return row->drawing(*this, point, *fact);
}

// A line has no default size, so the general fact is asked for instead of a node fact, and only to
// see that it exists; the callers fetch it again for the constructor. As with nodes, a result that
// is not null proves the row exists.
GrLabeledLine *STDCompCollection::makeLineDrawing(const String &type)
{
    const ConnectorRow *row = rowOf<ConnectorRow>(connectorRows, type);
    if (!row || !CompKnowledgeDB::findCompFact(type)) {
        refuseType(componentmessages::unknownConnectorType, type);
        return nullptr;
    }
    auto *line = new GrLabeledLine(this);
    line->setPen(pen(row->pen));
    // Without this step the line keeps no end symbol, as for "note_conn". The arrow is always
    // filled and has the solid pen, so an "event_msg" line in the message pen still ends in a
    // solid arrow.
    if (row->arrow) {
        auto *arrow = new GrFullStickArrow(this, arrowSize, arrowSize);
        arrow->setPen(pen(solidPen));
        arrow->setBrush(brush(fillBrush));
        line->setEndSymbol(arrow);
    }
    return line;
}

// The same contract as makeNodeDrawing, over the connected node table and with its own message:
// null means refused, anything else means the row is there.
GrNode *STDCompCollection::makeConnectedNodeDrawing(const String &type, const FPoint &point)
{
    const ConnectedNodeRow *row = rowOf<ConnectedNodeRow>(connectedNodeRows, type);
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    if (!row || !fact) {
        refuseType(componentmessages::unknownConnectedNodeType, type);
        return nullptr;
    }
    return row->drawing(*this, point, *fact);
}

EditorComponent *STDCompCollection::newNode(const String &type, const FPoint &point)
{
    GrNode *drawing = makeNodeDrawing(type, point);
    if (!drawing) return nullptr;
    const NodeRow *row = rowOf<NodeRow>(nodeRows, type);
    EditorNode *node = row->nodeClass.made(this, CompKnowledgeDB::findCompFact(type), drawing);
    // The order matters from here on: the anchors are set before labels are added, and the box is
    // fitted last because it is fitted to those labels.
    node->setLabelAlign(row->labelHAlign, row->labelVAlign);
    node->addMissingLabels();
    // The cast is not checked, so it depends on fitsLabels being set only for classes that resize
    // to their labels.
    if (row->fitsLabels) rttiCast<AutoResizeNode>(node)->resizeToLabels(1);
    return node;
}

// Adds no labels and fits no box, unlike newNode: stored labels arrive through loadLabel, and the
// stored geometry is applied by the node's prepare.
FINode *STDCompCollection::loadNode(const Node &node, int copy)
{
    if (!isFetched(node)) return nullptr;
    // Read only after isFetched has succeeded, because the type and the coordinates are part of
    // the record's state.
    const String type = node->type();
    GrNode *drawing = makeNodeDrawing(type, storedPoint(node->x(), node->y()));
    if (!drawing) return nullptr;
    const NodeRow *row = rowOf<NodeRow>(nodeRows, type);
    EditorNode *made = row->nodeClass.stored(this, node, copy, CompKnowledgeDB::findCompFact(type), drawing);
    made->setLabelAlign(row->labelHAlign, row->labelVAlign);
    return made;
}

EditorConnector *STDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    GrLabeledLine *line = makeLineDrawing(type);
    if (!line) return nullptr;
    EditorConnector *connector =
        rowOf<ConnectorRow>(connectorRows, type)
            ->connectorClass.made(this, CompKnowledgeDB::findCompFact(type), line, start, from, to);
    // Done for new connectors only; the labels of a stored one are records of their own and come
    // through loadLabel.
    connector->addMissingLabels();
    return connector;
}

FIConnector *STDCompCollection::loadConnector(const Connector &connector, int copy)
{
    if (!isFetched(connector)) return nullptr;
    const String type = connector->type();
    GrLabeledLine *line = makeLineDrawing(type);
    if (!line) return nullptr;
    return rowOf<ConnectorRow>(connectorRows, type)
        ->connectorClass.stored(this, connector, copy, CompKnowledgeDB::findCompFact(type), line);
}

EditorComponent *STDCompCollection::newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner)
{
    GrNode *drawing = makeConnectedNodeDrawing(type, point);
    if (!drawing) return nullptr;
    const ConnectedNodeRow *row = rowOf<ConnectedNodeRow>(connectedNodeRows, type);
    EditorCoNode *node = row->nodeClass.made(this, CompKnowledgeDB::findCompFact(type), drawing, owner);
    // Goes through the component's own moveTo, which can take the host into account, whereas the
    // drawing was simply put at the point. A new region is not moved here: it stays at size 0
    // until its show inserts it.
    if (row->placedInHost) node->moveTo(point);
    if (row->addsLabels) node->addMissingLabels();
    return node;
}

// Neither moves the node into its host nor adds labels, whatever the row says, since both flags
// apply to new nodes only. The drawing starts at the stored point.
FIConnectedNode *STDCompCollection::loadConnectedNode(const ConnectedNode &node, int copy)
{
    if (!isFetched(node)) return nullptr;
    const String type = node->type();
    GrNode *drawing = makeConnectedNodeDrawing(type, storedPoint(node->x(), node->y()));
    if (!drawing) return nullptr;
    const ConnectedNodeRow *row = rowOf<ConnectedNodeRow>(connectedNodeRows, type);
    return row->nodeClass.stored(this, node, copy, CompKnowledgeDB::findCompFact(type), drawing);
}

FILabel *STDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    if (!isFetched(label)) return nullptr;
    // The class depends on the owner, so the owner should be findable in the collection before its
    // labels are loaded. If findComponent gives null, the owner type is empty and a state's "name"
    // label, for instance, ends in the last row as a HiddenLabel.
    const LabelRow &row = labelRowOf(ownerTypeOf(findComponent(label->component())), label->type());
    return row.labelClass.stored({this, row.styles, row.storedMultiLine}, label, copy);
}

// Here the owner is passed in directly, so no search is needed, and the row's newMultiLine is used
// where loadLabel uses storedMultiLine.
FILabel *STDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    const LabelRow &row = labelRowOf(ownerTypeOf(component), fact->type);
    FILabel *label = row.labelClass.made({this, row.styles, row.newMultiLine}, component, fact);
    // The cast is unchecked: startsBlank may be set only in rows whose class derives from
    // EditorLabel, as ExtVerifiedLabel does. Loaded labels skip this step, so their stored text is
    // not replaced by the blank.
    if (row.startsBlank) static_cast<EditorLabel *>(label)->setText(" ");
    return label;
}

}  // namespace pim
