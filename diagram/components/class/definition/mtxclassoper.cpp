#include "diagram/components/class/definition/mtxclassoper.h"

#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/knowledge/syntax/labconstraint.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/framework/directitemref.h"
#include "diagram/components/class/definition/mtxparamlist.h"
#include "diagram/components/class/omtattrparser.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/nodes/reuserow.h"
#include "diagram/image/filabel.h"
#include "foundation/configuration/q5environment.h"
#include "repository/content/levelcontext.h"

namespace pim {

namespace {

// The visibility marks and the access each stands for ("+" removes the property).
struct AccessMark {
    const char *mark;
    const char *access;
};
constexpr AccessMark accessMarks[] = {{"+", ""}, {"#", "Protected"}, {"-", "Private"}};

// What a parse of one operation found.
struct Operation {
    const AccessMark *mark = nullptr;
    unsigned textBegin = 0;  // where the row's text begins: after the mark and the blanks before it
    bool classFeature = false;
    bool isAbstract = false;
    bool hasParameters = false;
    unsigned openPos = 0;
    unsigned closePos = 0;
};

const AccessMark *readMark(const String &text, unsigned &pos)
{
    for (const AccessMark &entry : accessMarks) {
        LabPunctuation mark(1, entry.mark[0]);
        if (mark.match(text, pos) == 0) return &entry;
    }
    return nullptr;
}

unsigned afterMark(const String &text, unsigned start)
{
    while (start < text.length() && isLabelBlank(static_cast<unsigned char>(text[start]))) ++start;
    return start + 1;
}

std::string_view slice(const String &text, unsigned begin, unsigned end)
{
    return text.view().substr(begin, end - begin);
}

// The row's text: the operation without its mark and parameters.
String rowText(const String &text, const Operation &found, unsigned end)
{
    if (!found.hasParameters) return String(slice(text, found.textBegin, end));
    String joined(slice(text, found.textBegin, found.openPos + 1));
    joined += String(slice(text, found.closePos, end));
    return joined;
}

void writeProperties(ReuseRow *row, const Operation &found, bool visible)
{
    row->setProperty("is_class_feature", found.classFeature ? "1" : "");
    row->setProperty("has_parmlist", found.hasParameters ? "1" : "");
    row->setProperty("is_abstract", found.isAbstract ? "1" : "");
    if (visible && found.mark) row->setProperty("method_access", found.mark->access);
}

const char *markOf(const String &access)
{
    if (access.isEmpty() || access == "Public") return "+";
    for (const AccessMark &entry : accessMarks)
        if (*entry.access && access == entry.access) return entry.mark;
    return "";  // an access the marks do not name
}

// The braced word that may end an operation: "{", blanks and as much of the keyword as the text
// spells.
constexpr std::string_view abstractKeyword = "abstract";

// Whether the text up to and including `last` ends with a braced word whose keyword is not
// spelt out (one that is, is closed by its "}"). No other token holds a "{".
bool endsWithOpenBracedWord(const std::string &text, std::size_t last)
{
    for (std::size_t spelt = 0; spelt <= abstractKeyword.size() && spelt <= last; ++spelt) {
        const std::size_t begin = last + 1 - spelt;
        if (text.compare(begin, spelt, abstractKeyword.substr(0, spelt)) != 0) continue;
        std::size_t at = begin;
        while (at > 0 && isLabelBlank(static_cast<unsigned char>(text[at - 1]))) --at;
        if (at > 0 && text[at - 1] == '{') return true;
    }
    return false;
}

// Whether a mark appended to the text would start an operation of its own: only after the end
// of a parameter list or of a braced word, or a line. After anything else it would be read
// into the operation before it (a name or type takes blanks inside; an open list takes a
// parameter), and so it is after a "," or ":" of an open list even across lines: the name or
// type they wait for would take it.
bool startsOperation(const std::string &text)
{
    bool afterLine = false;
    for (std::size_t at = text.size(); at > 0; --at) {
        const char c = text[at - 1];
        afterLine = afterLine || c == '\n';
        if (isLabelBlank(static_cast<unsigned char>(c))) continue;
        if (c == ',' || c == ':') return false;
        return afterLine || c == ')' || c == '}' || endsWithOpenBracedWord(text, at - 1);
    }
    return true;
}

// Whether nothing but marks, which make no operation, and blanks follow pos: the class-feature
// mark, and the visibility marks while they are read.
bool onlyStrayMarksFrom(const String &text, unsigned pos, bool visible)
{
    for (; pos < text.length(); ++pos) {
        const char c = text[pos];
        const bool mark = c == '$' || (visible && (c == '+' || c == '#' || c == '-'));
        if (!mark && !isLabelBlank(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Whether an operation without a name goes on at pos: with a parameter list or a braced word.
bool canFollowMarks(const String &text, unsigned pos)
{
    if (pos < text.length() && text[pos] == '(') return true;
    while (pos < text.length() && isLabelBlank(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos < text.length() && text[pos] == '{';
}

}  // namespace

bool MtxClassOper::showsVisibility()
{
    String phaseType;
    if (LevelContext *context = LevelContext::global()) {
        const PhaseVersion phaseVersion = context->currentPhase();
        const Phase phase = phaseVersion.isNull() ? Phase() : phaseVersion->phase();
        if (!phase.isNull()) phaseType = phase->type();
    }
    const Q5Var *setting = Q5Environment::current()->find("Q5_show_visibility", phaseType);
    return setting && setting->value() == "1";
}

int MtxClassOper::parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *)
{
    const unsigned start = pos;
    unsigned at = pos;
    const bool visible = showsVisibility();
    Operation found;
    found.textBegin = start;
    if (visible && (found.mark = readMark(text, at))) found.textBegin = afterMark(text, start);
    LabPunctuation dollar(1, '$');
    found.classFeature = dollar.match(text, at) == 0;
    LabIdent name(1);
    const bool hasName = name.match(text, at) == 0;
    // A last character alone, or marks that nothing follows, make no operation (stray marks are
    // dropped); checking and building agree. A character that only stray marks follow is alone
    // too: "($" would make an operation "(" whose text, its "$" dropped, would fail.
    if (!hasName && (text.length() - start == 1 || (at == start && onlyStrayMarksFrom(text, start + 1, visible)) ||
                     !canFollowMarks(text, at))) {
        if (at == start) return -1;
        pos = at;
        return 0;
    }
    ReuseRow *row = matrix ? matrix->reuseRow("method", hasName ? name.strippedText(text) : String(), "pe") : nullptr;
    MtxParamList parameters;
    found.hasParameters = parameters.parse(text, at, matrix, row) == 0;
    LabPunctuation colon(1, ':');
    LabIdent returnType(1);
    bool hasReturnType = false;
    if (found.hasParameters && colon.match(text, at) == 0) {
        hasReturnType = returnType.match(text, at) == 0;
        if (!hasReturnType && at < text.length()) return -1;
    }
    LabConstraint abstractWord(1, "abstract");
    found.isAbstract = abstractWord.match(text, at) == 0 && abstractWord.matched();
    if (at == start) return -1;
    if (row) {
        found.openPos = unsigned(parameters.openPos);
        found.closePos = unsigned(parameters.closePos);
        writeProperties(row, found, visible);
        FILabel *label = row->labels().isEmpty() ? nullptr : row->labels().first();
        const String labelText = rowText(text, found, at);
        if (label && labelText != label->value()) {
            label->deleteItemRefs();
            label->setValue(labelText);
            if (hasName)
                matrix->classQualifier().makeItemRef(label, "pe", name.start() - int(found.textBegin), name.length());
            if (hasReturnType) {
                const int begin = returnType.start() - int(found.closePos) + int(found.openPos + 1 - found.textBegin);
                makeDirectRef(label, OmtAttrParser::labelFactOf(label), "cl", begin, returnType.length());
            }
        }
    }
    pos = at;
    return 0;
}

void MtxClassOper::appendText(std::string &text, FIRow *row)
{
    const String labelText = row->labels().isEmpty() ? String() : row->labels().first()->value();
    if (showsVisibility() && startsOperation(text)) text += markOf(row->getProperty("method_access"));
    const std::string_view operation = labelText.view();
    const std::size_t open = operation.find('(');
    if (open == std::string_view::npos) {
        text += operation;
        return;
    }
    text += operation.substr(0, open + 1);
    MtxParamList::appendText(text, row);
    text += operation.substr(open + 1);
}

}  // namespace pim
