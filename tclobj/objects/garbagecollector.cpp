/*
 * Finds script objects whose names can no longer be reached and destroys them. A collection saves
 * the interpreter state, gathers the collectable objects as candidates, marks from the roots in
 * stages and destroys the candidates left unmarked. Marking works on text: names between '@' and
 * '&' are looked up, and each object found is asked in turn for its own references. Process-wide
 * tables record live name values and collectable objects, while running program commands
 * contribute their words and the objects they made.
 */
#include "tclobj/objects/garbagecollector.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/objects/variableroots.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace pim {

namespace {

std::uint64_t nameCounter = 0;

// How many live name values hold each object, by serial. Never destroyed: Tcl frees its
// values after the collector's static is gone.
std::unordered_map<std::uint64_t, int> &nameHolders()
{
    static auto *holders = new std::unordered_map<std::uint64_t, int>;
    return *holders;
}

// Never destroyed, like the name holders.
std::unordered_set<TclObject *> &collectables()
{
    static auto *objects = new std::unordered_set<TclObject *>;
    return *objects;
}

void holdName(std::uint64_t serial)
{
    ++nameHolders()[serial];
}

void releaseName(std::uint64_t serial)
{
    auto entry = nameHolders().find(serial);
    // The entry goes at zero, because markRoots tests only whether a serial is present, not its
    // count.
    if (entry != nameHolders().end() && --entry->second == 0) nameHolders().erase(entry);
}

std::uint64_t serialOf(const Tcl_Obj *value)
{
    return static_cast<std::uint64_t>(value->internalRep.wideValue);
}

void freeNameHolder(Tcl_Obj *value)
{
    releaseName(serialOf(value));
}

void duplicateNameHolder(Tcl_Obj *source, Tcl_Obj *copy)
{
    copy->internalRep.wideValue = source->internalRep.wideValue;
    copy->typePtr = source->typePtr;
    // The copy is a hold of its own: Tcl will free both values, and each free releases one.
    holdName(serialOf(source));
}

// A value of this type always has its text; any other use of the value replaces the type,
// which only ends the hold: the text is still scanned wherever it is kept.
const Tcl_ObjType nameHolderType = {"objectName", freeNameHolder, duplicateNameHolder, nullptr, nullptr};

int milliseconds(std::chrono::steady_clock::time_point from)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from).count());
}

