/*
 * RakeCollection overrides the factory methods of TestCollection: it builds the rake,
 * generalisation and link attribute types itself and hands most others on. For each of its own
 * types it makes the drawing first, then the component around it, and then asks the component to
 * add its missing labels, whose class newLabel picks by the type of the component they belong to.
 * The factories leave their result unshown; rake, generalize and linkAttributes wrap them and show
 * it. The diagram look is read while a bar or triangle is built, so a test has to set it before it
 * makes a component.
 */
#pragma once

// The class diagram's rakes and link attribute boxes as the class diagram builds them, until it
// exists: rake bars and generalisation connectors with their triangles, link attribute boxes
// with their hidden attribute nodes, each with the drawing and the label classes of the class
// diagram, on the test collection; classes are plain box nodes.

#include "diagram/components/diagramlook.h"
#include "diagram/components/extverifiedlabel.h"
#include "diagram/components/hiddenlabel.h"
#include "diagram/components/linkattrbox.h"
#include "diagram/components/rakeconnector.h"
#include "diagram/components/rakenode.h"
#include "diagram/components/reusenono.h"
#include "diagram/components/tests/collectionfixture.h"
#include "graphics/grdummynode.h"
#include "graphics/grhorline.h"
#include "graphics/grrecthorline.h"
#include "graphics/grtext.h"
#include "graphics/grtriangle.h"
#include "graphics/grusdtriangle.h"

namespace pim::testing {

class RakeCollection : public TestCollection {
public:
    EditorComponent *newNode(const String &type, const FPoint &point) override
    {
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        // Unlike the connector factory below, this one returns null for a type without a fact and
        // does not ask TestCollection, so the branches that follow can rely on the fact.
        if (!fact) return nullptr;
        EditorNode *node = nullptr;
        if (type == "generalization" || type == "overlap_gen") {
            // In the "UML" look a bar starts with no width of its own, in any other with the
            // default width of its type, which is 20 for "generalization". The bar's tests show
            // the effect: a single drop at 160 leaves a bar 0 wide in "UML" and 20 wide in "OMT".
            const float width = isUmlLook() ? 0 : float(CompKnowledgeDB::findNodeFact(type)->defaultWidth);
            auto *bar = new GrHorLine(this, point, width, 1);
            bar->setPen(&testPen);
            node = new RakeNode(this, fact, bar);
        } else if (type == "link_attr_box") {
            auto *box = new GrRectHorLine(this, point, 120, 40);
            box->setPen(&testPen);
            node = new LinkAttrBox(this, fact, box);
        } else {
            return TestCollection::newNode(type, point);
        }
        node->addMissingLabels();
        // The labels have to be there before the node is fitted to them. A node that is not an
        // AutoResizeNode is skipped here.
        if (auto *sized = rttiCast<AutoResizeNode>(node)) sized->resizeToLabels(1);
        return node;
    }
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override
    {
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        // A type without a fact goes to TestCollection as well, so from here on the fact is set
        // and the type is one of the two rake connectors.
        if (!fact || (type != "generalization_conn" && type != "overlap_gen_conn"))
            return TestCollection::newConnector(type, start, from, to);
        GrLabeledLine *drawn = line();
        const String rakeType = type == "generalization_conn" ? "generalization" : "overlap_gen";
        // A connector that starts at a rake of its own kind is a drop to a subclass and stays
        // bare. One that starts nowhere or at any other type gets the triangle, and so does a
        // "generalization_conn" that starts at an "overlap_gen" bar, because the two types must
        // match.
        if (!from || from->type() != rakeType) addTriangle(drawn, type, rakeType);
        auto *connector = new RakeConnector(this, fact, drawn, start, from, to);
        connector->addMissingLabels();
        return connector;
    }
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
        // Only the link attribute node is made here. It has a dummy drawing, takes its place on
        // the owner first and gets its labels after that.
        if (type != "link_attrib") return TestCollection::newConnectedNode(type, point, owner);
        auto *node = new ReuseNono(this, CompKnowledgeDB::findCompFact(type), new GrDummyNode(this), owner);
        node->placeAt(point);
        node->addMissingLabels();
        return node;
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        if (component->type() == "link_attrib") return new HiddenLabel(component, fact);
        if (component->type() == "link_attr_box")
            return new ExtVerifiedLabel(component, fact, this, FPoint(), &testStyle, &testStyle);
        return TestCollection::newLabel(component, fact);
    }

    // Built and shown as the editor builds them.
    RakeNode *rake(const FPoint &at, const char *type = "generalization")
    {
        // The type must be "generalization" or "overlap_gen", as only these build a RakeNode here.
        auto *node = rttiCast<RakeNode>(newNode(type, at));
        node->show();
        return node;
    }
    RakeConnector *generalize(EditorComponent *from, const FPoint &start, EditorComponent *to, const FPoint &end,
                              const char *type = "generalization_conn")
    {
        // The start goes in with the constructor, the end follows before the connector is shown.
        // Neither point is computed, so the caller decides where the line meets the bar or the
        // class.
        auto *connector = rttiCast<RakeConnector>(newConnector(type, start, from, to));
        connector->setEndPoint(end);
        connector->show();
        return connector;
    }
    LinkAttrBox *linkAttributes(const FPoint &at)
    {
        auto *box = rttiCast<LinkAttrBox>(newNode("link_attr_box", at));
        box->show();
        return box;
    }

private:
    // The triangle of a generalisation that does not start at its rake: the rake type's default
    // size; a start symbol with the "{overlapping}" text in the "UML" look, an end symbol in any
    // other.
    void addTriangle(GrLabeledLine *drawn, const String &type, const String &rakeType)
    {
        // The size is read from the rake's node fact, not from the connector's, and serves as both
        // width and length, so a "generalization" triangle is 20 by 20.
        const auto size = float(CompKnowledgeDB::findNodeFact(rakeType)->defaultWidth);
        if (isUmlLook()) {
            auto *triangle = new GrTriangle(this, size, size);
            triangle->setPen(&testPen);
            triangle->setBrush(&testBrush);
            // A generalisation runs from the superclass to the bar, so a start symbol lies at the
            // superclass, while the end symbol of the other looks lies at the bar.
            drawn->setStartSymbol(triangle);
            if (type == "overlap_gen_conn") {
                auto *overlapping = new GrText(this, FPoint(0, 0), &testStyle, &testStyle);
                overlapping->setAlignment(0, 2);
                overlapping->setText("{overlapping}");
                drawn->setLabel(overlapping);
            }
            return;
        }
        auto *triangle = new GrUsdTriangle(this, size, size);
        triangle->setPen(&testPen);
        triangle->setBrush(&testBrush);
        drawn->setEndSymbol(triangle);
    }
};

struct RakeFixture : ComponentFixture {
    RakeFixture() { collection.setDevice(&device); }

    // Declared before the collection, so the device exists before the collection is built and is
    // destroyed after it.
    GrRecordingDevice device;
    RakeCollection collection;
};

}  // namespace pim::testing
