/*
 * Defines the shared interpreter pointer, which starts out null.
 */
#include "tclobj/objects/zltclglobs.h"

namespace pim {

Tcl_Interp *ZlTclGlobs::interp = nullptr;

}  // namespace pim