void markValue(ObjectMarks &marked, Tcl_Obj *value)
{
    int length = 0;
    const char *text = Tcl_GetStringFromObj(value, &length);
    markObjectNames(marked, std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

bool ObjectMarks::isSweepable(const TclObject *object)
{
    return object->generation() == TclObject::currentGeneration() && object->isCollectable();
}

bool ObjectMarks::mark(TclObject *object)
{
    // An object enters the work list only on its first marking, so objects that name each other do
    // not loop, and the sweepable count drops once per object.
    if (!marked_.insert(object).second) return false;
    if (counting_ && unmarkedSweepable_ > 0 && isSweepable(object)) --unmarkedSweepable_;
    pending_.push_back(object);
    return true;
}

void ObjectMarks::clear()
{
    marked_.clear();
    pending_.clear();
    // With counting off, isComplete stays false, so a cleared set follows every reference until
    // expectSweepable is called again.
    counting_ = false;
}

void ObjectMarks::follow()
{
    while (!pending_.empty() && !isComplete()) {
        TclObject *object = pending_.back();
        // The object leaves the list before its references are marked, since marking them pushes
        // onto the same list.
        pending_.pop_back();
        object->markReferences(*this);
    }
}

void markObjectNames(ObjectMarks &marked, std::string_view text)
{
    if (text.empty() || marked.isComplete()) return;
    // Most texts name nothing: jump from '@' to '@', and look at every character only after one.
    const char *end = text.data() + text.size();
    auto nextAt = [end](const char *from) {
        return static_cast<const char *>(std::memchr(from, '@', static_cast<std::size_t>(end - from)));
    };
    const char *candidate = nextAt(text.data());
    while (candidate) {
        const char *close = candidate + 1;
        while (close != end && *close != '@' && *close != '&') ++close;
        if (close == end) return;
        // A second '@' before any '&' starts a new candidate: in "@a@b2&" only "@b2&" is looked
        // up. When the text ends first, no '&' or '@' is left after the candidate, so the scan is
        // over.
        if (*close == '@') {
            candidate = close;
            continue;
        }
        std::string name(candidate, static_cast<std::size_t>(close - candidate + 1));
        if (TclObject *object = TclObject::find(name.c_str(), 0)) marked.mark(object);
        candidate = nextAt(close + 1);
    }
}

std::string makeObjectName(const char *className)
{
    char serial[32];
    // The counter is raised before use, so serials start at 1; the 31st name for class List is
    // "@List1f&".
    std::snprintf(serial, sizeof serial, "%llx", static_cast<unsigned long long>(++nameCounter));
    return std::string("@") + className + serial + "&";
}

GarbageCollector &GarbageCollector::instance()
{
    static GarbageCollector collector;
    return collector;
}

Tcl_Obj *GarbageCollector::newNameObj(TclObject *object)
{
    Tcl_Obj *value = Tcl_NewStringObj(object->getName(), -1);
    // Objects that are never collected need no hold, so they get a plain string value.
    if (!object->isCollectable()) return value;
    value->internalRep.wideValue = static_cast<Tcl_WideInt>(object->serial());
    value->typePtr = &nameHolderType;
    holdName(object->serial());
    return value;
}

void GarbageCollector::collectableMade(TclObject *object)
{
    collectables().insert(object);
}

void GarbageCollector::collectableGone(TclObject *object)
{
    collectables().erase(object);
}

void GarbageCollector::objectCreated()
{
    ++createdCount_;
    // The count must exceed the interval: with 1024, the 1025th new object starts a collection.
    // Counting goes on while disabled, so the first object made after enabling may start one.
    if (!isDisabled() && createdCount_ > collectInterval_) collect();
}

void GarbageCollector::objectMade(TclObject *object)
{
    // Outside a program command nothing would ever take the object off the list again, so it is
    // not held.
    if (!running_.empty()) held_.push_back(object);
}

void GarbageCollector::setCollectInterval(int interval)
{
    collectInterval_ = interval;
    if (interval < createdCount_ && !isDisabled()) collect();
}

void GarbageCollector::enterProgramCommand(int objc, Tcl_Obj *const objv[])
{
    running_.push_back({objc, objv, held_.size()});
}

void GarbageCollector::leaveProgramCommand()
{
    // Cuts the list back to its length when this command was entered. If an outer command had made
    // 2 objects and this one 3 more, the outer 2 stay held. Enter and leave must therefore nest
    // strictly.
    held_.resize(running_.back().heldMark);
    running_.pop_back();
}

void GarbageCollector::interpreterCreated(Tcl_Interp *newInterp)
{
    VariableRoots::capture(newInterp);
}

void GarbageCollector::interpreterDeleted()
{
    VariableRoots::forget();
}

int GarbageCollector::addRootScanner(RootScanner scanner)
{
    scanners_.emplace_back(nextScannerId_, std::move(scanner));
    // Ids are never handed out twice, so removing an old id cannot hit a newer scanner.
    return nextScannerId_++;
}

void GarbageCollector::removeRootScanner(int id)
{
    std::erase_if(scanners_, [id](const auto &entry) { return entry.first == id; });
}

void GarbageCollector::runScript(const std::string &script)
{
    if (script.empty()) return;
    // A failing script is reported as a background error and does not stop the collection.
    if (Tcl_EvalEx(interp, script.data(), static_cast<int>(script.size()), TCL_EVAL_GLOBAL) == TCL_ERROR)
        reportBackgroundError();
}

void GarbageCollector::markRunningCommands(ObjectMarks &marked)
{
    for (const RunningCommand &command : running_)
        for (int index = 0; index < command.objc; ++index) markValue(marked, command.objv[index]);
    for (TclObject *object : held_)
        if (TclObject::isLive(object)) marked.mark(object);
}

std::vector<TclObject *> GarbageCollector::sweepCandidates() const
{
    std::vector<TclObject *> candidates;
    for (TclObject *object : collectables())
        if (ObjectMarks::isSweepable(object)) candidates.push_back(object);
    return candidates;
}

// The objects of the program (not collectable) keep what their attributes name.
void GarbageCollector::markUncollectable(ObjectMarks &marked)
{
    unsigned generation = TclObject::currentGeneration();
    IdentSetIter<TclObject> live(TclObject::liveObjects());
    for (TclObject *object = live.first(); object; object = live.next()) {
        if (marked.isComplete()) return;
        if (object->generation() != generation || !object->hasCommand() || object->isCollectable()) continue;
        // References are followed after each object, so the test at the top of the loop can end
        // the walk as soon as the last candidate is marked.
        if (marked.mark(object)) marked.follow();
    }
}

// The cheaper roots first: marking stops as soon as every candidate is marked, and at once when
// there is none, since then no root can change what the sweep takes.
void GarbageCollector::markRoots(ObjectMarks &marked, Tcl_Obj *result, const std::vector<TclObject *> &candidates)
{
    // With three candidates, marking the third makes isComplete true and the remaining steps are
    // skipped; with none it is true from the start.
    marked.expectSweepable(candidates.size());
    const auto &holders = nameHolders();
    const std::function<void()> steps[] = {
        [&] {
            for (TclObject *object : candidates)
                if (object->hasCommand() && holders.contains(object->serial())) marked.mark(object);
        },
        [&] { markValue(marked, result); },
        [&] { markRunningCommands(marked); },
        [&] {
            for (auto &[id, scanner] : scanners_) scanner(marked);
        },
        [&] { VariableRoots::mark(interp, marked); },
        [&] { markUncollectable(marked); },
    };
    for (const auto &step : steps) {
        if (marked.isComplete()) return;
        step();
        marked.follow();
    }
}

int GarbageCollector::collect()
{
    // Without a way to read the variables every object would look unreferenced.
    if (isDisabled() || collecting_ || !interp || !VariableRoots::isReady()) return 0;
    // The scripts and destructors run below may make objects and so call collect again; the flag
    // turns such a nested call into a no-op.
    collecting_ = true;
    createdCount_ = 0;
    Tcl_Obj *result = Tcl_GetObjResult(interp);
    // The start script can replace the interpreter's result before marking reads it as a root, so
    // this collection holds a reference of its own.
    Tcl_IncrRefCount(result);
    Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);

    runScript(startScript);
    lastCollectTime = lastDestructTime = lastNrOfCollected = 0;
    auto start = std::chrono::steady_clock::now();

    ObjectMarks marked;
    std::vector<TclObject *> sweep = sweepCandidates();
    markRoots(marked, result, sweep);
    std::erase_if(sweep, [&marked](TclObject *object) { return marked.contains(object); });
    // The candidates come from an unordered set; sorting by serial gives the destructors a
    // repeatable order, lowest serial first.
    std::sort(sweep.begin(), sweep.end(), [](TclObject *a, TclObject *b) { return a->serial() < b->serial(); });
    lastCollectTime = milliseconds(start);

    auto destructStart = std::chrono::steady_clock::now();
    for (TclObject *object : sweep) {
        // A destructor may have deleted objects further down the list.
        if (!TclObject::isLive(object)) continue;
        object->destroy();
        // Messages a destructor raised become a background error at once, so they do not carry
        // over to the next object and the sweep goes on.
        if (ExceptionHandler::current()->count() > 0) {
            returnTclError();
            reportBackgroundError();
        }
    }
    lastDestructTime = milliseconds(destructStart);
    ++nrOfCollections;
    // Counts every object chosen for the sweep, including those that an earlier destructor had
    // already deleted.
    lastNrOfCollected = static_cast<int>(sweep.size());
    totalCollectTime += lastCollectTime;
    totalDestructTime += lastDestructTime;
    totalNrOfCollected += lastNrOfCollected;
    runScript(endScript);

    // Comes after the end script, so the interrupted command finds its result and error state as
    // they were before the collection. Restoring also frees the saved state, so it must happen
    // exactly once.
    Tcl_RestoreInterpState(interp, state);
    Tcl_DecrRefCount(result);
    collecting_ = false;
    return 0;
}

}  // namespace pim
