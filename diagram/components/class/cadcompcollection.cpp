/*
 * Builds the components of a class diagram and their drawings from type names, and includes the
 * open class definitions in locking, saving and change handling. Creating and loading share one
 * path: a drawing is chosen for the type, then a component is built around it, from the stored
 * object if there is one. An unknown node or connector type raises an error and gives null, which
 * the callers pass on. New components get their missing labels at once, while stored labels come
 * through loadLabel after their component. The creating methods leave showing to helpers such as
 * node, connect and place.
 */
#include "diagram/components/class/cadcompcollection.h"

#include "diagram/components/class/assocconnector.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/class/constrlabel.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/class/derivedlabel.h"
#include "diagram/components/class/diagraminfo.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/nodes/edpropagation.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/class/linkattrbox.h"
#include "diagram/components/class/nassocconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/class/qualconnector.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/framework/storedstate.h"
#include "diagram/components/labels/sxminwlabel.h"
#include "diagram/image/handleidentity.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/lines/grloop.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/shapes/grrecthorline.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grrow.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/node.h"

#include <string_view>

namespace pim {

namespace {

// Goes with the type name into the three errors for an unknown node, connector or connected node
// type.
const char *const cadKindCode = "CAD";
// The aggregation's diamond at the start of its line.
constexpr float aggregationDiamondWidth = 12;
constexpr float aggregationDiamondLength = 20;
// The constraint line's arrow head, and the three dots of "more_classes".
constexpr float constraintHead = 10;
constexpr float dotSize = 8;
constexpr int propagationHead = 10;

bool isClassType(std::string_view type)
{
    return type == "cad_class" || type == "cad_container";
}

// The two-ended associations; an n-ary leg is none.
bool isAssociationType(std::string_view type)
{
    return type == "association" || type == "aggregation" || type == "qualif_assoc" || type == "qualif_aggr";
}

bool isGeneralizationType(std::string_view type)
{
    return type == "generalization_conn" || type == "overlap_gen_conn";
}

// The template argument picks the triangle class and size serves as both width and height. The
// outline is the same for all callers; the fill is what tells the triangles apart.
template <class Triangle> Triangle *cadTriangle(CompCollection *picture, float size, const Brush *fill)
{
    auto *made = new Triangle(picture, size, size);
    made->setPen(picture->pen(1));
    made->setBrush(fill);
    return made;
}

// The type of the component a stored connector starts at, or empty when its state cannot be had.
// The state has to be ensured before type() is read. An empty result equals no rake type, so
// addTriangle then draws the triangle.
String storedStartType(const Connector &connector)
{
    const GraphComponent from = connector->from();
    return ensureStoredState(from.proxy()) ? from->type() : String();
}

// The display text style's number: annotation for notes, bold for class names, else normal;
// the editing style follows it.
int styleFor(const String &componentType, const String &labelType)
{
    if (labelType == "note_text") return 5;
    return isClassType(componentType.view()) && labelType == "name" ? 3 : 1;
}

// Label is named by the caller and the leading types are deduced. They differ between a stored
// label and a new one, while the position and the two fonts at the end are common to both.
template <class Label, class... Leading>
FILabel *labelOf(const FontColor *display, const FontColor *editing, Leading &&...leading)
{
    return new Label(leading..., FPoint(), display, editing);  // owned by its component
}

}  // namespace

CADCompCollection::CADCompCollection(const DisplayResources &resources)
    : DiagramCollection("cdm", "cl"), CompCollection(resources)
{}

// An unknown type has already raised its error in nodeDrawing when null is returned here. The node
// comes back without having been shown.
EditorComponent *CADCompCollection::newNode(const String &type, const FPoint &point)
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = nodeDrawing(type, fact, point);
    if (!drawing) return nullptr;
    EditorNode *node = makeNode(type, fact, drawing, nullptr, 0);
    // The labels come before the resizing, which is to take them into account. loadNode does
    // neither step, since stored labels arrive through loadLabel.
    node->addMissingLabels();
    if (auto *sized = rttiCast<AutoResizeNode>(node)) sized->resizeToLabels(1);
    return node;
}

