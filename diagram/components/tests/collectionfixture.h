#pragma once

// A small collection of the tests: plain components of some types on an in-memory graph image
// drawn on the recording device: box nodes (a rectangle, geometry in the node record),
// connectors with their segments, and connected nodes that are no drawing. Labels are plain
// editor labels in the one test style.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/finode.h"
#include "graphics/attributes/brush.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/attributes/pen.h"

namespace pim::testing {

class TestCollection;

// A free node drawn as a rectangle; selected, it is listed among its collection's nodes (when
// it lies in one).
class BoxNode : public FINode, public EGraphNode {
public:
    BoxNode(FIFileInfo *image, GrPicture *picture, const char *type, const FRectangle &box)
        : FINode(image, type),
          EGraphNode(CompKnowledgeDB::findCompFact(type), new GrRectangle(picture, box.origin, box.width, box.height))
    {}
    BoxNode(FIFileInfo *image, GrPicture *picture, const Node &node, int copy)
        : FINode(image, node, copy),
          EGraphNode(CompKnowledgeDB::findCompFact(FINode::type()), new GrRectangle(picture, FPoint(0, 0), 40, 20))
    {}
    ~BoxNode() override { deselect(); }
    using FIComponent::type;
    void *castTo(const std::type_info &type) override
    {
        if (isClass<BoxNode>(type)) return this;
        return RTTI::uniqueCast(type, FINode::castTo(type), EGraphNode::castTo(type));
    }
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    void addToSelectionList() override
    {
        if (CompCollection *collection = CompCollection::holding(this)) collection->selectedNodes().append(this);
    }
    void removeFromSelectionList() override
    {
        if (CompCollection *collection = CompCollection::holding(this)) collection->selectedNodes().remove(this);
    }
    void storePosition(const FPoint &p) override { setPosition(p.x, p.y); }
    FPoint storedPosition() override { return FPoint(x(), y()); }
    void storeSize(float width, float height) override { setSize(width, height); }
    float storedWidth() override { return sizeX(); }
    float storedHeight() override { return sizeY(); }
};

// A connected node that is no drawing: enough to be counted, selected and destroyed.
class PlainCoNode : public FIConnectedNode, public UndrawnComponent {
public:
    PlainCoNode(FIFileInfo *image, const char *type, FIGraphComponent *owner)
        : FIConnectedNode(image, type, owner), UndrawnComponent(type)
    {}
    ~PlainCoNode() override { deselect(); }
    using FIComponent::type;
    void *castTo(const std::type_info &type) override
    {
        if (isClass<PlainCoNode>(type)) return this;
        return RTTI::uniqueCast(type, FIConnectedNode::castTo(type), EditorComponent::castTo(type));
    }
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    void addToSelectionList() override { CompCollection::holding(this)->selectedConnectedNodes().append(this); }
    void removeFromSelectionList() override { CompCollection::holding(this)->selectedConnectedNodes().remove(this); }
};

inline const FontColor testStyle{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
inline const Brush testBrush{0, Color(0, 0, 0)};
inline const Pen testPen{0, 1, Color(0, 0, 0)};

inline DisplayResources testResources()
{
    DisplayResources resources;
    for (const FontColor *&style : resources.textStyles) style = &testStyle;
    for (const Brush *&brush : resources.brushes) brush = &testBrush;
    for (const Pen *&pen : resources.pens) pen = &testPen;
    return resources;
}

// The collection of the tests: plain editor labels, box nodes and connectors of any type.
class TestCollection : public CompCollection {
public:
    TestCollection() : CompCollection(testResources()) {}

    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        return new EditorLabel(this, label, copy, this, FPoint(), &testStyle, &testStyle);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        return new EditorLabel(component, fact, this, FPoint(), &testStyle, &testStyle);
    }
    FINode *loadNode(const Node &node, int copy) override { return new BoxNode(this, this, node, copy); }
    FIConnector *loadConnector(const Connector &connector, int copy) override
    {
        return new EditorConnector(this, connector, copy, CompKnowledgeDB::findCompFact("association"), line());
    }

    BoxNode *box(const char *type, const FRectangle &box)
    {
        auto *node = new BoxNode(this, this, type, box);
        node->show();
        return node;
    }
    EditorConnector *connect(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                             const FPoint &end)
    {
        auto *connector = new EditorConnector(this, CompKnowledgeDB::findCompFact(type), line(), start, from, to);
        connector->setEndPoint(end);
        connector->show();
        return connector;
    }
    GrLabeledLine *line()
    {
        auto *line = new GrLabeledLine(this);
        line->setPen(&testPen);
        return line;
    }
};

// A test collection drawn on the recording device.
template <class Collection> struct DrawnCollectionFixture : ComponentFixture {
    DrawnCollectionFixture() { collection.setDevice(&device); }

    GrRecordingDevice device;
    Collection collection;
};

using CollectionFixture = DrawnCollectionFixture<TestCollection>;

}  // namespace pim::testing
