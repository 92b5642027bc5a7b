#pragma once

// The multiplicity-and-constraint texts of an association's ends. A text is a list of elements
// separated by ","; an element is a multiplicity or anything else (a constraint in braces). The
// connector stores a multiplicity kind ("one", "many", "optional" or empty) and a list in the
// stored form, and shows it in the look of Q5_diagram_look:
//
//     typed (UML)         stored list     kind         shown (UML)
//     1..*                1+              many         1..*
//     0..1,{ordered}      {ordered}       optional     {ordered}, 0..1
//     *..5                0-5             many         0..5
//     (empty)             (empty)         many         *
//
// In the "OMT" look the list is the typed text and the kind stays; the line shows the kind.
// The conversions never fail: what is no multiplicity stays a plain element.

#include "diagram/components/class/multspec.h"
#include "foundation/text/string.h"

namespace pim {

class AssocConstrParser {
public:
    // The next element from pos: up to the next "," (skipped) or just after the next "}";
    // false at the end of the text.
    static bool nextElement(const String &text, unsigned &pos, String &element);
    // "," (with withBlank ", ") before the element unless the list is empty.
    static void appendElement(String &list, const String &element, int withBlank);
    // "1" one, "0..1" optional, "*" many (white space ignored); else empty.
    static String keywordKind(const String &element);
    static String storedFromKind(const String &kind);
    static String umlFromKind(const String &kind);
    // One multiplicity in the UML form (1, *, 0..1, 1..*) or the stored form (1, 1+, 1-2);
    // false when the element is none.
    static bool parseUml(const String &element, MultSpec &spec);
    static bool parseStored(const String &element, MultSpec &spec);
    static String storedText(const MultSpec &spec);
    static String umlText(const MultSpec &spec);
    // The kind of a multiplicity; bounds compare byte by byte, whatever the locale.
    static String kindOf(const MultSpec &spec);
    static String combineKinds(const String &first, const String &second);
    // A typed UML text as the stored list and its kind; blank elements are left out.
    static void fromUml(const String &text, String &list, String &kind);
    // The UML text shown for a stored list and kind.
    static String toUml(const String &list, const String &kind);

    // A typed text as the connector stores it in the current look: its list and kind.
    static void storeTyped(const String &typed, String &list, String &kind);
    // The text a constraint label shows in the current look.
    static String shownText(const String &list, const String &kind);
};

}  // namespace pim
