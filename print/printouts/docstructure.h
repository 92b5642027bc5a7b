#pragma once

// The outline of a document, stored as a matrix diagram: an ordered list of sections
// (DocComponent), each a row of the matrix, in the order of the matrix's chain of rows. Loading,
// editing and saving are the matrix image's own; every row it loads is made a section. The
// image owns the sections: clearing or deleting the structure deletes them.
//
//     DocStructure outline;
//     if (outline.edit(matrix) != 0) ...         // the image's messages are raised
//     (new DocComponent(&outline))->setUiName("Introduction");
//     outline.save();                            // one "saveMatrix"

#include "diagram/image/matrix/fimatrix.h"

namespace pim {

class DocComponent;

class DocStructure : public FIMatrix {
public:
    // Every row the image loads or reads is a section.
    FIRow *newRow(const Row &row, int copy) override;

    DocComponent *firstComponent() const;
    DocComponent *lastComponent() const;
    // The first section, from the first row on, one of whose reference's names (compact, then
    // as written) is the name with "/" stored as "_", or the name as given (sections stored
    // before names were stored so); null when none. A section without reference is never found.
    DocComponent *findComponent(const String &name) const;
};

// The section of a row of a structure, or null.
DocComponent *sectionOf(FIRow *row);

}  // namespace pim
