#pragma once

// A qualified association ("qualif_assoc", "qualif_aggr"): an association with a qualifier box
// at its start, between the class and the line, holding the "qualifier" label. The box sits on
// the side of the class where the line leaves it, and the qualifier text is aligned to that
// side (above: centred over the box; right: starting at the class).

#include "diagram/components/class/assocconnector.h"

namespace pim {

class GrQualAssoc;

class QualConnector : public AssocConnector {
public:
    // A new one takes the side of where it leaves its class at once.
    QualConnector(CompCollection *collection, const CompFact *fact, GrQualAssoc *line, const FPoint &start,
                  EditorComponent *from, EditorComponent *to, const Brush *hollow, const Brush *filled);
    QualConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact, GrQualAssoc *line,
                  const Brush *hollow, const Brush *filled);
    void *castTo(const std::type_info &type) override;

    // The "qualifier" label becomes the box's text; the others as for every association.
    void addLabel(FILabel *label) override;
    // An edited qualifier gets a box that fits it.
    void labelEdited(FILabel *label) override;
    // The side of the class's box that the line leaves through: left 3, else top 0, else
    // right 2, else bottom 1; a start inside the box (a centred end) keeps the side.
    void lineChanged() override;
    // The qualifier follows the end multiplicity.
    std::vector<FILabel *> labelCycle() override;

    GrQualAssoc *qualLine() const;
};

}  // namespace pim
