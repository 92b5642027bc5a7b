#include "diagram/components/labels/minlabelwidth.h"

#include "foundation/text/substring.h"
#include "graphics/devices/grdevice.h"
#include "graphics/objects/grtext.h"

namespace pim {

float minimumLabelWidth(GrText &label)
{
    GrDevice *measure = label.device();
    // The display style, also while the editing one is in force.
    const FontColor *style = label.isEditing() ? label.otherFontColor() : label.fontColor();
    if (!measure || !style) return 0;
    String twoChars("nn");
    return measure->stringWidth(SubString(twoChars, Range(0, 2)), style->font);
}

}  // namespace pim
