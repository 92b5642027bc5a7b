/*
 * Reports objects to the garbage collector when they are made and destroyed, and gives scripts
 * control of that collector. Construction and destruction call collectableMade and collectableGone
 * as a pair. gcClass stays null until registerGCObjectClass has run, so that must precede any use
 * of it as a base. The command handles the words it knows and lets every other combination fall
 * through to the usage error.
 */
#include "tclobj/objects/tclgcobject.h"

#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <string_view>

namespace pim {

TclClass *TclGCObject::gcClass = nullptr;

namespace {

const char *gcObjectSupers[] = {"Object", nullptr};

int *statistic(GarbageCollector &collector, std::string_view name)
{
    struct Entry {
        const char *name;
        int GarbageCollector::*field;
    };
    static const Entry statistics[] = {
        {"nrOfCollections", &GarbageCollector::nrOfCollections},
        {"totalCollectTime", &GarbageCollector::totalCollectTime},
        {"totalDestructTime", &GarbageCollector::totalDestructTime},
        {"totalNrOfCollected", &GarbageCollector::totalNrOfCollected},
        {"lastCollectTime", &GarbageCollector::lastCollectTime},
        {"lastDestructTime", &GarbageCollector::lastDestructTime},
        {"lastNrOfCollected", &GarbageCollector::lastNrOfCollected},
    };
    // The table holds pointers to members, so a new statistic needs only a row, provided its field
    // is an int.
    for (const Entry &entry : statistics)
        if (name == entry.name) return &(collector.*entry.field);
    return nullptr;
}

}  // namespace

// Delegates to the named constructor, so that the object is reported to the collector exactly
// once.
TclGCObject::TclGCObject(TclClass *cls) : TclGCObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclGCObject::TclGCObject(TclClass *cls, const char *name) : TclObject(cls, name)
{
    GarbageCollector::collectableMade(this);
}

TclGCObject::~TclGCObject()
{
    GarbageCollector::collectableGone(this);
}

void TclGCObject::registerGCObjectClass()
{
    gcClass = new TclClass("GCObject", nameOnlyCreator<TclGCObject>, gcObjectSupers, nullptr, nullptr);
}

int gcControlCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    GarbageCollector &collector = GarbageCollector::instance();
    if (argc < 2 || argc > 3) return TclException(tclmessages::gcControlUsage).raise();
    std::string_view what = argv[1];
    if (what == "collect" && argc == 2) {
        collector.collect();
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    if (what == "collectInterval") {
        if (argc == 2) {
            setTclIntResult(collector.collectInterval());
            return TCL_OK;
        }
        int interval = 0;
        // Tcl has already put its own error text into the result, so this returns directly without
        // raising a message.
        if (Tcl_GetInt(interp, argv[2], &interval) != TCL_OK) return TCL_ERROR;
        collector.storeCollectInterval(interval);
        return TCL_OK;
    }
    if (what == "startScript" || what == "endScript") {
        // A reference, so that the assignment below changes the collector's own script.
        std::string &script = what == "startScript" ? collector.startScript : collector.endScript;
        if (argc == 2)
            Tcl_SetObjResult(interp, Tcl_NewStringObj(script.data(), static_cast<int>(script.size())));
        else
            script = argv[2];
        return TCL_OK;
    }
    // Statistics are read-only: a third word leads to the usage error.
    if (int *value = statistic(collector, what); value && argc == 2) {
        setTclIntResult(*value);
        return TCL_OK;
    }
    return TclException(tclmessages::gcControlUsage).raise();
}

}  // namespace pim
