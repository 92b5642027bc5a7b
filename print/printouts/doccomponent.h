#pragma once

// One section of a document outline: a row of type "section" of the outline's matrix, whose one
// cell "section" carries the label "sectionName" (the name the user sees) and, once the name has
// a character that is not white space, an item reference "section" over the whole name, which
// makes the section an item of the repository. Its indentation level is the row's property
// "indentation" (absent: 0). Everything goes through the matrix image's change lists.

#include "diagram/image/matrix/firow.h"

namespace pim {

class DocStructure;
class FILabel;

class DocComponent : public FIRow {
public:
    // A stored row of the structure's matrix, as the matrix load makes it.
    DocComponent(DocStructure *structure, const Row &row, int copy);
    // A new section without a name, as the structure's first.
    explicit DocComponent(DocStructure *structure);

    void *castTo(const std::type_info &type) override;

    // The section label's text; empty without cell or label.
    String uiName() const;
    // "/" becomes "_" (every one: a name is one path component where the sections are written
    // out); the reference is added once the text holds a character that is not white space.
    void setUiName(const String &text);
    int indentation();
    void setIndentation(int level);
    DocStructure *structure() const;

    // The "sectionName" label of the section cell, or null.
    FILabel *nameLabel() const;
};

// The name as it is stored: every "/" replaced by "_".
String storedSectionName(const String &name);

}  // namespace pim
