/*
 * Builds the components of a class diagram from type strings, picking for each type a drawing, a
 * component class to hold it and the classes of its labels. The new and load overrides come in
 * pairs that share these choices, so a stored component comes back with the look a fresh one has.
 * The load side ensures the record's state before reading it and adds no labels or properties. A
 * type without a drawing ends the build early with a null result. The helpers such as node,
 * connect and place run the new side and then show what was made.
 */
#pragma once

// The class diagram of the tests, the example and the benchmark until the class diagram's own
// collection exists: the definition matrices of its classes (DiagramCollection first, as the
// class diagram has it) and a component collection building every class diagram type, new or
// stored, with the class diagram's drawings, component classes and label classes in both
// looks ("Q5_diagram_look"). New associations take the two multiplicity kinds below. It needs
// no test framework: the example and the benchmark build it too.
//
//     ClassDiagram diagram(resources);
//     ClassSymbol *order = diagram.newClass("cad_class", FPoint(0, 0));
//     diagram.associate("association", FPoint(120, 20), order, customer, FPoint(300, 20));

#include "diagram/components/class/assocconnector.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/class/constrlabel.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/class/derivedlabel.h"
#include "diagram/components/class/diagramcollection.h"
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
#include "diagram/image/graph/fisegment.h"
#include "foundation/exceptionhandler.h"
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
#include <type_traits>

namespace pim::testing {

// Both types become a ClassSymbol with the same label rules; here they differ just in the
// rectangle shapeOf gives them.
inline bool isClassType(std::string_view type)
{
    return type == "cad_class" || type == "cad_container";
}

// The two-ended associations; an n-ary leg is none.
inline bool isAssociationType(std::string_view type)
{
    return type == "association" || type == "aggregation" || type == "qualif_assoc" || type == "qualif_aggr";
}

// These are connector types. The similar "generalization" and "overlap_gen" are node types, the
// rakes such a connector may start at, and give false here.
inline bool isGeneralizationType(std::string_view type)
{
    return type == "generalization_conn" || type == "overlap_gen_conn";
}

// The order of the two bases is part of the design: C++ destroys bases in reverse order of
// declaration, so the component collection goes first and the definition matrices after it.
// Swapping them would reverse that.
class ClassDiagram : public DiagramCollection, public CompCollection {
public:
    // The label classes, chosen by the label's type and its component's.
    enum class LabelClass { plain, verified, hidden, derived, constraint, minWidth, syntax };

    // Destroyed after the image, the matrix entries outlive the classes that release them.
    explicit ClassDiagram(const DisplayResources &resources) : DiagramCollection("cdm", "cl"), CompCollection(resources)
    {}

