#pragma once

// The creator of classes whose objects have no path (the runners): "new" alone, the object
// named "@", the name of the class asked for (a script class derived from it names its own),
// a serial and "&"; 210023 for any further word.

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

namespace pim {

template <class Binding> TclObject *namelessCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new Binding(cls, makeObjectName(cls->className().c_str()).c_str());
}

}  // namespace pim
