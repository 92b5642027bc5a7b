#pragma once

// The association connectors in the test collection, built as a class diagram builds them:
// "association" on a GrCadAssoc, "aggregation" with its diamond at the start, the qualified
// ones on a GrQualAssoc, an n-ary leg on a GrCadAssoc. A new one gets the collection's
// multiplicity kinds (an n-ary leg the start's only), its labels and its multiplicities shown
// at once. An association's name is a DerivedLabel, its constraints are ConstrLabels, its other
// labels SxMinWLabels; so are an n-ary leg's; a class's name is a DerivedLabel. Nodes are
// boxes of any type.

#include "diagram/components/assocconnector.h"
#include "diagram/components/constrlabel.h"
#include "diagram/components/derivedlabel.h"
#include "diagram/components/nassocconnector.h"
#include "diagram/components/qualconnector.h"
#include "diagram/components/sxminwlabel.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/fisegment.h"
#include "graphics/grcadassoc.h"
#include "graphics/grlinediamond.h"
#include "graphics/grqualassoc.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/connector.h"

#include <string_view>

namespace pim::testing {

// Told apart from each other and from the collection's one test brush.
inline const Brush foregroundBrush{1, Color(0, 0, 0)};
inline const Brush backgroundBrush{1, Color(255, 255, 255)};

inline bool isAssociationType(std::string_view type)
{
    return type == "association" || type == "aggregation" || type == "qualif_assoc" || type == "qualif_aggr";
}

class AssocCollection : public TestCollection {
public:
    enum class LabelClass { plain, derived, constraint, minWidth };

    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        const FIComponent *owner = findComponent(Component(identityOf(label->component())));
        return build(classFor(owner, label->type()), this, label, copy);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        return build(classFor(component, fact->type), component, fact);
    }
    FIConnector *loadConnector(const Connector &connector, int copy) override
    {
        const String type = connector->type();
        if (GrCadAssoc *line = associationLine(type)) {
            const CompFact *fact = CompKnowledgeDB::findCompFact(type);
            if (type.view().starts_with("qualif_"))
                return new QualConnector(this, connector, copy, fact, static_cast<GrQualAssoc *>(line),
                                         &backgroundBrush, &foregroundBrush);
            if (type == "nary_assoc_conn")
                return new NAssocConnector(this, connector, copy, fact, line, &backgroundBrush, &foregroundBrush);
            return new AssocConnector(this, connector, copy, fact, line, &backgroundBrush, &foregroundBrush);
        }
        return TestCollection::loadConnector(connector, copy);
    }
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override
    {
        GrCadAssoc *line = associationLine(type);
        if (!line) return nullptr;
        const CompFact *fact = CompKnowledgeDB::findCompFact(type);
        AssocConnector *connector;
        if (type.view().starts_with("qualif_"))
            connector = new QualConnector(this, fact, static_cast<GrQualAssoc *>(line), start, from, to,
                                          &backgroundBrush, &foregroundBrush);
        else if (type == "nary_assoc_conn")
            connector = new NAssocConnector(this, fact, line, start, from, to, &backgroundBrush, &foregroundBrush);
        else
            connector = new AssocConnector(this, fact, line, start, from, to, &backgroundBrush, &foregroundBrush);
        connector->createProperty("mult_kind_start", startMultiplicityKind);
        if (type != "nary_assoc_conn") connector->createProperty("mult_kind_end", endMultiplicityKind);
        connector->addMissingLabels();
        connector->showMultiplicity();
        return connector;
    }

    // A new association between the components, ending at the point, shown.
    AssocConnector *associate(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                              const FPoint &end)
    {
        auto *connector = static_cast<AssocConnector *>(newConnector(type, start, from, to));
        connector->setEndPoint(end);
        connector->show();
        return connector;
    }

    // The component a label's class is chosen by: a segment's connector.
    static String componentTypeOf(const FIComponent *component)
    {
        if (!component) return String();
        if (const auto *segment = dynamic_cast<const FISegment *>(component); segment && segment->connector())
            return segment->connector()->type();
        return component->type();
    }
    static LabelClass classFor(const FIComponent *component, const String &labelType)
    {
        const String type = componentTypeOf(component);
        const bool association = isAssociationType(type.view());
        if (labelType == "name" && (association || type == "cad_class")) return LabelClass::derived;
        if (association || type == "nary_assoc_conn") {
            const bool constraint =
                labelType == "constraint" || labelType == "constraint_start" || labelType == "constraint_end";
            return constraint ? LabelClass::constraint : LabelClass::minWidth;
        }
        return LabelClass::plain;
    }

    String startMultiplicityKind;
    String endMultiplicityKind;

private:
    // The drawing of an association type, or null for another type.
    GrCadAssoc *associationLine(const String &type)
    {
        GrCadAssoc *line = nullptr;
        if (type == "association" || type == "aggregation" || type == "nary_assoc_conn")
            line = new GrCadAssoc(this);
        else if (type == "qualif_assoc" || type == "qualif_aggr")
            line = new GrQualAssoc(this);
        if (!line) return nullptr;
        line->setPen(&testPen);
        if (type == "aggregation" || type == "qualif_aggr") {
            auto *diamond = new GrLineDiamond(this, 12, 20);
            diamond->setPen(&testPen);
            diamond->setBrush(&backgroundBrush);
            line->setStartSymbol(diamond);
        }
        return line;
    }
    // The label class with the owner's or the record's leading arguments.
    template <class... Leading> FILabel *build(LabelClass kind, Leading &&...leading)
    {
        switch (kind) {
            case LabelClass::derived: return new DerivedLabel(leading..., this, FPoint(), &testStyle, &testStyle);
            case LabelClass::constraint: return new ConstrLabel(leading..., this, FPoint(), &testStyle, &testStyle);
            case LabelClass::minWidth: return new SxMinWLabel(leading..., this, FPoint(), &testStyle, &testStyle);
            default: return new EditorLabel(leading..., this, FPoint(), &testStyle, &testStyle);
        }
    }
};

// An association collection drawn on the recording device.
struct AssocFixture : ComponentFixture {
    AssocFixture() { collection.setDevice(&device); }

    GrRecordingDevice device;
    AssocCollection collection;
};

}  // namespace pim::testing