    // Returns the node built but not shown, or null when the type has no drawing; node() adds the
    // show step.
    EditorComponent *newNode(const String &type, const FPoint &point) override
    {
        // The fact may be null here. nodeDrawing checks it and then returns null, so past the
        // drawing test the fact can be relied on.
        const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
        GrNode *drawing = nodeDrawing(type, fact, point);
        if (!drawing) return nullptr;
        // The null record selects the constructors for new nodes in makeNode, and the copy value
        // is then not looked at.
        EditorNode *node = makeNode(type, fact, drawing, nullptr, 0);
        // The labels have to exist before the resize below, which fits the node to them. Node
        // classes that are no AutoResizeNode keep the default size of their fact.
        node->addMissingLabels();
        if (auto *sized = rttiCast<AutoResizeNode>(node)) sized->resizeToLabels(1);
        return node;
    }
    FINode *loadNode(const Node &node, int copy) override
    {
        // Nothing of the record may be read before this succeeds: its type and position are
        // fetched through the same reference in the lines that follow.
        if (!ensureStoredState(node.proxy())) return nullptr;
        const String type = node->type();
        const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
        GrNode *drawing = nodeDrawing(type, fact, FPoint(node->x(), node->y()));
        // The address of the record is what makes makeNode take the stored constructors. Neither
        // missing labels nor a resize follow, so this step leaves the stored node's size and
        // labels alone.
        return drawing ? makeNode(type, fact, drawing, &node, copy) : nullptr;
    }
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override
    {
        // The start's type decides whether a generalisation carries a triangle. Without a start
        // component a default String is passed, which matches no rake, so the triangle is drawn.
        GrLabeledLine *drawn = lineDrawing(type, from ? from->type() : String());
        if (!drawn) return nullptr;
        // Not null at this point: lineDrawing gives a line just for types whose fact is found.
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        EditorConnector *connector =
            connectorOf(type, drawn, [&](auto kind, auto *line, auto... brushes) -> EditorConnector * {
                // The kind is an empty tag whose type member names the connector class, and the
                // line arrives already cast to the class that constructor wants. The brushes pack
                // is empty for connectors that take none, so one lambda serves every kind.
                return new typename decltype(kind)::type(this, fact, line, start, from, to, brushes...);
            });
        auto *association = rttiCast<AssocConnector>(connector);
        if (association) {
            connector->createProperty("mult_kind_start", startMultiplicityKind);
            // A leg of an n-ary association gets a kind at its start alone; the two-ended
            // associations get both.
            if (type != "nary_assoc_conn") connector->createProperty("mult_kind_end", endMultiplicityKind);
        }
        // The multiplicity kinds are stored before this, and the multiplicity is shown after it,
        // so that showMultiplicity finds both the properties and the labels in place. Keep the
        // three steps in this order.
        connector->addMissingLabels();
        if (association) association->showMultiplicity();
        return connector;
    }
    FIConnector *loadConnector(const Connector &connector, int copy) override
    {
        if (!ensureStoredState(connector.proxy())) return nullptr;
        const String type = connector->type();
        // The start's type is read from its record and not from a built component, so this choice
        // does not depend on the start having been built already.
        GrLabeledLine *drawn = lineDrawing(type, storedStartType(connector));
        if (!drawn) return nullptr;
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        // Goes through the same connectorOf as newConnector, so line class, connector class and
        // brushes agree for new and stored connectors; just the leading constructor arguments
        // differ. The multiplicity kinds are not set here, which keeps the defaults for new
        // associations off stored ones.
        return connectorOf(type, drawn, [&](auto kind, auto *line, auto... brushes) -> EditorConnector * {
            return new typename decltype(kind)::type(this, connector, copy, fact, line, brushes...);
        });
    }
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
        const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
        GrNode *drawing = connectedNodeDrawing(type, fact, point);
        if (!drawing) return nullptr;
        EditorCoNode *node;
        // A propagation takes its own placement from its owner, and the point reaches it through
        // the drawing alone. Any other connected node is put at the point explicitly.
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
    FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy) override
    {
        if (!ensureStoredState(node.proxy())) return nullptr;
        const String type = node->type();
        const NodeConoFact *fact = CompKnowledgeDB::findNodeFact(type);
        GrNode *drawing = connectedNodeDrawing(type, fact, FPoint(node->x(), node->y()));
        if (!drawing) return nullptr;
        // No placement call follows for either class, unlike in newConnectedNode: the drawing was
        // already made at the stored position.
        if (type == "propagation") return new EdPropagation(this, node, copy, fact, drawing);
        return new ReuseNono(this, node, copy, fact, drawing);
    }
    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        if (!ensureStoredState(label.proxy())) return nullptr;
        // The label's component is loaded before it.
        const String owner = componentTypeOf(findComponent(label->component()));
        // If the component was not found the owner is a default String, and labelClassFor then
        // ends at the syntax label for everything but "note_text".
        const String labelType = label->type();
        return build(labelClassFor(owner, labelType), styleFor(owner, labelType), this, label, copy);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        const String owner = componentTypeOf(component);
        // The leading arguments tell build which constructor to use: a component and a fact for a
        // new label, the collection, record and copy value for a stored one. The fact is read
        // unchecked, so callers must pass one.
        return build(labelClassFor(owner, fact->type), styleFor(owner, fact->type), component, fact);
    }
    // The diagram, then the matrices its classes hold open.
    ORB_Sequence<Diagram> lockedFiles() override
    {
        // The base's files come first and each class symbol then appends to the same sequence, so
        // the order of the components sets the order of the matrices.
        ORB_Sequence<Diagram> files = CompCollection::lockedFiles();
        for (int k = 0; k < componentCount(); ++k)
            if (auto *symbol = rttiCast<ClassSymbol>(componentAt(k))) symbol->appendOpenDefinition(files);
        return files;
    }

    // The type a label's class is chosen by: a segment's connector's.
    static String componentTypeOf(const FIComponent *component)
    {
        if (!component) return String();
        // A label on a segment of an aggregation is thus treated as a label of "aggregation". A
        // segment without a connector falls through to its own type.
        if (const auto *segment = dynamic_cast<const FISegment *>(component); segment && segment->connector())
            return segment->connector()->type();
        return component->type();
    }
    // The first matching row of the class diagram's label table.
    static LabelClass labelClassFor(const String &componentType, const String &labelType)
    {
        const std::string_view owner = componentType.view();
        // Tested before the owner, so a "note_text" label is plain on any component.
        if (labelType == "note_text") return LabelClass::plain;
        if (owner == "link_attr_box") return LabelClass::verified;
        if (owner == "link_attrib") return LabelClass::hidden;
        // For a "cad_class" the label "name" gives derived, and any other label type gives
        // verified.
        if (isClassType(owner)) return labelType == "name" ? LabelClass::derived : LabelClass::verified;
        if (isAssociationType(owner)) {
            if (labelType == "name") return LabelClass::derived;
            const bool constraint = labelType == "constraint_start" || labelType == "constraint_end";
            // The two ends carry suffixed constraint labels, so "constraint_end" gives constraint
            // here, while a plain "constraint" would give minWidth.
            return constraint ? LabelClass::constraint : LabelClass::minWidth;
        }
        // A leg's constraint label has no suffix, and its "name" is not derived as on a two-ended
        // association but falls under minWidth.
        if (owner == "nary_assoc_conn")
            return labelType == "constraint" ? LabelClass::constraint : LabelClass::minWidth;
        // Reached by the owners not named above, such as generalisations, loops and components
        // that were not found.
        return LabelClass::syntax;
    }

    // Built and shown as the editor builds them.
    EditorComponent *node(const char *type, const FPoint &at)
    {
        EditorComponent *made = newNode(type, at);
        if (made) made->show();
        return made;
    }
    // The cast comes after the node is built and shown. With a type that is no class, the node is
    // therefore made all the same and the caller just gets null.
    ClassSymbol *newClass(const char *type, const FPoint &at) { return rttiCast<ClassSymbol>(node(type, at)); }
    RakeNode *rake(const FPoint &at, const char *type = "generalization") { return rttiCast<RakeNode>(node(type, at)); }
    LinkAttrBox *linkAttributes(const FPoint &at) { return rttiCast<LinkAttrBox>(node("link_attr_box", at)); }
    EditorConnector *connect(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                             const FPoint &end)
    {
        // newConnector knows the start point only. The end has to be set before the connector is
        // shown, which is why showing is left to the last step.
        EditorConnector *connector = newConnector(type, start, from, to);
        if (!connector) return nullptr;
        connector->setEndPoint(end);
        connector->show();
        return connector;
    }
    AssocConnector *associate(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                              const FPoint &end)
    {
        return rttiCast<AssocConnector>(connect(type, start, from, to, end));
    }
    // The arguments are ordered differently from connect and associate: each component stands
    // before its point and the type comes last. Passing the matching rake as the start leaves out
    // the triangle.
    RakeConnector *generalize(EditorComponent *from, const FPoint &start, EditorComponent *to, const FPoint &end,
                              const char *type = "generalization_conn")
    {
        return rttiCast<RakeConnector>(connect(type, start, from, to, end));
    }
    // A connected node on the host at the point, shown.
    EditorComponent *place(const char *type, const FPoint &at, EditorComponent *host)
    {
        EditorComponent *made = newConnectedNode(type, at, host);
        if (made) made->show();
        return made;
    }

    // The kinds new associations get at their two ends.
    String startMultiplicityKind;
    // Both kinds are read at the moment newConnector runs, so set them before connecting; a later
    // change does not touch associations already made.
    String endMultiplicityKind;

