/*
 * Lets Tcl's own list parser split the text through a temporary object, with a null interpreter so
 * that a failure leaves no error message behind.
 */
#include "customize/objects/listwords.h"

#include <tcl.h>

namespace pim {

bool splitListWords(std::string_view text, std::vector<std::string> &words)
{
    words.clear();
    Tcl_Obj *list = Tcl_NewStringObj(text.data(), int(text.size()));
    Tcl_IncrRefCount(list);
    int count = 0;
    Tcl_Obj **elements = nullptr;
    const bool isList = Tcl_ListObjGetElements(nullptr, list, &count, &elements) == TCL_OK;
    if (isList) {
        // The elements belong to the list object, so their bytes are copied before the reference
        // is released.
        words.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            int length = 0;
            const char *bytes = Tcl_GetStringFromObj(elements[i], &length);
            words.emplace_back(bytes, std::size_t(length));
        }
    }
    Tcl_DecrRefCount(list);
    return isList;
}

}  // namespace pim
