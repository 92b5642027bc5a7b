#pragma once

// The transition of a state diagram: a connector between states whose one drawn label, the
// text label ("editor_only") on a segment, reads 'event [guard] / actions ^ send'. The text is
// not stored as such: a commit splits it into the hidden "event", "condition", "action" and
// "send_clause" labels of the connector's own record, and a restore shows them joined again.
// The transition verifies edits of its text label itself: a text that does not parse to its
// end is refused with 251007.

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/labels/labelverifier.h"
#include "diagram/components/state/transitparser.h"

namespace pim {

class ExtVerifiedLabel;

class TransitConnector : public TransitParser, public LabelVerifier, public EditorConnector {
public:
    // A new transition; its first segment's label becomes the text label.
    TransitConnector(CompCollection *collection, const CompFact *fact, GrLabeledLine *line, const FPoint &start,
                     EditorComponent *from, EditorComponent *to);
    // A stored one: the text label comes when its segment's labels are loaded.
    TransitConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact,
                     GrLabeledLine *line);
    void *castTo(const std::type_info &type) override;

    // An "editor_only" label becomes the text label, verified here; others are not looked at.
    void addLabel(FILabel *label) override;
    // The label of the last segment that has one.
    FILabel *labelAt(const FPoint &point) override;
    // The text label's shown text into the hidden labels; nothing else is written.
    void commitLabels() override;
    void restoreLabels() override;
    // The hidden labels are refilled by the next commit.
    void copyLabelTexts(EditorComponent *other) override {}
    // Only labels on segments count: the hidden ones are no labels a user sees.
    int hasLabels() override;
    int isEmbedded() override { return 1; }
    int verify(const String &labelType, const String &text) override;
    FIComponent *componentFor(const String &event) override { return this; }
    QualSpec qualification() override;

    ExtVerifiedLabel *textLabel() const { return textLabel_; }

private:
    ExtVerifiedLabel *textLabel_ = nullptr;  // not owned: a segment's label
};

}  // namespace pim
