/*
 * Keeps an association's end labels, its multiplicity properties and its drawn line in step.
 * Preparing carries the properties to the drawing, as constraint texts in the UML look or as
 * circles in the OMT look; committing carries the label texts back into the properties. The list
 * returned by multiplicityEnds ties each constraint label to its two properties and drives both
 * directions. Line symbols are built once, guarded by a flag, while texts are renewed at each
 * showing.
 */
#include "diagram/components/class/assocconnector.h"

#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/class/rolescope.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/objects/lines/gr2linesym.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/lines/grlinecircle.h"

#include <algorithm>

namespace pim {

namespace {

// The text slot of the line that each end label goes into.
struct EndSlot {
    const char *labelType;
    void (GrCadAssoc::*place)(GrText *text);
};

// The name label has no row here, so addLabel leaves it out of the end slots.
constexpr EndSlot endSlots[] = {
    {"role_start", &GrCadAssoc::setStartRole},
    {"constraint_start", &GrCadAssoc::setStartConstraint},
    {"role_end", &GrCadAssoc::setEndRole},
    {"constraint_end", &GrCadAssoc::setEndConstraint},
};

constexpr float circleSize = 8;

// The label before or after the given one in the cycle; with none given (or one outside the
// cycle) the last or the first.
FILabel *stepThrough(const std::vector<FILabel *> &cycle, FILabel *given, int step)
{
    if (cycle.empty()) return nullptr;
    const auto at = std::find(cycle.begin(), cycle.end(), given);
    if (!given || at == cycle.end()) return step < 0 ? cycle.back() : cycle.front();
    const int count = int(cycle.size());
    // Adding the count keeps the index from going negative: in a cycle of five, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4.
    return cycle[((at - cycle.begin()) + step + count) % count];
}

}  // namespace

AssocConnector::AssocConnector(CompCollection *collection, const CompFact *fact, GrCadAssoc *line, const FPoint &start,
                               EditorComponent *from, EditorComponent *to, const Brush *hollow, const Brush *filled)
    : EditorConnector(collection, fact, line, start, from, to), hollowBrush_(hollow), filledBrush_(filled)
{}

AssocConnector::AssocConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact,
                               GrCadAssoc *line, const Brush *hollow, const Brush *filled)
    : EditorConnector(image, connector, copy, fact, line), hollowBrush_(hollow), filledBrush_(filled)
{}

void *AssocConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<AssocConnector, EditorConnector>(this, type);
}

GrCadAssoc *AssocConnector::cadLine() const
{
    // The cast is unchecked; it holds because both constructors accept only a GrCadAssoc as the
    // line.
    return static_cast<GrCadAssoc *>(line());
}

void AssocConnector::addLabel(FILabel *label)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (!text) return;
    for (const EndSlot &slot : endSlots)
        if (label->type() == slot.labelType) {
            (cadLine()->*slot.place)(text);
            cadLine()->placeEndTexts();
        }
}

void AssocConnector::commitLabels()
{
    const bool converted = !isOmtLook();
    // In the UML look the constraint labels still hold UML text here; storeMultiplicities converts
    // and stores them later.
    for (EditorLabel *label : drawnLabelsLastFirst())
        if (!converted || !isConstraintLabel(label->type())) label->commitText();
}

void AssocConnector::commit()
{
    EditorConnector::commit();
    scopeRoles();
    storeMultiplicities();
}

void AssocConnector::scopeRoles()
{
    // The ends are crossed: the role at the start is scoped by the class at the end, and the other
    // way round.
    scopeRoleByClass(findLabel("role_start"), to());
    scopeRoleByClass(findLabel("role_end"), from());
}

void AssocConnector::storeMultiplicities()
{
    for (const MultiplicityEnd &end : multiplicityEnds()) {
        EditorLabel *label = drawnLabel(end.labelType);
        // An end without a drawn label keeps its stored properties.
        if (!label) continue;
        String list;
        // The present kind is read first because storeTyped receives it together with the typed
        // text and may replace it.
        String kind = getProperty(end.kindProperty);
        storeTyped(label->text(), list, kind);
        setProperty(end.specProperty, list);
        setProperty(end.kindProperty, kind);
        // The label's stored value becomes the list that went into the property, while the text on
        // screen may be its UML form.
        label->setValue(list);
    }
}

void AssocConnector::prepare()
{
    EditorConnector::prepare();
    showMultiplicity();
}

void AssocConnector::showMultiplicity()
{
    // For example, list "1+" with kind "many" is shown as "1..*".
    if (!isOmtLook()) {
        for (const MultiplicityEnd &end : multiplicityEnds())
            if (EditorLabel *label = drawnLabel(end.labelType))
                label->setText(toUml(getProperty(end.specProperty), getProperty(end.kindProperty)));
    } else if (!symbolsShown_) {
        // The flag keeps a second call from wrapping the start symbol in yet another circle.
        setStartCircle(circleFor(getProperty("mult_kind_start")));
        setEndCircle(circleFor(getProperty("mult_kind_end")));
        symbolsShown_ = 1;
    }
    refreshLine();
}

