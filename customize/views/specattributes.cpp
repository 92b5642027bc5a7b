#include "customize/views/specattributes.h"

#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

// Calls the class method named after each attribute with its value, stopping at the first failure;
// attributes set before it stay set.
int setSpecAttributes(TclObject *spec, std::initializer_list<std::pair<const char *, String>> attributes)
{
    for (const auto &[name, value] : attributes) {
        const char *word = value.text();
        if (spec->getClass()->callMethod(spec, name, 1, &word, 1) != TCL_OK) return 1;
    }
    return 0;
}

}  // namespace pim
