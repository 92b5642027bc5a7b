#pragma once

// The grammar of one attribute, shared by the class definition matrix and the link attribute
// box:
//
//     [marks] [name] [":" type] ["=" initial value up to the line's end]
//
// with the marks "/" (derived), "$" (class feature) and "*" (key) in any order. Building, the
// attribute's row (which rowFor gives by name) gets the consumed text as the text of its first
// label, a "de" reference over the name, a "cl" reference over the type, and the properties
// "is_derived", "is_class_feature", "key" and "initial_value".

#include "foundation/text/string.h"

#include <string>

namespace pim {

class FIComponent;
class FILabel;
class LabelFact;
class QualSpec;

class OmtAttrParser {
public:
    virtual ~OmtAttrParser() = default;

    // A "de" reference of the label over [begin, begin + length), qualified through `spec`; none
    // for a name that comes out empty.
    virtual void addNameRef(FILabel *label, const QualSpec &spec, int begin, int length);
    // The row (or node) that holds the attribute of that name.
    virtual FIComponent *rowFor(const String &name) = 0;
    // What qualifies the attribute names.
    virtual QualSpec qualifier() = 0;

    // One attribute at pos: 0 with pos past it, or -1 when it is missing or a ":" has no type
    // before more text. With `build` it writes the attribute's row.
    int parse(const String &text, unsigned &pos, int build);
    // Appends the text of the row's first label.
    static void appendText(std::string &text, FIComponent *row);
    // The knowledge of the label under its component's type; null when there is none.
    static const LabelFact *labelFactOf(const FILabel *label);

    int acceptMarks = 1;  // read the marks before the name

private:
    // Whether the label already holds the attribute's text and references: the same text, and
    // a name qualified as the qualifier says. Rebuilding them would only churn the records.
    bool isUnchanged(const FILabel *label, const String &attribute, bool hasName);
};

}  // namespace pim
