/*
 * A mark-and-sweep collector for script objects, which are referred to by names embedded in text.
 * Creating objects raises a counter; past the interval a collection is requested, and an idle
 * callback or a command trace carries it out once no program command is active. Marking starts
 * from Tcl variables, the current result, the registered scanners and the non-collectable objects,
 * and follows names from object to object. Collectable objects of the current generation left
 * unmarked are then destroyed.
 */
#include "tclobj/garbagecollector.h"

#include "foundation/exceptionhandler.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace pim {

namespace {

// Shared by all classes and never reset here, so no serial is handed out twice.
std::uint64_t nameCounter = 0;

// Allocated by createProgramCommand and owned by the Tcl command, which frees it through
// deleteProgramCommand when the command is deleted.
struct ProgramCommand {
    ProgramCommandProc proc;
    ClientData clientData;
};

int programCommandTrampoline(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    auto *command = static_cast<ProgramCommand *>(data);
    ProgramCommandScope scope;
    WordVector words(objc, objv);
    // The record is not touched after this call, so the procedure may delete its own command.
    return command->proc(command->clientData, interp, objc, words.words());
}

void deleteProgramCommand(ClientData data)
{
    delete static_cast<ProgramCommand *>(data);
}

int milliseconds(std::chrono::steady_clock::time_point from)
{
    // The steady clock keeps the figures free of clock adjustments. Fractions are cut off, so 1.9
    // ms counts as 1.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from).count());
}

// Evaluates a command given as words; the result stays in the interpreter.
int evalWords(Tcl_Interp *interp, std::initializer_list<const char *> words)
{
    // Each word becomes its own object and nothing is parsed again, so names with blanks, brackets
    // or dollar signs arrive unchanged. The references keep the words alive during the call.
    std::vector<Tcl_Obj *> objv;
    for (const char *word : words) {
        objv.push_back(Tcl_NewStringObj(word, -1));
        Tcl_IncrRefCount(objv.back());
    }
    int code = Tcl_EvalObjv(interp, static_cast<int>(objv.size()), objv.data(), 0);
    for (Tcl_Obj *obj : objv) Tcl_DecrRefCount(obj);
    return code;
}

// The list elements of the result of a command, or none when it failed.
std::vector<std::string> listResult(Tcl_Interp *interp, std::initializer_list<const char *> words)
{
    std::vector<std::string> elements;
    if (evalWords(interp, words) != TCL_OK) return elements;
    int count = 0;
    Tcl_Obj **items = nullptr;
    Tcl_Obj *result = Tcl_GetObjResult(interp);
    // The elements are copied into strings because the next command evaluated replaces the result
    // they belong to.
    if (Tcl_ListObjGetElements(nullptr, result, &count, &items) == TCL_OK)
        for (int index = 0; index < count; ++index) elements.emplace_back(Tcl_GetString(items[index]));
    return elements;
}

void markValue(ObjectMarks &marked, Tcl_Obj *value)
{
    int length = 0;
    const char *text = Tcl_GetStringFromObj(value, &length);
    markObjectNames(marked, std::string_view(text, static_cast<std::size_t>(length)));
}

// Marks the value of a variable reached by the words of a command that yields it ("set name"),
// or of every element and element name of an array ("array get name").
void markVariable(ObjectMarks &marked, Tcl_Interp *interp, const std::string &level, const std::string &name)
{
    // Runs the words plus the variable's name in the given frame, for instance "uplevel #2 {set
    // x}". The script is built as a list, so an unusual name remains one word. The answer stays in
    // the interpreter's result for the caller to read.
    auto inFrame = [&](std::initializer_list<const char *> words) {
        Tcl_Obj *script = Tcl_NewListObj(0, nullptr);
        for (const char *word : words) Tcl_ListObjAppendElement(nullptr, script, Tcl_NewStringObj(word, -1));
        Tcl_ListObjAppendElement(nullptr, script, Tcl_NewStringObj(name.data(), static_cast<int>(name.size())));
        Tcl_Obj *uplevel[3] = {Tcl_NewStringObj("uplevel", -1), Tcl_NewStringObj(level.c_str(), -1), script};
        Tcl_Obj *command = Tcl_NewListObj(3, uplevel);
        Tcl_IncrRefCount(command);
        int code = Tcl_EvalObjEx(interp, command, 0);
        Tcl_DecrRefCount(command);
        return code;
    };
    // Arrays must be recognized first, because "set" fails on an array name. A variable that is
    // declared but has no value also fails there and is passed over.
    if (inFrame({"array", "exists"}) == TCL_OK && std::string_view(Tcl_GetStringResult(interp)) == "1") {
        if (inFrame({"array", "get"}) == TCL_OK) markValue(marked, Tcl_GetObjResult(interp));
    } else if (inFrame({"set"}) == TCL_OK) {
        markValue(marked, Tcl_GetObjResult(interp));
    }
}

}  // namespace

