/*
 * Builds the drawings, components and labels of a collaboration diagram. Creating and loading
 * share the drawing step: the type name picks a shape or line, and the matching component class is
 * put around it. Loading first fetches the stored state and gives null when that or the drawing
 * fails. Creating goes on to add missing labels and, for links and messages, the starting
 * properties. Labels of both origins are chosen from one table, by label type and owner type.
 */
#include "diagram/components/collaboration/codcompcollection.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/nametypenode.h"
#include "diagram/components/collaboration/nlinkconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/collaboration/quallinkconnector.h"
#include "diagram/components/framework/storedstate.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/image/graph/fisegment.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/node.h"
#include "repository/content/segment.h"

namespace pim {

namespace {

// Names this kind of diagram in the errors raised for unknown types.
const char *const kindCode = "COD";

// The aggregate's diamond at a link's start.
constexpr float diamondWidth = 12;
constexpr float diamondLength = 20;
// Labels of an actor stand below its figure.
constexpr int belowTheFigure = 4;

// The owner types whose labels follow the Owner::link rows. "nary_link" is a node, the diamond,
// yet its labels are treated like those of a link.
constexpr ComponentTypeWord linkTypes[] = {"link",      "aggr_link",     "qualif_link", "qualif_aggr_link",
                                           "nary_link", "nary_link_conn"};
// These two lists pick both the line's class and the connector's class, so the two always fit each
// other. "nary_link_conn" is in neither and is tested by name.
constexpr ComponentTypeWord plainLinks[] = {"link", "aggr_link"};
constexpr ComponentTypeWord qualifiedLinks[] = {"qualif_link", "qualif_aggr_link"};
// Cuts across the two lists above: "qualif_aggr_link" gets its qualifier line from qualifiedLinks
// and its diamond from here.
constexpr ComponentTypeWord aggregations[] = {"aggr_link", "qualif_aggr_link"};

using componentwords::endStereotype;
using componentwords::messageDirection;
using componentwords::messageType;
using componentwords::startStereotype;

// The label classes, by label type and owner type; the first matching row wins.
enum class Owner { any, message, link };
// labelOfClass turns each value into a C++ class; a value without a case there becomes a
// SyntaxLabel.
enum class LabelClass { plain, verified, syntax, minimumWidth, stereotyped };
// Each value stands for a pair of fonts, one for display and one for editing, which makeLabel
// looks up.
enum class Styles { annotation, underlined, plain, bold };

struct LabelRow {
    const char *labelType;  // null: any
    Owner owner;
    LabelClass labelClass;
    Styles styles;
};

// Order matters, since a null label type matches everything. On a "link", "name" stops at its own
// row and "role_start" falls through to the stereotyped one; on a "cod_actor", "name" reaches the
// last row. A special row must stand above the general row of its owner, and the last row has no
// condition, so every search finds one.
constexpr LabelRow labelRows[] = {
    {"note_text", Owner::any, LabelClass::plain, Styles::annotation},
    {"name_type", Owner::any, LabelClass::verified, Styles::underlined},
    {nullptr, Owner::message, LabelClass::verified, Styles::plain},
    {"name", Owner::link, LabelClass::syntax, Styles::underlined},
    {"qualifier", Owner::link, LabelClass::minimumWidth, Styles::plain},
    {nullptr, Owner::link, LabelClass::stereotyped, Styles::plain},
    {nullptr, Owner::any, LabelClass::syntax, Styles::bold},
};

// An empty owner type, as storedOwnerType gives after a failed fetch, is neither a message nor a
// link and matches only the Owner::any rows.
bool ownerMatches(Owner owner, const String &ownerType)
{
    if (owner == Owner::message) return ownerType == "cod_message";
    if (owner == Owner::link) return isOneOf(ownerType, linkTypes);
    return true;
}

const LabelRow &labelRowFor(const String &labelType, const String &ownerType)
{
    for (const LabelRow &row : labelRows)
        if ((!row.labelType || labelType == row.labelType) && ownerMatches(row.owner, ownerType)) return row;
    return labelRows[std::size(labelRows) - 1];
}

// Builds a label of the class, new or stored, with the two styles.
template <class Label, class... Where>
FILabel *buildLabel(const FontColor *display, const FontColor *editing, Where &&...where)
{
    return new Label(std::forward<Where>(where)..., FPoint(0, 0), display, editing);  // owned by its component
}

// Turns the runtime class into a template argument. The pack carries the leading constructor
// arguments, which differ between a new label (component and fact) and a stored one (record and
// copy).
template <class... Where>
FILabel *labelOfClass(LabelClass labelClass, const FontColor *display, const FontColor *editing, Where &&...where)
{
    switch (labelClass) {
        case LabelClass::plain: return buildLabel<EditorLabel>(display, editing, where...);
        case LabelClass::verified: return buildLabel<ExtVerifiedLabel>(display, editing, where...);
        case LabelClass::minimumWidth: return buildLabel<SxMinWLabel>(display, editing, where...);
        case LabelClass::stereotyped: return buildLabel<StSxMWLabel>(display, editing, where...);
        default: return buildLabel<SyntaxLabel>(display, editing, where...);
    }
}

// The type of the stored component; for a segment its connector's type. Empty when a state
// cannot be fetched.
String storedOwnerType(const CompLabel &label)
{
    // Each state has to be fetched before its fields are read, hence the check at every step from
    // label to owner to connector.
    const Component owner = label->component();
    if (!ensureStoredState(owner.proxy())) return String();
    const String type = owner->type();
    if (type != "Segment") return type;
    // A link's label may hang on one of its segments, and "Segment" would match no link row. The
    // same id is therefore opened as a segment to reach the connector and its type.
    const Segment segment(owner.proxy()->id());
    if (!ensureStoredState(segment.proxy())) return String();
    const Connector connector = segment->connector();
    return ensureStoredState(connector.proxy()) ? connector->type() : String();
}

// What a link shows at once: its stereotypes as the tools give them, its labels.
void setUpLink(LinkConnector *link, const String &start, const String *end)
{
    // `end` is null for a leg of an n-ary link, which gets a start stereotype only. The
    // stereotypes are shown last, when properties and labels exist.
    link->createProperty(startStereotype, start);
    if (end) link->createProperty(endStereotype, *end);
    link->addMissingLabels();
    link->showStereotypes();
}

}  // namespace

// Only the underlined fonts are handed in separately; the other styles come from the display
// resources through textStyle.
CODCompCollection::CODCompCollection(const DisplayResources &resources, const FontColor *underlinedText,
                                     const FontColor *underlinedEditText)
    : CompCollection(resources), underlinedText_(underlinedText), underlinedEditText_(underlinedEditText)
{}

GrNode *CODCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    // Stays null both for a type without knowledge and for one that is none of the four below, so
    // both end in the same error.
    GrNode *drawing = nullptr;
    if (fact) {
        // The drawing starts at the type's default size for stored nodes too; only the position is
        // passed in.
        const float width = float(fact->defaultWidth), height = float(fact->defaultHeight);
        if (type == "cod_actor") drawing = new GrStickFigure(this, position, width, height);
        if (type == "instance") drawing = new GrRectangle(this, position, width, height);
        if (type == "nary_link") drawing = new GrDiamond(this, position, width, height);
        if (type == "note") drawing = new GrBentRectangle(this, position, width, height);
    }
    if (!drawing) {
        raiseError(componentmessages::unknownNodeType, type, kindCode);
        return nullptr;
    }
    drawing->setPen(pen(1));
    return drawing;
}