GrLineSymbol *AssocConnector::circleFor(const String &kind)
{
    // Null tells the two setters to leave the line's symbol as it is. A kind that is neither "one"
    // nor "many", the empty one included, gets the hollow circle.
    if (kind == "one") return nullptr;
    auto *circle = new GrLineCircle(line()->picture(), circleSize, circleSize);
    circle->setPen(line()->pen());
    circle->setBrush(kind == "many" ? filledBrush_ : hollowBrush_);
    return circle;
}

// A start symbol already there (the aggregation's diamond) stays behind the circle.
void AssocConnector::setStartCircle(GrLineSymbol *circle)
{
    if (!circle) return;
    GrLineSymbol *present = line()->startSymbol();
    // The old symbol is hidden on its own before it becomes part of the pair, which is then shown
    // as a whole.
    if (present) present->hide();
    GrLineSymbol *symbol = present ? new Gr2LineSym(circle, present) : circle;
    line()->setStartSymbol(symbol);
    // On a line not yet shown the new symbol is left unshown too.
    if (line()->isShown()) symbol->show();
}

void AssocConnector::setEndCircle(GrLineSymbol *circle)
{
    if (!circle) return;
    // Unlike at the start, an existing end symbol is not combined with the circle but deleted, so
    // no pointer to it may be kept.
    if (GrLineSymbol *present = line()->endSymbol()) {
        present->hide();
        delete present;
    }
    line()->setEndSymbol(circle);
    if (line()->isShown()) circle->show();
}

void AssocConnector::refreshLine()
{
    // With fewer than two points the line has no direction to place symbols and texts by.
    if (line()->pointCount() > 1) line()->updateAttachments();
}

void AssocConnector::copyLabelTexts(EditorComponent *other)
{
    if (isOmtLook()) {
        EditorComponent::copyLabelTexts(other);
        return;
    }
    const VtList<FILabel> &theirs = other->fiComponent()->labels();
    // Labels are paired by type. As the source runs from last to first, the earliest of several
    // with one type has the final say.
    for (int i = theirs.count() - 1; i >= 0; --i) {
        auto *source = dynamic_cast<EditorLabel *>(theirs[i]);
        if (!source) continue;
        for (EditorLabel *own : drawnLabelsLastFirst()) {
            if (own->type() != source->type()) continue;
            if (!isConstraintLabel(own->type())) {
                own->setText(source->text());
                continue;
            }
            String ownList, ownKind, otherList, otherKind;
            fromUml(own->text(), ownList, ownKind);
            fromUml(source->text(), otherList, otherKind);
            // Only the list crosses over: a source of "1..*" gives "1+", which an own kind of
            // "many" shows as "1..*" again. The source's kind is dropped.
            own->setText(toUml(otherList, ownKind));
        }
    }
}

int AssocConnector::isConstraintLabel(const String &labelType)
{
    return labelType == "constraint_start" || labelType == "constraint_end" ? 1 : 0;
}

std::vector<FILabel *> AssocConnector::labelCycle()
{
    return labelsOf({"name", "role_start", "constraint_start", "role_end", "constraint_end"});
}

std::vector<AssocConnector::MultiplicityEnd> AssocConnector::multiplicityEnds()
{
    return {{"constraint_start", "mult_spec_start", "mult_kind_start"},
            {"constraint_end", "mult_spec_end", "mult_kind_end"}};
}

FILabel *AssocConnector::primaryLabel(FILabel *given)
{
    // Steps backwards: from the name, the first in the cycle, it wraps to the last label present.
    return stepThrough(labelCycle(), given, -1);
}

FILabel *AssocConnector::secondaryLabel(FILabel *given)
{
    return stepThrough(labelCycle(), given, 1);
}

EditorLabel *AssocConnector::drawnLabel(const char *labelType)
{
    // Null both when no such label exists and when it is not an EditorLabel, so callers need just
    // one test.
    return dynamic_cast<EditorLabel *>(findLabel(labelType));
}

std::vector<FILabel *> AssocConnector::labelsOf(std::initializer_list<const char *> types)
{
    std::vector<FILabel *> labels;
    for (const char *type : types) {
        // The name belongs to a segment of the line, so it is fetched as a segment label rather
        // than by its type.
        FILabel *label = String(type) == "name" ? segmentLabelAt(FPoint()) : findLabel(type);
        if (label) labels.push_back(label);
    }
    return labels;
}

}  // namespace pim
