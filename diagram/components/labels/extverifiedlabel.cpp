/*
 * Hands the decisions about editing a label to a verifier, which the owning component can install
 * when addLabel tells it of the label. Both constructors end with that call.
 */
#include "diagram/components/labels/extverifiedlabel.h"

#include "diagram/components/framework/editorcomponent.h"
#include "diagram/components/labels/labelverifier.h"

namespace pim {

ExtVerifiedLabel::ExtVerifiedLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture,
                                   const FPoint &position, const FontColor *display, const FontColor *editing)
    : EditorLabel(component, fact, picture, position, display, editing)
{
    tellOwnerAgain();
}

ExtVerifiedLabel::ExtVerifiedLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                                   const FPoint &position, const FontColor *display, const FontColor *editing)
    : EditorLabel(image, label, copy, picture, position, display, editing)
{
    tellOwnerAgain();
}

void ExtVerifiedLabel::tellOwnerAgain()
{
    // Cleared first, so a label without an owning component ends up with no verifier and accepts
    // every edit. The owner must therefore install itself again in each addLabel call.
    verifier_ = nullptr;
    if (EditorComponent *owner = editorComponent()) owner->addLabel(this);
}

bool ExtVerifiedLabel::acceptText(const String &proposal)
{
    return !verifier_ || verifier_->verify(type(), proposal) != 0;
}

bool ExtVerifiedLabel::isReadOnly()
{
    return verifier_ && verifier_->isReadOnly() != 0;
}

}  // namespace pim
