#pragma once

#include "graphics/attributes/color.h"

#include <QColor>

namespace pim {

// The colour a window device draws for a Color: a named colour by its name as Qt knows it (black
// when Qt does not), an unnamed one by its components.
QColor toQColor(const Color &color);

}  // namespace pim