// Null has two causes: the stored state cannot be had, which raises no error here, or the type has
// no drawing, which nodeDrawing reports. The state check must stay first because type() and the
// position are read from the stored node.
FINode *CADCompCollection::loadNode(const Node &node, int copy)
{
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = nodeDrawing(type, fact, FPoint(node->x(), node->y()));
    return drawing ? makeNode(type, fact, drawing, &node, copy) : nullptr;
}

EditorConnector *CADCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    // Without a start component the start type is empty, so a generalization line gets its own
    // triangle.
    GrLabeledLine *drawn = lineDrawing(type, from ? from->type() : String());
    if (!drawn) return nullptr;
    EditorConnector *connector =
        connectorOf(type, drawn, CompKnowledgeDB::findCompFact(type), nullptr, 0, start, from, to);
    auto *association = rttiCast<AssocConnector>(connector);
    if (association) {
        // The kinds are set up before the labels are added, and showMultiplicity runs last, when
        // both exist. The leg of an n-ary association gets a kind at its start alone; a two-ended
        // association gets one at each end.
        connector->createProperty("mult_kind_start", startMultiplicityKind);
        if (type != "nary_assoc_conn") connector->createProperty("mult_kind_end", endMultiplicityKind);
    }
    connector->addMissingLabels();
    if (association) association->showMultiplicity();
    return connector;
}

FIConnector *CADCompCollection::loadConnector(const Connector &connector, int copy)
{
    if (!ensureStoredState(connector.proxy())) return nullptr;
    const String type = connector->type();
    GrLabeledLine *drawn = lineDrawing(type, storedStartType(connector));
    if (!drawn) return nullptr;
    // The empty point and the null ends are placeholders: connectorOf does not use them when it is
    // given a stored connector.
    return connectorOf(type, drawn, CompKnowledgeDB::findCompFact(type), &connector, copy, FPoint(), nullptr, nullptr);
}

EditorComponent *CADCompCollection::newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner)
{
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = connectedNodeDrawing(type, fact, point);
    if (!drawing) return nullptr;
    EditorCoNode *node;
    // The two kinds are placed differently: a propagation works out its placement itself through
    // takePlacement, so point reaches just its drawing, while the other node is put at point. The
    // only other type that connectedNodeDrawing accepts is "link_attrib".
    if (type == "propagation") {
        auto *arrow = new EdPropagation(this, fact, drawing, owner);
        arrow->takePlacement();
        node = arrow;
    } else {
        node = new ReuseNono(this, fact, drawing, owner);
        node->placeAt(point);
    }
    node->addMissingLabels();
    return node;
}

// The same choice of class as in newConnectedNode, so a node has the same class after loading as
// when it was made. Neither placement nor labels are added here.
FIConnectedNode *CADCompCollection::loadConnectedNode(const ConnectedNode &node, int copy)
{
    if (!ensureStoredState(node.proxy())) return nullptr;
    const String type = node->type();
    const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
    GrNode *drawing = connectedNodeDrawing(type, fact, FPoint(node->x(), node->y()));
    if (!drawing) return nullptr;
    if (type == "propagation") return new EdPropagation(this, node, copy, fact, drawing);
    return new ReuseNono(this, node, copy, fact, drawing);
}

FILabel *CADCompCollection::loadLabel(const CompLabel &label, int copy)
{
    if (!ensureStoredState(label.proxy())) return nullptr;
    // The label's component is loaded before it.
    const String owner = labelOwnerType(findComponent(label->component()));
    const String labelType = label->type();
    // Class and style come from the owner's type and the label's type, exactly as in newLabel, so
    // a label looks and behaves the same after loading. The null component and fact are not used
    // for a stored label.
    return makeLabel(labelClassFor(owner, labelType), styleFor(owner, labelType), nullptr, nullptr, &label, copy);
}

// The fact must not be null: its type selects both the label class and the style.
FILabel *CADCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    const String owner = labelOwnerType(component);
    return makeLabel(labelClassFor(owner, fact->type), styleFor(owner, fact->type), component, fact, nullptr, 0);
}