GrLabeledLine *CODCompCollection::makeLineDrawing(const String &type)
{
    GrLabeledLine *line = nullptr;
    if (isOneOf(type, plainLinks) || type == "nary_link_conn") line = new GrCadAssoc(this);
    if (isOneOf(type, qualifiedLinks)) line = new GrQualAssoc(this);
    if (type == "note_conn") line = new GrLabeledLine(this);
    // A type needs both a line class and an entry in the knowledge base, so a connector made
    // around the result has a fact. For an unknown type `line` is null, and deleting null does
    // nothing.
    if (!line || !CompKnowledgeDB::findCompFact(type)) {
        delete line;
        raiseError(componentmessages::unknownConnectorType, type, kindCode);
        return nullptr;
    }
    line->setPen(pen(type == "note_conn" ? 2 : 1));
    if (isOneOf(type, aggregations)) {
        auto *diamond = new GrLineDiamond(this, diamondWidth, diamondLength);
        diamond->setPen(pen(1));
        diamond->setBrush(brush(2));
        line->setStartSymbol(diamond);
    }
    return line;
}

GrNode *CODCompCollection::makeConnectedNodeDrawing(const String &type, const NodeConoFact *fact,
                                                    const FPoint &position)
{
    // The arrow takes its size from the fact, so a missing fact is reported just like an unknown
    // type.
    if (!fact || type != "cod_message") {
        raiseError(componentmessages::unknownConnectedNodeType, type, kindCode);
        return nullptr;
    }
    return new GrPropagation(this, position, fact->defaultWidth, fact->defaultHeight, fact->defaultHeight, pen(1),
                             brush(1), false);
}

