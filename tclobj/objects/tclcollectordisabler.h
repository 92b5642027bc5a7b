#pragma once

// Keeps the collector from running while program code holds objects whose names are in no
// script-visible text yet (the intermediate texts of a query).

#include "tclobj/objects/garbagecollector.h"

namespace pim {

class TclCollectorDisabler {
public:
    TclCollectorDisabler() { GarbageCollector::instance().disable(); }
    ~TclCollectorDisabler() { GarbageCollector::instance().enable(); }
    TclCollectorDisabler(const TclCollectorDisabler &) = delete;
    TclCollectorDisabler &operator=(const TclCollectorDisabler &) = delete;
};

}  // namespace pim