// Extends the base list with what each class symbol reports for its open definition, so those
// files are counted as locked along with the diagram's own.
ORB_Sequence<Diagram> CADCompCollection::lockedFiles()
{
    ORB_Sequence<Diagram> files = CompCollection::lockedFiles();
    for (int k = 0; k < componentCount(); ++k)
        if (auto *symbol = rttiCast<ClassSymbol>(componentAt(k))) symbol->appendOpenDefinition(files);
    return files;
}

void CADCompCollection::clear()
{
    CompCollection::clear();
    clearMatrices();
}

// Definitions are closed before the diagram itself is saved. The first one that fails to close
// ends the save with -1: the matrices are not cleared and the base save does not run, but the
// symbols before it have already been closed.
int CADCompCollection::save()
{
    for (int k = 0; k < componentCount(); ++k)
        if (auto *symbol = rttiCast<ClassSymbol>(componentAt(k)); symbol && symbol->closeDefinition() != 0) return -1;
    clearMatrices();
    return CompCollection::save();
}

void CADCompCollection::applyChanges(const Item &ref, const String &newSpacedName,
                                     const ORB_Sequence<ItemChange> &changedItems,
                                     const ORB_Sequence<FileChange> &fileChanges)
{
    // The base goes first because rebindMatrix reads the class name from the symbol and relies on
    // the labels having been renamed.
    CompCollection::applyChanges(ref, newSpacedName, changedItems, fileChanges);
    for (int k = 0; k < componentCount(); ++k) {
        auto *symbol = rttiCast<ClassSymbol>(componentAt(k));
        // A symbol whose definition has no matrix has nothing to rebind or update.
        if (!symbol || symbol->definition().matrix().isNull()) continue;
        // Rebinding comes before the definition handles the changes, so that it works on the
        // matrix under its new identity.
        rebindMatrix(symbol, fileChanges);
        symbol->definition().applyChanges(ref, newSpacedName, changedItems, fileChanges);
    }
}

void CADCompCollection::rebindMatrix(ClassSymbol *symbol, const ORB_Sequence<FileChange> &fileChanges)
{
    DiagramInfo *info = symbol->definitionInfo();
    if (!info) return;
    const OBID bound = identityOf(info->matrix());
    for (int i = 0; i < fileChanges.count(); ++i) {
        // Compared with the identity read before the loop, and the first match ends the search. A
        // list that maps A to B and then B to C therefore leaves a matrix bound to A at B.
        if (fileChanges.elementAt(i).oldId != bound) continue;
        info->rebind(Matrix(fileChanges.elementAt(i).newId));
        // The graph's labels already name the class as it is now called.
        renameInfo(info, symbol->className());
        return;
    }
}

// The order of the tests matters. A "note_text" is plain whatever its owner, and the owner is
// tested before the label's name: "name" is derived on a class or an association but verified on a
// "link_attr_box". Owners not listed, such as the generalization lines, end at the syntax label.
CADCompCollection::LabelClass CADCompCollection::labelClassFor(const String &componentType, const String &labelType)
{
    const std::string_view owner = componentType.view();
    if (labelType == "note_text") return LabelClass::plain;
    if (owner == "link_attr_box") return LabelClass::verified;
    if (owner == "link_attrib") return LabelClass::hidden;
    if (isClassType(owner)) return labelType == "name" ? LabelClass::derived : LabelClass::verified;
    if (isAssociationType(owner)) {
        if (labelType == "name") return LabelClass::derived;
        const bool constraint = labelType == "constraint_start" || labelType == "constraint_end";
        return constraint ? LabelClass::constraint : LabelClass::minWidth;
    }
    if (owner == "nary_assoc_conn") return labelType == "constraint" ? LabelClass::constraint : LabelClass::minWidth;
    return LabelClass::syntax;
}

EditorComponent *CADCompCollection::node(const char *type, const FPoint &at)
{
    EditorComponent *made = newNode(type, at);
    if (made) made->show();
    return made;
}

// Gives null when type makes a node that is no class symbol, for instance "note"; that node has
// been made and shown all the same.
ClassSymbol *CADCompCollection::newClass(const char *type, const FPoint &at)
{
    return rttiCast<ClassSymbol>(node(type, at));
}