// Leaves the first extra slots for the caller to fill and ends the vector with a null. With objc 3
// and extra 1, the words go to slots 1 to 3 and the null to slot 4, so 5 slots are needed. The
// inline buffer is used if that fits, the heap otherwise. The pointers lead into the Tcl objects,
// which must outlive the vector.
WordVector::WordVector(int objc, Tcl_Obj *const objv[], int extra) : words_(small_)
{
    if (objc + extra + 1 > static_cast<int>(std::size(small_))) {
        large_.resize(static_cast<std::size_t>(objc + extra + 1));
        words_ = large_.data();
    }
    for (int index = 0; index < objc; ++index) words_[index + extra] = Tcl_GetString(objv[index]);
    words_[objc + extra] = nullptr;
}

Tcl_Command createProgramCommand(Tcl_Interp *interp, const char *name, ProgramCommandProc proc, ClientData clientData)
{
    return Tcl_CreateObjCommand(interp, name, programCommandTrampoline, new ProgramCommand{proc, clientData},
                                deleteProgramCommand);
}

// Looks for stretches from "@" to "&". A later "@" replaces an earlier one, so "x@y@List1a&"
// yields "@List1a&". Text that names no live object is ignored, while any text that does name one
// keeps it alive. References are followed only when an object is first inserted, which ends the
// recursion for objects that name each other.
void markObjectNames(ObjectMarks &marked, std::string_view text)
{
    std::size_t candidate = std::string_view::npos;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '@') {
            candidate = index;
        } else if (text[index] == '&' && candidate != std::string_view::npos) {
            std::string name(text.substr(candidate, index - candidate + 1));
            candidate = std::string_view::npos;
            TclObject *object = TclObject::find(name.c_str(), 0);
            if (object && marked.insert(object).second) object->markReferences(marked);
        }
    }
}

std::string makeObjectName(const char *className)
{
    char serial[32];
    // The serial is hexadecimal: for class List, counter value 26 gives "@List1a&". The closing
    // "&" keeps "@List1&" from being taken for the start of a longer name.
    std::snprintf(serial, sizeof serial, "%llx", static_cast<unsigned long long>(++nameCounter));
    return std::string("@") + className + serial + "&";
}

GarbageCollector &GarbageCollector::instance()
{
    static GarbageCollector collector;
    return collector;
}

void GarbageCollector::objectCreated()
{
    ++createdCount_;
    // With an interval of 100, the 101st creation makes the request. While collection is disabled
    // the count keeps growing, so the first creation after enabling may trigger one at once.
    if (!isDisabled() && createdCount_ > collectInterval_) {
        createdCount_ = 0;
        requestCollection();
    }
}

void GarbageCollector::setCollectInterval(int interval)
{
    collectInterval_ = interval;
    // Lowering the interval below the present count requests a collection now instead of at the
    // next creation.
    if (interval < createdCount_ && !isDisabled()) {
        createdCount_ = 0;
        requestCollection();
    }
}

