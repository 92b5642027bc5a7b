#pragma once

// A label of a component in an open diagram: the stored label record (type, text, owner, item
// references) and the editable text on screen in one object. The user edits the screen text;
// commitText writes it into the record and rebuilds the item references by the label fact's
// mode, restoreText puts the stored text back on screen.
//
//     mode 0: no references          mode 1: the whole text names one item (blank: none)
//     mode 2: a comma-separated list, "a, b,c" -> "a" 0+1, " b" 2+2, "c" 5+1
//
// A stored label of a type the knowledge of its owner lacks gets the default fact (no
// references, centred) and keeps its text through load and save.
//
// The screen text lives in a picture (the component collection is one) and is drawn in one of
// two text styles, the display one and the editing one. Its changes of region reach whichever
// component owns it at the time.

#include "diagram/image/filabel.h"
#include "graphics/objects/grtext.h"

namespace pim {

class EditorComponent;
class LabelFact;

class EditorLabel : public FILabel, public GrText, private GrRegionWatch {
public:
    // A new label of the fact's type on the component.
    EditorLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);
    // A stored label; its fact comes from the knowledge of its owner's type.
    EditorLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);

    // The record moves; the new owner places its labels again.
    void setComponent(FIComponent *component) override;
    // Nothing for an unchanged text; else the text is stored and the references follow it.
    virtual void commitText();
    virtual void restoreText() { setText(value()); }

    // A text of blanks only (a new transition's single blank) shows nothing but, while edited, its
    // cursor: the background a text paints to stand out would cut the line it lies on.
    int draw(const FRectangle &area) override;
    using GrText::draw;

    // The owner as a component of the editor, or null.
    EditorComponent *editorComponent() const;
    const LabelFact *labelFact() const { return labelFact_; }
    // The fact of labels whose type the knowledge lacks: no references, centred.
    static const LabelFact *defaultLabelFact();

private:
    void regionChanged() override;
    // Aligns the text by the fact and tells the owner of the label.
    void setUp();
    void referToWholeText();
    void referToEveryName();

    const LabelFact *labelFact_;
};

}  // namespace pim
