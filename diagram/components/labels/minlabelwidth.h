#pragma once

// The narrowest a label that may be empty is drawn: the two characters "nn" of its display
// font, so that it can still be hit and edited.

namespace pim {

class GrText;

// 0 without a device or a font.
float minimumLabelWidth(GrText &label);

}  // namespace pim