// "generalization" and "overlap_gen" are the types that makeNode turns into a RakeNode; another
// type gives null here.
RakeNode *CADCompCollection::rake(const FPoint &at, const char *type)
{
    return rttiCast<RakeNode>(node(type, at));
}

LinkAttrBox *CADCompCollection::linkAttributes(const FPoint &at)
{
    return rttiCast<LinkAttrBox>(node("link_attr_box", at));
}

EditorConnector *CADCompCollection::connect(const char *type, const FPoint &start, EditorComponent *from,
                                            EditorComponent *to, const FPoint &end)
{
    EditorConnector *connector = newConnector(type, start, from, to);
    if (!connector) return nullptr;
    // newConnector takes no end point, so it is set here, before the line is first shown.
    connector->setEndPoint(end);
    connector->show();
    return connector;
}

AssocConnector *CADCompCollection::associate(const char *type, const FPoint &start, EditorComponent *from,
                                             EditorComponent *to, const FPoint &end)
{
    // A type that connectorOf builds as a plain EditorConnector, such as "note_conn", gives null
    // here although the line exists.
    return rttiCast<AssocConnector>(connect(type, start, from, to, end));
}

// The arguments pair each component with its point, unlike connect and associate, which take the
// start point before both components. Mind the order when moving a call from one to the other.
RakeConnector *CADCompCollection::generalize(EditorComponent *from, const FPoint &start, EditorComponent *to,
                                             const FPoint &end, const char *type)
{
    return rttiCast<RakeConnector>(connect(type, start, from, to, end));
}

EditorComponent *CADCompCollection::place(const char *type, const FPoint &at, EditorComponent *host)
{
    EditorComponent *made = newConnectedNode(type, at, host);
    if (made) made->show();
    return made;
}

GrNode *CADCompCollection::nodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point)
{
    // A type without a fact and a type without a shape are treated alike: both raise the error.
    GrNode *drawing = fact ? shapeOf(type, *fact, point) : nullptr;
    if (!drawing) {
        raiseError(componentmessages::unknownNodeType, type, cadKindCode);
        return nullptr;
    }
    // The row of "more_classes" is left out because moreClasses has given each dot its own pen.
    if (type != "more_classes") drawing->setPen(pen(1));
    return drawing;
}

// Width and height are the type's defaults, for loaded nodes too; a stored size plays no part
// here. In the UML look a rake starts with width 0, in the other look with its default width.
GrNode *CADCompCollection::shapeOf(const String &type, const NodeConoFact &fact, const FPoint &point)
{
    const auto width = float(fact.defaultWidth), height = float(fact.defaultHeight);
    if (type == "cad_class") return new GrRectangle(this, point, width, height);
    if (type == "cad_container") return new GrOverlRectangle(this, point, width, height);
    if (type == "link_attr_box") return new GrRectHorLine(this, point, width, height);
    if (type == "nary_assoc") return new GrDiamond(this, point, width, height);
    if (type == "note") return new GrBentRectangle(this, point, width, height);
    if (type == "generalization" || type == "overlap_gen")
        return new GrHorLine(this, point, isUmlLook() ? 0 : width, 1);
    if (type == "more_classes") return moreClasses(point, width, height);
    return nullptr;
}

GrNode *CADCompCollection::moreClasses(const FPoint &point, float width, float height)
{
    auto *row = new GrRow(this, point, width, height);
    // The dots carry their own pen and fill, since nodeDrawing sets none on the row.
    for (int k = 0; k < 3; ++k) {
        auto *dot = new GrArc(this, point, dotSize, dotSize);
        dot->setPen(pen(1));
        dot->setBrush(brush(1));
        row->addPart(dot);
    }
    return row;
}

