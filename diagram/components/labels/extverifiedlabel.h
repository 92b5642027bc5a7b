#pragma once

// A label whose acceptance of edits and read-only state the owning component decides, as its
// LabelVerifier; without a verifier every edit is accepted and the label is editable. The
// component commits and restores the text itself: the label's own operations do nothing.

#include "diagram/components/framework/editorlabel.h"

namespace pim {

class LabelVerifier;

class ExtVerifiedLabel : public EditorLabel {
public:
    // The owner installs itself as verifier when told of the label, which it is once more when
    // the label is complete (while the base part was built it could not see this one). A
    // stored label is told again too, or it would never get its verifier.
    ExtVerifiedLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                     const FontColor *display, const FontColor *editing);
    ExtVerifiedLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                     const FontColor *display, const FontColor *editing);

    void commitText() override {}
    void restoreText() override {}
    bool acceptText(const String &proposal) override;
    bool isReadOnly() override;

    void setVerifier(LabelVerifier *verifier) { verifier_ = verifier; }
    void clearVerifier() { verifier_ = nullptr; }
    LabelVerifier *verifier() const { return verifier_; }

private:
    void tellOwnerAgain();

    LabelVerifier *verifier_ = nullptr;  // not owned
};

}  // namespace pim
