/*
 * Reads one attribute by moving a local position through marks, name, type and initial value, and
 * when building writes the result into the row that rowFor returns. The caller's position moves
 * only on success, so a failed parse leaves it where it was. The label keeps the consumed text
 * whole, while the row's properties repeat the marks and the value from the same scan.
 */
#include "diagram/components/class/omtattrparser.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"

namespace pim {

namespace {

struct AttributeMarks {
    bool derived = false;
    bool classFeature = false;
    bool key = false;
};

// Loops until a pass matches none of the three marks, so order and repetition do not matter: "/$"
// and "$/" set the same flags.
AttributeMarks readMarks(const String &text, unsigned &pos)
{
    AttributeMarks marks;
    LabPunctuation slash(1, '/');
    LabPunctuation dollar(1, '$');
    LabPunctuation star(1, '*');
    for (;;) {
        if (slash.match(text, pos) == 0)
            marks.derived = true;
        else if (dollar.match(text, pos) == 0)
            marks.classFeature = true;
        else if (star.match(text, pos) == 0)
            marks.key = true;
        else
            return marks;
    }
}

const char *flag(bool set)
{
    return set ? "1" : "";
}

// The value as stored: the token's text up to its first line feed.
String initialValue(const LabIdent &value, const String &text)
{
    std::string_view matched = text.view().substr(unsigned(value.start()), unsigned(value.length()));
    // Without a line feed find gives npos, and substr then keeps the whole token.
    return String(matched.substr(0, matched.find('\n')));
}

}  // namespace

void OmtAttrParser::addNameRef(FILabel *label, const QualSpec &spec, int begin, int length)
{
    spec.makeItemRef(label, "de", begin, length);
}

const LabelFact *OmtAttrParser::labelFactOf(const FILabel *label)
{
    const FIComponent *owner = label->component();
    const CompFact *fact = owner ? CompKnowledgeDB::findCompFact(owner->type()) : nullptr;
    return fact ? fact->findLabelFact(label->type()) : nullptr;
}

bool OmtAttrParser::isUnchanged(const FILabel *label, const String &attribute, bool hasName)
{
    if (attribute != label->value()) return false;
    if (!hasName) return true;
    // Equal text is not enough for a named attribute: with its first reference gone or qualified
    // otherwise, the label has to be rebuilt.
    return !label->itemRefs().isEmpty() && qualifier().qualifies(label->itemRefs().first());
}

int OmtAttrParser::parse(const String &text, unsigned &pos, int build)
{
    const unsigned start = pos;
    unsigned at = pos;
    const AttributeMarks marks = acceptMarks ? readMarks(text, at) : AttributeMarks();
    LabIdent name(1);
    const bool hasName = name.match(text, at) == 0;
    LabPunctuation colon(1, ':');
    LabIdent type(1);
    bool hasType = false;
    if (colon.match(text, at) == 0) {
        hasType = type.match(text, at) == 0;
        // A colon that ends the text passes without a type, so "a:" is accepted; a colon before
        // text that is no type fails.
        if (!hasType && at < text.length()) return -1;
    }
    LabPunctuation equals(1, '=');
    LabIdent value(1, String("\n"));
    // An "=" without a value is still consumed and stays in the label's text; the initial value is
    // then stored empty.
    const bool hasValue = equals.match(text, at) == 0 && value.match(text, at) == 0;
    // Nothing consumed means no attribute. A mark alone does move the position, so it passes, and
    // rowFor is then asked with an empty name.
    if (at == start) return -1;
    if (build) {
        FIComponent *row = rowFor(hasName ? name.strippedText(text) : String());
        FILabel *label = row && !row->labels().isEmpty() ? row->labels().first() : nullptr;
        const String attribute(text.view().substr(start, at - start));
        if (label && !isUnchanged(label, attribute, hasName)) {
            label->deleteItemRefs();
            label->setValue(attribute);
            // Token positions count from the beginning of `text`, but the label holds only the
            // part from `start`: with start 10 and a name at 12, the reference begins at 2.
            if (hasName) addNameRef(label, qualifier(), name.start() - int(start), name.length());
            if (hasType) makeDirectRef(label, labelFactOf(label), "cl", type.start() - int(start), type.length());
        }
        // The properties are written on every build, even when the label was left as it is.
        if (row) {
            row->setProperty("is_class_feature", flag(marks.classFeature));
            row->setProperty("is_derived", flag(marks.derived));
            row->setProperty("key", flag(marks.key));
            row->setProperty("initial_value", hasValue ? initialValue(value, text) : String());
        }
    }
    pos = at;
    return 0;
}

void OmtAttrParser::appendText(std::string &text, FIComponent *row)
{
    if (!row->labels().isEmpty()) text += row->labels().first()->value().view();
}

}  // namespace pim
