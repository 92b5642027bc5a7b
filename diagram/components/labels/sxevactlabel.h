#pragma once

// A syntax-checked label of a state diagram whose committed text is parsed into event and
// action references, qualified by the item that owns the diagram's file (events of a state
// diagram belong to the class it describes). The collections build it with multiLine 1.

#include "diagram/components/labels/evactlabel.h"
#include "diagram/components/labels/syntaxlabel.h"

namespace pim {

class QualSpec;

class SxEvActLabel : public EvActLabel, public SyntaxLabel {
public:
    SxEvActLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                 const FontColor *display, const FontColor *editing, int multiLine);
    SxEvActLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                 const FontColor *display, const FontColor *editing, int multiLine);

    FILabel *label() override { return this; }
    const LabelFact *labelFact() const override { return EditorLabel::labelFact(); }
    // The shown text is stored under the qualification; an unchanged text keeps its references.
    void commitText() override;
    void restoreText() override;
    virtual QualSpec qualification();
};

}  // namespace pim