void GarbageCollector::requestCollection()
{
    if (!interp) return;
    // The trace belongs to the interpreter it was created in, so a request left from another one
    // must be withdrawn first.
    if (requestInterp_ && requestInterp_ != interp) cancelRequest();
    requestInterp_ = interp;
    // Repeated requests share one idle call and one trace. The idle call serves a program sitting
    // in its event loop, the trace a script that runs on without getting there.
    if (!idlePending_) {
        idlePending_ = true;
        Tcl_DoWhenIdle(idleCollect, this);
    }
    // Only while a request is pending does the trace exist: it costs nothing otherwise.
    if (!trace_) trace_ = Tcl_CreateObjTrace(interp, 1, TCL_ALLOW_INLINE_COMPILATION, traceCollect, this, nullptr);
}

// May be called with nothing pending. The trace is deleted through requestInterp_, which therefore
// must still be usable.
void GarbageCollector::cancelRequest()
{
    if (idlePending_) Tcl_CancelIdleCall(idleCollect, this);
    idlePending_ = false;
    if (trace_ && requestInterp_) Tcl_DeleteTrace(requestInterp_, trace_);
    trace_ = nullptr;
    requestInterp_ = nullptr;
}

void GarbageCollector::interpreterDeleted()
{
    cancelRequest();
    collectOnReturn_ = false;
}

void GarbageCollector::idleCollect(ClientData data)
{
    auto *collector = static_cast<GarbageCollector *>(data);
    // Tcl has already taken the idle call off its queue; clearing the flag lets a later request
    // schedule another.
    collector->idlePending_ = false;
    // Inside a program command (one that runs the event loop) the trace will find the point.
    if (collector->activeCommands_ == 0) collector->collectAtSafePoint();
}

int GarbageCollector::traceCollect(ClientData data, Tcl_Interp *, int, const char *, Tcl_Command, int, Tcl_Obj *const[])
{
    auto *collector = static_cast<GarbageCollector *>(data);
    // C++ locals of a running program command are not among the roots, so collecting waits until
    // none is active. The trace stays in place until then.
    if (collector->activeCommands_ == 0) collector->collectAtSafePoint();
    return TCL_OK;
}

void GarbageCollector::collectAtSafePoint()
{
    if (collecting_) return;
    // collect() returns early when collection is disabled, before it cancels anything; withdrawing
    // the request here removes the trace in that case too.
    cancelRequest();
    collect();
}

void GarbageCollector::leaveProgramCommand()
{
    // Acts only when the outermost program command returns. The flag is cleared first because
    // scripts run by collect() may execute program commands that come through here again.
    if (--activeCommands_ == 0 && collectOnReturn_ && !collecting_) {
        collectOnReturn_ = false;
        collect();
    }
}

// Returns the id that removeRootScanner expects; ids are not reused. A scanner must not add or
// remove scanners while it runs, since markRoots is then walking the vector.
int GarbageCollector::addRootScanner(RootScanner scanner)
{
    scanners_.emplace_back(nextScannerId_, std::move(scanner));
    return nextScannerId_++;
}

void GarbageCollector::removeRootScanner(int id)
{
    std::erase_if(scanners_, [id](const auto &entry) { return entry.first == id; });
}

void GarbageCollector::runScript(const std::string &script)
{
    if (script.empty()) return;
    // Runs at global level, whatever procedure is active. An error is reported in the background
    // and does not stop the collection.
    if (Tcl_EvalEx(interp, script.data(), static_cast<int>(script.size()), TCL_EVAL_GLOBAL) == TCL_ERROR)
        reportBackgroundError();
}