private:
    // Goes as the last argument into each of the messages about a type that has no drawing here.
    static constexpr const char *kindCode = "CAD";
    // The aggregation's diamond at the start of its line.
    static constexpr float diamondWidth = 12;
    static constexpr float diamondLength = 20;
    // The constraint line's arrow head, and the three dots of "more_classes".
    static constexpr float constraintHead = 10;
    static constexpr float dotSize = 8;
    static constexpr int propagationHead = 10;

    // Null has two causes: a type without a fact, for which nothing is raised here, and a type
    // with a fact but no shape, which raises unknownNodeType.
    GrNode *nodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point)
    {
        GrNode *drawing = fact ? shapeOf(type, *fact, point) : nullptr;
        if (!drawing) {
            if (fact) raiseError(componentmessages::unknownNodeType, type, kindCode);
            return nullptr;
        }
        // The row of "more_classes" gets no pen of its own; its dots received theirs in
        // moreClasses.
        if (type != "more_classes") drawing->setPen(pen(1));
        return drawing;
    }
    GrNode *shapeOf(const String &type, const NodeConoFact &fact, const FPoint &point)
    {
        const auto width = float(fact.defaultWidth), height = float(fact.defaultHeight);
        if (type == "cad_class") return new GrRectangle(this, point, width, height);
        if (type == "cad_container") return new GrOverlRectangle(this, point, width, height);
        if (type == "link_attr_box") return new GrRectHorLine(this, point, width, height);
        if (type == "nary_assoc") return new GrDiamond(this, point, width, height);
        if (type == "note") return new GrBentRectangle(this, point, width, height);
        // A rake is a line of height 1. In the "UML" look its starting width is 0, in any other it
        // is the fact's default width.
        if (type == "generalization" || type == "overlap_gen")
            return new GrHorLine(this, point, isUmlLook() ? 0 : width, 1);
        if (type == "more_classes") return moreClasses(point, width, height);
        return nullptr;
    }
    GrNode *moreClasses(const FPoint &point, float width, float height)
    {
        auto *row = new GrRow(this, point, width, height);
        for (int k = 0; k < 3; ++k) {
            // All three dots are made at the same point, with no offset worked out here; they are
            // handed to the row as its parts.
            auto *dot = new GrArc(this, point, dotSize, dotSize);
            dot->setPen(pen(1));
            dot->setBrush(brush(1));
            row->addPart(dot);
        }
        return row;
    }
    // A null stored record means a new node. Otherwise the record is dereferenced and passed on
    // with the copy value. A type with its own node class needs a branch here as well as a shape
    // in shapeOf.
    EditorNode *makeNode(const String &type, const NodeConoFact *fact, GrNode *drawing, const Node *stored, int copy)
    {
        if (isClassType(type.view()))
            return stored ? new ClassSymbol(this, *stored, copy, fact, drawing) : new ClassSymbol(this, fact, drawing);
        if (type == "link_attr_box")
            return stored ? new LinkAttrBox(this, *stored, copy, fact, drawing) : new LinkAttrBox(this, fact, drawing);
        if (type == "generalization" || type == "overlap_gen")
            return stored ? new RakeNode(this, *stored, copy, fact, drawing) : new RakeNode(this, fact, drawing);
        if (type == "note")
            return stored ? new NoteSymbol(this, *stored, copy, fact, drawing) : new NoteSymbol(this, fact, drawing);
        // What gets this far is "nary_assoc" and "more_classes": the other types that shapeOf can
        // draw are handled above.
        return stored ? new EditorNode(this, *stored, copy, fact, drawing) : new EditorNode(this, fact, drawing);
    }

    // The line of a connector type starting at a component of the start type, or null (251002
    // for a known type without one here).
    GrLabeledLine *lineDrawing(const String &type, const String &startType)
    {
        // A type the knowledge base does not know gives null without a message from here, as for
        // nodes.
        if (!CompKnowledgeDB::findCompFact(type)) return nullptr;
        GrLabeledLine *line = lineOf(type);
        if (!line) {
            raiseError(componentmessages::unknownConnectorType, type, kindCode);
            return nullptr;
        }
        // A loop is dashed just in the "UML" look, where lineOf gives it an ordinary labelled line
        // in place of a GrLoop.
        const bool dashed = type == "constraint" || type == "note_conn" || (type == "loop" && isUmlLook());
        line->setPen(pen(dashed ? 2 : 1));
        // The symbol sits at the start, so the component passed as `from` is the one at the
        // diamond.
        if (type == "aggregation" || type == "qualif_aggr") line->setStartSymbol(diamond());
        if (type == "constraint") line->setEndSymbol(triangle<GrTriangle>(constraintHead, brush(1)));
        if (isGeneralizationType(type.view())) addTriangle(line, type, startType);
        return line;
    }
    // The class made here is a promise to connectorOf, which casts the line back statically by the
    // same type names. Changing the line of a type here means changing its cast there.
    GrLabeledLine *lineOf(const String &type)
    {
        const std::string_view name = type.view();
        if (name == "association" || name == "aggregation" || name == "nary_assoc_conn") return new GrCadAssoc(this);
        if (name == "qualif_assoc" || name == "qualif_aggr") return new GrQualAssoc(this);
        // Has to stand before the next test, which takes "loop" in whatever look and would
        // otherwise swallow it.
        if (name == "loop" && !isUmlLook()) return new GrLoop(this);
        if (isGeneralizationType(name) || name == "loop" || name == "constraint" || name == "note_conn")
            return new GrLabeledLine(this);
        return nullptr;
    }
    // The connector class of the type around its line, made by `make` (a kind's class, the line
    // of that class, the association's background and foreground brushes).
    template <class Make> EditorConnector *connectorOf(const String &type, GrLabeledLine *drawn, Make make)
    {
        // Must come before the isAssociationType test, which is also true for "qualif_assoc" and
        // "qualif_aggr". With the order reversed they would become plain AssocConnectors and their
        // GrQualAssoc would be cast to GrCadAssoc.
        if (type.view().starts_with("qualif_"))
            return make(std::type_identity<QualConnector>(), static_cast<GrQualAssoc *>(drawn), brush(2), brush(1));
        if (type == "nary_assoc_conn")
            return make(std::type_identity<NAssocConnector>(), static_cast<GrCadAssoc *>(drawn), brush(2), brush(1));
        if (isAssociationType(type.view()))
            return make(std::type_identity<AssocConnector>(), static_cast<GrCadAssoc *>(drawn), brush(2), brush(1));
        if (isGeneralizationType(type.view())) return make(std::type_identity<RakeConnector>(), drawn);
        // Left for "loop", "constraint" and "note_conn", which need no brushes and no class of
        // their own.
        return make(std::type_identity<EditorConnector>(), drawn);
    }
    GrLineDiamond *diamond()
    {
        auto *made = new GrLineDiamond(this, diamondWidth, diamondLength);
        made->setPen(pen(1));
        made->setBrush(brush(2));
        return made;
    }
    // The one size serves as both width and height. The class is a parameter because the looks use
    // different triangle classes for generalisations.
    template <class Triangle> Triangle *triangle(float size, const Brush *fill)
    {
        auto *made = new Triangle(this, size, size);
        made->setPen(pen(1));
        made->setBrush(fill);
        return made;
    }
    // The triangle of a generalisation that does not start at its rake, the rake type's width:
    // a start symbol with the "{overlapping}" text in the "UML" look, an end symbol in any other.
    void addTriangle(GrLabeledLine *line, const String &type, const String &startType)
    {
        // For "overlap_gen_conn" the rake is "overlap_gen": starting there the line stays bare,
        // starting at a "cad_class" it gets a triangle. The match is exact, so a
        // "generalization_conn" that starts at an "overlap_gen" gets one too.
        const String rakeType = type == "generalization_conn" ? "generalization" : "overlap_gen";
        if (startType == rakeType) return;
        // The rake type's fact is used unchecked, so the knowledge base must hold both rake types.
        // The width comes from the fact and not from a drawn rake, whose width may be 0 in the
        // "UML" look.
        const auto size = float(CompKnowledgeDB::findNodeFact(rakeType)->defaultWidth);
        if (!isUmlLook()) {
            // Outside the "UML" look the fill alone tells the two apart: brush 1 for overlapping,
            // brush 2 for the ordinary one.
            line->setEndSymbol(triangle<GrUsdTriangle>(size, brush(type == "overlap_gen_conn" ? 1 : 2)));
            return;
        }
        line->setStartSymbol(triangle<GrTriangle>(size, brush(2)));
        if (type != "overlap_gen_conn") return;
        auto *overlapping = new GrText(this, FPoint(0, 0), textStyle(1), textStyle(1));
        overlapping->setAlignment(0, 2);
        overlapping->setText("{overlapping}");
        line->setLabel(overlapping);
    }
    static String storedStartType(const Connector &connector)
    {
        const GraphComponent from = connector->from();
        // A start whose state cannot be had does not stop the load. The default String matches no
        // rake, so a generalisation is then drawn with its triangle.
        return ensureStoredState(from.proxy()) ? from->type() : String();
    }

    // Follows nodeDrawing: no fact gives null silently, a fact without a drawing raises a message
    // first. "link_attrib" gets a drawing of no size, and its labels are of the hidden class.
    GrNode *connectedNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point)
    {
        if (fact && type == "propagation")
            return new GrPropagation(this, point, fact->defaultWidth, fact->defaultHeight, propagationHead, pen(1),
                                     brush(1), true);
        if (fact && type == "link_attrib") return new GrDummyNode(this, point, 0, 0);
        if (fact) raiseError(componentmessages::unknownConnectedNodeType, type, kindCode);
        return nullptr;
    }

    // The display text style's number: annotation for notes, bold for class names, else normal;
    // the editing style follows it.
    static int styleFor(const String &componentType, const String &labelType)
    {
        // Each result is the first of a pair, since build takes the next number for editing: 5 and
        // 6 for a note, 3 and 4 for a class name, 1 and 2 for the rest. An association's "name" is
        // derived like a class's but stays at 1.
        if (labelType == "note_text") return 5;
        return isClassType(componentType.view()) && labelType == "name" ? 3 : 1;
    }
    // The label class with the owner's or the record's leading arguments.
    template <class... Leading> FILabel *build(LabelClass kind, int style, Leading &&...leading)
    {
        const FontColor *display = textStyle(style), *editing = textStyle(style + 1);
        switch (kind) {
            case LabelClass::plain: return new EditorLabel(leading..., this, FPoint(), display, editing);
            case LabelClass::verified: return new ExtVerifiedLabel(leading..., this, FPoint(), display, editing);
            // Hidden labels take no position and no styles, so their constructor does not fit the
            // pattern of the others. The overloads of hiddenLabel sort out the two sets of leading
            // arguments.
            case LabelClass::hidden: return hiddenLabel(leading...);
            case LabelClass::derived: return new DerivedLabel(leading..., this, FPoint(), display, editing);
            case LabelClass::constraint: return new ConstrLabel(leading..., this, FPoint(), display, editing);
            case LabelClass::minWidth: return new SxMinWLabel(leading..., this, FPoint(), display, editing);
            // Stands for the syntax label and also ensures that every path through the switch
            // returns a label.
            default: return new SyntaxLabel(leading..., this, FPoint(), display, editing);
        }
    }
    static FILabel *hiddenLabel(FIComponent *component, const LabelFact *fact)
    {
        return new HiddenLabel(component, fact);
    }
    // The unnamed first parameter is there so that the leading arguments of a stored label match
    // this overload; it is the same collection as `this`.
    FILabel *hiddenLabel(ClassDiagram *, const CompLabel &label, int copy)
    {
        return new HiddenLabel(this, label, copy);
    }
};

}  // namespace pim::testing