EditorNode *CODCompCollection::makeNode(const String &type, const NodeConoFact *fact, GrNode *drawing,
                                        const Node *stored, int copy)
{
    // `stored` decides between the loading and the creating constructor, and `copy` counts only
    // with a record. Actors and n-ary diamonds need no class of their own and become plain
    // EditorNodes.
    EditorNode *node;
    if (type == "note")
        node = stored ? new NoteSymbol(this, *stored, copy, fact, drawing) : new NoteSymbol(this, fact, drawing);
    else if (type == "instance")
        node = stored ? new NameTypeNode(this, *stored, copy, fact, drawing) : new NameTypeNode(this, fact, drawing);
    else
        node = stored ? new EditorNode(this, *stored, copy, fact, drawing) : new EditorNode(this, fact, drawing);
    // Changes only the second alignment value and passes the horizontal one back as it was, for
    // new and loaded actors alike.
    if (type == "cod_actor") node->setLabelAlign(node->labelHAlign(), belowTheFigure);
    return node;  // owned by the image's components
}

EditorComponent *CODCompCollection::newNode(const String &type, const FPoint &point)
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = makeNodeDrawing(type, fact, point);
    // The error has already been raised by then, so null is simply passed on. A drawing, in turn,
    // proves that the fact is not null.
    if (!drawing) return nullptr;
    EditorNode *node = makeNode(type, fact, drawing, nullptr, 0);
    node->addMissingLabels();
    // The note is fitted to its labels, so this has to follow addMissingLabels.
    if (auto *note = rttiCast<NoteSymbol>(node)) note->resizeToLabels(1);
    return node;
}

FINode *CODCompCollection::loadNode(const Node &node, int copy)
{
    // The type and the position below are read from the stored state, so it must be there first.
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = makeNodeDrawing(type, fact, FPoint(node->x(), node->y()));
    return drawing ? makeNode(type, fact, drawing, &node, copy) : nullptr;
}

EditorConnector *CODCompCollection::makeConnector(const String &type, GrLabeledLine *line, const FPoint &start,
                                                  EditorComponent *from, EditorComponent *to)
{
    const CompFact *fact = CompKnowledgeDB::findCompFact(type);
    // Follows the same lists as makeLineDrawing, so a QualLinkConnector always gets a GrQualAssoc.
    // The one type left for the last line is "note_conn", as makeLineDrawing refuses all others.
    if (isOneOf(type, plainLinks)) return new LinkConnector(this, fact, line, start, from, to);
    if (isOneOf(type, qualifiedLinks)) return new QualLinkConnector(this, fact, line, start, from, to);
    if (type == "nary_link_conn") return new NLinkConnector(this, fact, line, start, from, to);
    return new EditorConnector(this, fact, line, start, from, to);
}

EditorConnector *CODCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    GrLabeledLine *line = makeLineDrawing(type);
    if (!line) return nullptr;
    EditorConnector *connector = makeConnector(type, line, start, from, to);  // owned by the image's components
    // The leg is tested first because an NLinkConnector is also a LinkConnector: the second test
    // would take it and give it an end stereotype.
    if (auto *leg = rttiCast<NLinkConnector>(connector))
        setUpLink(leg, newStartStereotype, nullptr);
    else if (auto *link = rttiCast<LinkConnector>(connector))
        setUpLink(link, newStartStereotype, &newEndStereotype);
    else
        connector->addMissingLabels();
    return connector;
}

