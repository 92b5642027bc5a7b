#pragma once

// The class diagram of the tests until the class diagram's own collection exists: the test
// collection with the definition matrices of its classes (DiagramCollection first, as the
// class diagram has it), building classes and containers as class symbols in the drawings of
// the class diagram. Stored "name" labels are derived labels, stored "attributes" and
// "methods" labels verified ones; new labels are so on classes only.

#include "diagram/components/classsymbol.h"
#include "diagram/components/core/nodeconofact.h"
#include "diagram/components/derivedlabel.h"
#include "diagram/components/diagramcollection.h"
#include "diagram/components/extverifiedlabel.h"
#include "diagram/components/tests/collectionfixture.h"
#include "graphics/groverlrectangle.h"

namespace pim::testing {

class ClassCollection : public DiagramCollection, public TestCollection {
public:
    // Destroyed after the image, the entries outlive the classes that release them.
    ClassCollection() : DiagramCollection("cdm", "cl") {}

    static bool isClassType(const String &type) { return type == "cad_class" || type == "cad_container"; }

    EditorComponent *newNode(const String &type, const FPoint &point) override
    {
        if (!isClassType(type)) return TestCollection::newNode(type, point);
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        auto *symbol = new ClassSymbol(this, fact, drawingOf(type, point));
        symbol->addMissingLabels();
        symbol->resizeToLabels(1);
        return symbol;
    }
    FINode *loadNode(const Node &node, int copy) override
    {
        const String type = node->type();
        if (!isClassType(type)) return TestCollection::loadNode(node, copy);
        return new ClassSymbol(this, node, copy, CompKnowledgeDB::findCompFact(type), drawingOf(type, FPoint()));
    }
    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        const String &type = label->type();
        if (type == "name") return new DerivedLabel(this, label, copy, this, FPoint(), &testStyle, &testStyle);
        if (type == "attributes" || type == "methods")
            return new ExtVerifiedLabel(this, label, copy, this, FPoint(), &testStyle, &testStyle);
        return TestCollection::loadLabel(label, copy);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        if (!isClassType(component->type())) return TestCollection::newLabel(component, fact);
        if (fact->type == "name") return new DerivedLabel(component, fact, this, FPoint(), &testStyle, &testStyle);
        return new ExtVerifiedLabel(component, fact, this, FPoint(), &testStyle, &testStyle);
    }
    // The diagram, then the matrices its classes hold open.
    ORB_Sequence<Diagram> lockedFiles() override
    {
        ORB_Sequence<Diagram> files = CompCollection::lockedFiles();
        for (int k = 0; k < componentCount(); ++k)
            if (auto *symbol = rttiCast<ClassSymbol>(componentAt(k))) symbol->appendOpenDefinition(files);
        return files;
    }

    ClassSymbol *newClass(const char *type, const FPoint &point)
    {
        auto *symbol = static_cast<ClassSymbol *>(newNode(type, point));
        symbol->show();
        return symbol;
    }

private:
    GrNode *drawingOf(const String &type, const FPoint &point)
    {
        const NodeConoFact *fact = dynamic_cast<const NodeConoFact *>(CompKnowledgeDB::findCompFact(type));
        const float width = fact ? float(fact->defaultWidth) : 120;
        const float height = fact ? float(fact->defaultHeight) : 120;
        GrNode *drawing = type == "cad_container"
                              ? static_cast<GrNode *>(new GrOverlRectangle(this, point, width, height))
                              : new GrRectangle(this, point, width, height);
        drawing->setPen(pen(1));
        return drawing;
    }
};

// A class diagram of the tests on the recording device.
using ClassFixture = DrawnCollectionFixture<ClassCollection>;

}  // namespace pim::testing
