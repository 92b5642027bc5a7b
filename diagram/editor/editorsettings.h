#pragma once

// The configuration as the editor's windows read it: a variable under a qualifier (the name
// with "__" and the qualifier first, then the plain name), and when the configuration no longer
// holds it (a "-" on the command line removes one), its built-in default read the same way.

#include "foundation/text/string.h"

namespace pim {

String editorSetting(const char *name, const char *qualifier);
// Q5_zoom under the qualifier: 1 for what is no number, for 0 and for values that no zoom can
// be (below 1e-6 or beyond a float's range, either sign).
float initialZoom(const char *qualifier);

}  // namespace pim