// A stored node selects the loading constructor, null the one for a new node; copy matters only
// when loading. The type tests have to agree with shapeOf. What falls through to the plain
// EditorNode is "nary_assoc" and "more_classes".
EditorNode *CADCompCollection::makeNode(const String &type, const NodeConoFact *fact, GrNode *drawing,
                                        const Node *stored, int copy)
{
    // Owned by the image's components.
    if (isClassType(type.view()))
        return stored ? new ClassSymbol(this, *stored, copy, fact, drawing) : new ClassSymbol(this, fact, drawing);
    if (type == "link_attr_box")
        return stored ? new LinkAttrBox(this, *stored, copy, fact, drawing) : new LinkAttrBox(this, fact, drawing);
    if (type == "generalization" || type == "overlap_gen")
        return stored ? new RakeNode(this, *stored, copy, fact, drawing) : new RakeNode(this, fact, drawing);
    if (type == "note")
        return stored ? new NoteSymbol(this, *stored, copy, fact, drawing) : new NoteSymbol(this, fact, drawing);
    return stored ? new EditorNode(this, *stored, copy, fact, drawing) : new EditorNode(this, fact, drawing);
}

GrLabeledLine *CADCompCollection::lineDrawing(const String &type, const String &startType)
{
    // The fact is checked before a line is built, so a type the knowledge does not list creates no
    // drawing, even if lineOf has a case for it.
    GrLabeledLine *line = CompKnowledgeDB::findCompFact(type) ? lineOf(type) : nullptr;
    if (!line) {
        raiseError(componentmessages::unknownConnectorType, type, cadKindCode);
        return nullptr;
    }
    // A loop is dashed in the UML look alone; elsewhere it is a GrLoop drawn with the normal pen.
    const bool dashed = type == "constraint" || type == "note_conn" || (type == "loop" && isUmlLook());
    line->setPen(pen(dashed ? 2 : 1));
    if (type == "aggregation" || type == "qualif_aggr") {
        auto *diamond = new GrLineDiamond(this, aggregationDiamondWidth, aggregationDiamondLength);
        diamond->setPen(pen(1));
        diamond->setBrush(brush(2));
        line->setStartSymbol(diamond);
    }
    if (type == "constraint") line->setEndSymbol(cadTriangle<GrTriangle>(this, constraintHead, brush(1)));
    // The start type is needed just here, to tell whether the line leaves from a rake of its own
    // kind.
    if (isGeneralizationType(type.view())) addTriangle(line, type, startType);
    return line;
}

// connectorOf casts the result without a check, so the two must change together: a "qualif_" type
// needs a GrQualAssoc, and "association", "aggregation" and "nary_assoc_conn" need a GrCadAssoc.
GrLabeledLine *CADCompCollection::lineOf(const String &type)
{
    const std::string_view name = type.view();
    if (name == "association" || name == "aggregation" || name == "nary_assoc_conn") return new GrCadAssoc(this);
    if (name == "qualif_assoc" || name == "qualif_aggr") return new GrQualAssoc(this);
    if (name == "loop" && !isUmlLook()) return new GrLoop(this);
    if (isGeneralizationType(name) || name == "loop" || name == "constraint" || name == "note_conn")
        return new GrLabeledLine(this);
    return nullptr;
}

EditorConnector *CADCompCollection::connectorOf(const String &type, GrLabeledLine *drawn, const CompFact *fact,
                                                const Connector *stored, int copy, const FPoint &start,
                                                EditorComponent *from, EditorComponent *to)
{
    // Owned by the image's components.
    if (type.view().starts_with("qualif_")) {
        // Tested before the associations, because isAssociationType accepts the qualified types as
        // well and would make them plain AssocConnectors. The cast holds because lineOf builds a
        // GrQualAssoc for both of these types.
        auto *line = static_cast<GrQualAssoc *>(drawn);
        if (stored) return new QualConnector(this, *stored, copy, fact, line, brush(2), brush(1));
        return new QualConnector(this, fact, line, start, from, to, brush(2), brush(1));
    }
    if (type == "nary_assoc_conn") {
        auto *line = static_cast<GrCadAssoc *>(drawn);
        if (stored) return new NAssocConnector(this, *stored, copy, fact, line, brush(2), brush(1));
        return new NAssocConnector(this, fact, line, start, from, to, brush(2), brush(1));
    }
    if (isAssociationType(type.view())) {
        auto *line = static_cast<GrCadAssoc *>(drawn);
        if (stored) return new AssocConnector(this, *stored, copy, fact, line, brush(2), brush(1));
        return new AssocConnector(this, fact, line, start, from, to, brush(2), brush(1));
    }
    if (isGeneralizationType(type.view())) {
        if (stored) return new RakeConnector(this, *stored, copy, fact, drawn);
        return new RakeConnector(this, fact, drawn, start, from, to);
    }
    // What remains is "loop", "constraint" and "note_conn", which need no class of their own.
    if (stored) return new EditorConnector(this, *stored, copy, fact, drawn);
    return new EditorConnector(this, fact, drawn, start, from, to);
}

