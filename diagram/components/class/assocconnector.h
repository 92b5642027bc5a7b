#pragma once

// An association of the class diagram ("association", "aggregation"): a connector with a role
// name and a multiplicity-and-constraint text at each end, drawn by its line beside the end,
// and the association's name on one of its segments.
//
// The multiplicity of an end lives in two properties, its kind and its list in the stored form
// ("mult_kind_start", "mult_spec_start", and the same for the end). The UML look (any look
// other than "OMT") shows the list as a UML text in the constraint label and stores what is
// typed there converted; the "OMT" look stores the typed text and shows the kind as a circle at
// the line's end, filled for "many", none for "one", hollow otherwise. The circles are built
// once, at the first showMultiplicity: a later change of the kinds shows after a reload.
//
//     typed (UML)   mult_spec   mult_kind   shown after prepare
//     1..*          1+          many        1..*
//     (empty)       (empty)     many        *

#include "diagram/components/class/assocconstrparser.h"
#include "diagram/components/framework/editorconnector.h"

#include <vector>

namespace pim {

class Brush;
class EditorLabel;
class GrCadAssoc;
class GrLineSymbol;

class AssocConnector : public EditorConnector, public AssocConstrParser {
public:
    // The constraint label of an end and the two properties that hold its multiplicity.
    struct MultiplicityEnd {
        const char *labelType;
        const char *specProperty;
        const char *kindProperty;
    };

    // The circles are filled with `filled` for "many" and `hollow` otherwise (the collection's
    // foreground and background brushes); neither is owned.
    AssocConnector(CompCollection *collection, const CompFact *fact, GrCadAssoc *line, const FPoint &start,
                   EditorComponent *from, EditorComponent *to, const Brush *hollow, const Brush *filled);
    AssocConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact, GrCadAssoc *line,
                   const Brush *hollow, const Brush *filled);
    void *castTo(const std::type_info &type) override;

    // The end labels go into the line's text slots beside their ends.
    void addLabel(FILabel *label) override;
    // In the UML look the constraint labels are stored by commit itself, converted, so that an
    // unchanged text writes nothing.
    void commitLabels() override;
    // The labels and points, the scopes of the role names, then the multiplicities.
    void commit() override;
    void prepare() override;
    // In the UML look a constraint label takes the other's list with its own kind.
    void copyLabelTexts(EditorComponent *other) override;
    // The previous and the next label in the cycle of labelCycle; with none given, the last and
    // the first.
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;

    // The constraint texts in the UML look, else the end circles, once.
    virtual void showMultiplicity();
    virtual int isConstraintLabel(const String &labelType);
    // The labels in the order the label commands step through: name, start role, start
    // multiplicity, end role, end multiplicity; those missing are left out.
    virtual std::vector<FILabel *> labelCycle();
    // The constraint labels and the properties they are stored in.
    virtual std::vector<MultiplicityEnd> multiplicityEnds();

    GrCadAssoc *cadLine() const;
    int symbolsShown() const { return symbolsShown_; }

protected:
    // The drawn label of the type, or null.
    EditorLabel *drawnLabel(const char *labelType);
    // The labels of the types in order, the name as the segment label.
    std::vector<FILabel *> labelsOf(std::initializer_list<const char *> types);
    // A circle for the kind at an end, or null for "one".
    GrLineSymbol *circleFor(const String &kind);
    void setStartCircle(GrLineSymbol *circle);
    void setEndCircle(GrLineSymbol *circle);
    // The line places its symbols and end texts again.
    void refreshLine();
    void markSymbolsShown() { symbolsShown_ = 1; }

private:
    // Each end's constraint label written into its properties and its stored text.
    void storeMultiplicities();
    // The role at each end is a name in the class at the other end.
    void scopeRoles();

    int symbolsShown_ = 0;
    const Brush *hollowBrush_;  // not owned
    const Brush *filledBrush_;  // not owned
};

}  // namespace pim
