#pragma once

// The mark-and-sweep collector of script objects that have no owner (lists, query results,
// links, ...). An object is kept while its name ("@<class><serial>&", or any text between '@'
// and '&') appears in a text a script can still reach: a variable of any namespace or active
// frame (values and array element names), the interpreter result, the attribute values of
// objects that are not collected, and whatever the registered root scanners name.
//
// A collection runs only where no command of the program is active, because a program command
// may hold objects by pointer whose names are in no variable yet: at idle time, before a
// command of the outermost script level, or when a `GCControl collect` command returns.
// Requests made by object creation are deferred to the next such point.

#include "tclobj/zltclglobs.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace pim {

class TclObject;

using ObjectMarks = std::unordered_set<TclObject *>;

// Marks the objects named in the text (and, depth first, what they name).
void markObjectNames(ObjectMarks &marked, std::string_view text);

// "@", the class name, the next serial in lower-case hexadecimal and "&".
std::string makeObjectName(const char *className);

class GarbageCollector : public ZlTclGlobs {
public:
    static GarbageCollector &instance();

    void disable() { ++disableCount_; }
    void enable() { --disableCount_; }
    bool isDisabled() const { return disableCount_ != 0; }

    // Counts a new object; past the interval a collection is requested.
    void objectCreated();
    void setCollectInterval(int interval);
    // Stores the interval without looking at the count (the script command's form).
    void storeCollectInterval(int interval) { collectInterval_ = interval; }
    int collectInterval() const { return collectInterval_; }

    // Collects at once (nothing while disabled); returns 0.
    int collect();
    // Collects when the outermost program command returns.
    void collectOnReturn() { collectOnReturn_ = true; }
    // Asks for a collection at the next safe point.
    void requestCollection();

    // Scanners of further roots (live query tables); each marks what it names.
    using RootScanner = std::function<void(ObjectMarks &)>;
    int addRootScanner(RootScanner scanner);
    void removeRootScanner(int id);

    // Program commands bracket their work with a ProgramCommandScope.
    void enterProgramCommand() { ++activeCommands_; }
    void leaveProgramCommand();
    int activeCommands() const { return activeCommands_; }

    // Forgets a pending request, as when the interpreter goes.
    void interpreterDeleted();

    std::string startScript, endScript;
    int nrOfCollections = 0, totalCollectTime = 0, totalDestructTime = 0, totalNrOfCollected = 0;
    int lastCollectTime = 0, lastDestructTime = 0, lastNrOfCollected = 0;

private:
    static void idleCollect(ClientData);
    static int traceCollect(ClientData, Tcl_Interp *, int level, const char *, Tcl_Command, int,
                            Tcl_Obj *const[]);
    void collectAtSafePoint();
    void cancelRequest();
    void runScript(const std::string &script);
    void markRoots(ObjectMarks &marked, Tcl_Obj *result);
    void markVariables(ObjectMarks &marked);

    int collectInterval_ = 1024;
    int createdCount_ = 0;
    int disableCount_ = 0;
    int activeCommands_ = 0;
    bool collectOnReturn_ = false;
    bool collecting_ = false;
    bool idlePending_ = false;
    Tcl_Trace trace_ = nullptr;
    Tcl_Interp *requestInterp_ = nullptr;
    int nextScannerId_ = 1;
    std::vector<std::pair<int, RootScanner>> scanners_;
};

class ProgramCommandScope {
public:
    ProgramCommandScope() { GarbageCollector::instance().enterProgramCommand(); }
    ~ProgramCommandScope() { GarbageCollector::instance().leaveProgramCommand(); }
    ProgramCommandScope(const ProgramCommandScope &) = delete;
    ProgramCommandScope &operator=(const ProgramCommandScope &) = delete;
};

// A string-argument command procedure in the style of the program's handlers.
using ProgramCommandProc = int (*)(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

// Registers a program command: the words arrive as C strings and the collector knows that a
// program command is active while it runs.
Tcl_Command createProgramCommand(Tcl_Interp *interp, const char *name, ProgramCommandProc proc,
                                 ClientData clientData = nullptr);

// The words of a command as C strings, on the stack for the usual short commands.
class WordVector {
public:
    WordVector(int objc, Tcl_Obj *const objv[], int extra = 0);
    const char **words() { return words_; }

private:
    const char *small_[16];
    std::vector<const char *> large_;
    const char **words_;
};

}  // namespace pim
