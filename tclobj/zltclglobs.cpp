#include "tclobj/zltclglobs.h"

namespace pim {

Tcl_Interp *ZlTclGlobs::interp = nullptr;

}  // namespace pim