EditorConnector *CODCompCollection::loadedConnector(const String &type, GrLabeledLine *line, const Connector &connector,
                                                    int copy)
{
    const CompFact *fact = CompKnowledgeDB::findCompFact(type);
    // The same choice as in makeConnector. A type added to only one of them would come back from
    // the store as another class than it was created with.
    if (isOneOf(type, plainLinks)) return new LinkConnector(this, connector, copy, fact, line);
    if (isOneOf(type, qualifiedLinks)) return new QualLinkConnector(this, connector, copy, fact, line);
    if (type == "nary_link_conn") return new NLinkConnector(this, connector, copy, fact, line);
    return new EditorConnector(this, connector, copy, fact, line);
}

FIConnector *CODCompCollection::loadConnector(const Connector &connector, int copy)
{
    if (!ensureStoredState(connector.proxy())) return nullptr;
    const String type = connector->type();
    GrLabeledLine *line = makeLineDrawing(type);
    return line ? loadedConnector(type, line, connector, copy) : nullptr;  // owned by the image's components
}

EditorComponent *CODCompCollection::newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner)
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = makeConnectedNodeDrawing(type, fact, point);
    if (!drawing) return nullptr;
    auto *message = new EdMessage(this, fact, drawing, owner);  // owned by the image's components
    message->takePlacement();
    // Direction and type are set before setUpArrow is called, so the arrow is set up on a message
    // that already has both.
    message->createProperty(messageDirection, newMessageDirection);
    message->createProperty(messageType, newMessageType);
    message->setUpArrow();
    message->addMissingLabels();
    return message;
}

FIConnectedNode *CODCompCollection::loadConnectedNode(const ConnectedNode &node, int copy)
{
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    // The stored position is used here, and nothing is given a starting value as in
    // newConnectedNode.
    GrNode *drawing = makeConnectedNodeDrawing(type, fact, FPoint(node->x(), node->y()));
    return drawing ? new EdMessage(this, node, copy, fact, drawing) : nullptr;  // owned by the image's components
}

FILabel *CODCompCollection::makeLabel(const String &labelType, const String &ownerType, FIComponent *component,
                                      const LabelFact *fact, const CompLabel *stored, int copy)
{
    // With `stored` set, `component` and `fact` are not used and loadLabel passes null for them;
    // without it, `copy` is not used.
    const LabelRow &row = labelRowFor(labelType, ownerType);
    const FontColor *display, *editing;
    // textStyle numbers come in pairs, the odd one for display and the next for editing: plain 1
    // and 2, bold 3 and 4, annotation 5 and 6.
    switch (row.styles) {
        case Styles::annotation: display = textStyle(5), editing = textStyle(6); break;
        case Styles::underlined: display = underlinedText_, editing = underlinedEditText_; break;
        case Styles::plain: display = textStyle(1), editing = textStyle(2); break;
        default: display = textStyle(3), editing = textStyle(4); break;
    }
    if (stored) return labelOfClass(row.labelClass, display, editing, this, *stored, copy, this);
    return labelOfClass(row.labelClass, display, editing, component, fact, this);
}

FILabel *CODCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    const auto *segment = dynamic_cast<const FISegment *>(component);
    // Only the type is taken from the segment's connector; the label itself is still made for the
    // segment. A segment without a connector answers with its own type.
    const FIComponent *owner = segment && segment->connector() ? segment->connector() : component;
    return makeLabel(fact->type, owner->type(), component, fact, nullptr, 0);
}

FILabel *CODCompCollection::loadLabel(const CompLabel &label, int copy)
{
    if (!ensureStoredState(label.proxy())) return nullptr;
    // storedOwnerType also goes from a segment to its connector, so a loaded link label gets the
    // same class and fonts as a new one.
    return makeLabel(label->type(), storedOwnerType(label), nullptr, nullptr, &label, copy);
}

}  // namespace pim
