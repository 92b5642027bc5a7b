#pragma once

// The mark-and-sweep collector of script objects that have no owner (lists, query results,
// links, ...). An object is kept while its name ("@<class><serial>&", or any text between '@'
// and '&') appears in a text a script can still reach: a variable of any namespace or active
// frame (values and array element names), the interpreter result, the words of every program
// command still running, the values that hold a name a constructor returned (the words of a
// command Tcl is still putting together live only there), the attribute values of objects that
// are not collected, and whatever the registered root scanners name. An object a program
// command made is also kept until that command returns, so that the command may hold it by
// pointer alone.
//
// A collection runs inside object construction once more objects than the interval have been
// made since the last one, and at `GCControl collect`. The roots are read through the Tcl
// procedures taken when the interpreter was made, never through a command a script can
// redefine, and without running any script's trace.

#include "tclobj/objects/zltclglobs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pim {

class TclObject;

// The objects marked so far and the work list of those whose references are still to be
// marked: marking follows that list, not the C++ stack, so nesting of any depth is safe.
//
// A collection first tells the marks how many objects its sweep could take; once all of them
// are marked, nothing further can change what the sweep finds, and marking stops early.
class ObjectMarks {
public:
    // Marks the object; false when it was marked already.
    bool mark(TclObject *object);
    bool contains(TclObject *object) const { return marked_.contains(object); }
    void clear();
    // Marks what the marked objects name, until nothing is left to follow (or marking is
    // complete).
    void follow();

    // The objects a sweep could take: collectable ones of the current interpreter.
    static bool isSweepable(const TclObject *object);
    void expectSweepable(std::size_t count)
    {
        unmarkedSweepable_ = count;
        counting_ = true;
    }
    // Every sweepable object is marked: further marking would change nothing.
    bool isComplete() const { return counting_ && unmarkedSweepable_ == 0; }

private:
    std::unordered_set<TclObject *> marked_;
    std::vector<TclObject *> pending_;
    std::size_t unmarkedSweepable_ = 0;
    bool counting_ = false;
};

// Marks the objects named in the text; what they name in turn is marked by `follow`.
void markObjectNames(ObjectMarks &marked, std::string_view text);

// "@", the class name, the next serial in lower-case hexadecimal and "&".
std::string makeObjectName(const char *className);

class GarbageCollector : public ZlTclGlobs {
public:
    static GarbageCollector &instance();

    void disable() { ++disableCount_; }
    void enable() { --disableCount_; }
    bool isDisabled() const { return disableCount_ != 0; }

    // Counts a new object; past the interval a collection runs at once.
    void objectCreated();
    // Collectable objects announce themselves, so that a collection need not look through all
    // objects for them. Static: objects may go after the collector's static is gone.
    static void collectableMade(TclObject *object);
    static void collectableGone(TclObject *object);
    // Keeps a new object until the program command that made it returns.
    void objectMade(TclObject *object);
    void setCollectInterval(int interval);
    // Stores the interval without looking at the count (the script command's form).
    void storeCollectInterval(int interval) { collectInterval_ = interval; }
    int collectInterval() const { return collectInterval_; }

    // Collects at once (nothing while disabled); returns 0.
    int collect();

    // Scanners of further roots (live query tables); each marks what it names.
    using RootScanner = std::function<void(ObjectMarks &)>;
    int addRootScanner(RootScanner scanner);
    void removeRootScanner(int id);

    // Takes the procedures that read the roots, before any script could redefine them.
    void interpreterCreated(Tcl_Interp *newInterp);
    void interpreterDeleted();

    // The name of an object as a value that keeps the object while the value lives.
    static Tcl_Obj *newNameObj(TclObject *object);

    // Program commands bracket their work with a ProgramCommandScope.
    void enterProgramCommand(int objc, Tcl_Obj *const objv[]);
    void leaveProgramCommand();

    std::string startScript, endScript;
    int nrOfCollections = 0, totalCollectTime = 0, totalDestructTime = 0, totalNrOfCollected = 0;
    int lastCollectTime = 0, lastDestructTime = 0, lastNrOfCollected = 0;

private:
    struct RunningCommand {
        int objc;
        Tcl_Obj *const *objv;
        std::size_t heldMark;
    };

    void runScript(const std::string &script);
    std::vector<TclObject *> sweepCandidates() const;
    void markRoots(ObjectMarks &marked, Tcl_Obj *result, const std::vector<TclObject *> &candidates);
    void markRunningCommands(ObjectMarks &marked);
    void markUncollectable(ObjectMarks &marked);

    int collectInterval_ = 1024;
    int createdCount_ = 0;
    int disableCount_ = 0;
    bool collecting_ = false;
    std::vector<RunningCommand> running_;
    std::vector<TclObject *> held_;
    int nextScannerId_ = 1;
    std::vector<std::pair<int, RootScanner>> scanners_;
};

class ProgramCommandScope {
public:
    ProgramCommandScope(int objc, Tcl_Obj *const objv[])
    {
        GarbageCollector::instance().enterProgramCommand(objc, objv);
    }
    ~ProgramCommandScope() { GarbageCollector::instance().leaveProgramCommand(); }
    ProgramCommandScope(const ProgramCommandScope &) = delete;
    ProgramCommandScope &operator=(const ProgramCommandScope &) = delete;
};

}  // namespace pim