// A triangle the rake type's width: a start symbol with the "{overlapping}" text in the "UML"
// look, an end symbol in any other.
void CADCompCollection::addTriangle(GrLabeledLine *line, const String &type, const String &startType)
{
    const String rakeType = type == "generalization_conn" ? "generalization" : "overlap_gen";
    // No triangle for a line that starts at its own kind of rake. A "generalization_conn" from a
    // "cad_class" gets one, and so does an "overlap_gen_conn" from a "generalization", since the
    // types must correspond.
    if (startType == rakeType) return;
    // The fact is used without a check, so the knowledge must list both rake types wherever it
    // lists their lines.
    const auto size = float(CompKnowledgeDB::findNodeFact(rakeType)->defaultWidth);
    if (!isUmlLook()) {
        // Outside the UML look the fill alone marks an overlapping generalization. In the UML look
        // both kinds share brush 2 and the text makes the difference.
        line->setEndSymbol(cadTriangle<GrUsdTriangle>(this, size, brush(type == "overlap_gen_conn" ? 1 : 2)));
        return;
    }
    line->setStartSymbol(cadTriangle<GrTriangle>(this, size, brush(2)));
    if (type != "overlap_gen_conn") return;
    auto *overlapping = new GrText(this, FPoint(0, 0), textStyle(1), textStyle(1));
    overlapping->setAlignment(0, 2);
    overlapping->setText("{overlapping}");
    line->setLabel(overlapping);
}

// A missing fact and a type other than the two named here end in the same error. A "link_attrib"
// has no extent of its own: its drawing is a dummy node of size 0 by 0.
GrNode *CADCompCollection::connectedNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point)
{
    if (fact && type == "propagation")
        return new GrPropagation(this, point, fact->defaultWidth, fact->defaultHeight, propagationHead, pen(1),
                                 brush(1), true);
    if (fact && type == "link_attrib") return new GrDummyNode(this, point, 0, 0);
    raiseError(componentmessages::unknownConnectedNodeType, type, cadKindCode);
    return nullptr;
}

// Either stored is given, with copy, or component and fact are; stored decides which constructor
// runs.
FILabel *CADCompCollection::makeLabel(LabelClass kind, int style, FIComponent *component, const LabelFact *fact,
                                      const CompLabel *stored, int copy)
{
    // Each display style is paired with the next number for editing: 1 with 2, 3 with 4 and 5 with
    // 6.
    const FontColor *display = textStyle(style), *editing = textStyle(style + 1);
    // Handled apart from the others because a hidden label's constructors take no position and no
    // fonts, so labelOf cannot build it.
    if (kind == LabelClass::hidden)
        return stored ? new HiddenLabel(this, *stored, copy) : new HiddenLabel(component, fact);
    // Keeps the choice between stored and new in one place for the remaining classes. Label
    // appears in no parameter and cannot be deduced, so each case below names it explicitly.
    auto build = [&]<class Label>() -> FILabel * {
        if (stored) return labelOf<Label>(display, editing, this, *stored, copy, this);
        return labelOf<Label>(display, editing, component, fact, this);
    };
    switch (kind) {
        case LabelClass::plain: return build.template operator()<EditorLabel>();
        case LabelClass::verified: return build.template operator()<ExtVerifiedLabel>();
        case LabelClass::derived: return build.template operator()<DerivedLabel>();
        case LabelClass::constraint: return build.template operator()<ConstrLabel>();
        case LabelClass::minWidth: return build.template operator()<SxMinWLabel>();
        // Reached for the syntax class; hidden has already returned above.
        default: return build.template operator()<SyntaxLabel>();
    }
}

}  // namespace pim