void GarbageCollector::markVariables(ObjectMarks &marked)
{
    // Namespaces, from the global one down: qualified names reach every variable directly.
    std::vector<std::string> namespaces{"::"};
    // A work list: each namespace taken off adds its children, until none is left.
    while (!namespaces.empty()) {
        std::string space = namespaces.back();
        namespaces.pop_back();
        // The global namespace gives the pattern "::*", while "::a" gives "::a::*".
        std::string pattern = (space == "::" ? std::string("::") : space + "::") + "*";
        for (const std::string &name : listResult(interp, {"info", "vars", pattern.c_str()}))
            markVariable(marked, interp, "#0", name.rfind("::", 0) == 0 ? name : "::" + name);
        for (std::string &child : listResult(interp, {"namespace", "children", space.c_str()}))
            namespaces.push_back(std::move(child));
    }
    // The local variables of every active procedure frame.
    if (evalWords(interp, {"info", "level"}) != TCL_OK) return;
    int depth = 0;
    Tcl_GetIntFromObj(nullptr, Tcl_GetObjResult(interp), &depth);
    // Level 0 was covered by the namespaces above. With depth 2 this visits "#1" and "#2"; outside
    // any procedure the depth is 0 and nothing is visited.
    for (int level = 1; level <= depth; ++level) {
        std::string frame = "#" + std::to_string(level);
        for (const std::string &name : listResult(interp, {"uplevel", frame.c_str(), "info locals"}))
            markVariable(marked, interp, frame, name);
    }
}

void GarbageCollector::markRoots(ObjectMarks &marked, Tcl_Obj *result)
{
    markVariables(marked);
    markValue(marked, result);
    for (auto &[id, scanner] : scanners_) scanner(marked);
    unsigned generation = TclObject::currentGeneration();
    // Objects that are not collectable but have a command can be reached by scripts at any time,
    // so they count as roots and keep alive what they refer to.
    for (TclObject *object : TclObject::liveObjects())
        if (object->generation() == generation && !object->isCollectable() && object->hasCommand() &&
            marked.insert(object).second)
            object->markReferences(marked);
}

int GarbageCollector::collect()
{
    if (isDisabled() || collecting_ || !interp) return 0;
    // Set before any script runs, because the start and end scripts and the destructors may lead
    // back into the collector.
    collecting_ = true;
    cancelRequest();
    createdCount_ = 0;
    // The commands evaluated below overwrite the interpreter's result. The extra reference keeps
    // the old one for markRoots, so an object whose name was just returned survives, and the saved
    // state lets the interrupted script go on undisturbed.
    Tcl_Obj *result = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(result);
    Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);

    // Runs before marking, so the variables it changes are seen as they then are, and its time is
    // not counted.
    runScript(startScript);
    lastCollectTime = lastDestructTime = lastNrOfCollected = 0;
    auto start = std::chrono::steady_clock::now();

    ObjectMarks marked;
    markRoots(marked, result);
    unsigned generation = TclObject::currentGeneration();
    // The victims are gathered first, because destroying them changes the set that liveObjects()
    // walks.
    std::vector<TclObject *> sweep;
    for (TclObject *object : TclObject::liveObjects())
        if (object->generation() == generation && object->isCollectable() && !marked.contains(object))
            sweep.push_back(object);
    // Lowest serial first, so the order of destruction does not depend on how liveObjects() is
    // arranged.
    std::sort(sweep.begin(), sweep.end(), [](TclObject *a, TclObject *b) { return a->serial() < b->serial(); });
    lastCollectTime = milliseconds(start);

    auto destructStart = std::chrono::steady_clock::now();
    for (TclObject *object : sweep) {
        // A destructor may have deleted objects further down the list.
        if (!TclObject::isLive(object)) continue;
        object->destroy();
        // A failure left by one destructor is reported in the background, and the sweep goes on
        // with the next object.
        if (ExceptionHandler::current()->count() > 0) {
            returnTclError();
            reportBackgroundError();
        }
    }
    lastDestructTime = milliseconds(destructStart);
    ++nrOfCollections;
    // Counts all objects chosen for the sweep, including those an earlier destructor had already
    // deleted.
    lastNrOfCollected = static_cast<int>(sweep.size());
    totalCollectTime += lastCollectTime;
    totalDestructTime += lastDestructTime;
    totalNrOfCollected += lastNrOfCollected;
    runScript(endScript);

    // Comes after the end script, so neither its result nor its errors reach the interrupted
    // script.
    Tcl_RestoreInterpState(interp, state);
    Tcl_DecrRefCount(result);
    collecting_ = false;
    return 0;
}

}  // namespace pim
