#include "tclobj/reports/querycommands.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/containers/hashfunctions.h"
#include "foundation/containers/mergesortby.h"
#include "foundation/containers/valueset.h"
#include "foundation/versionnumber.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/reports/methodpath.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/reports/rwparse.h"
#include "tclobj/reports/rwtable.h"
#include "tclobj/objects/tclcollectordisabler.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/reports/tclrwqueryobject.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

namespace {

const char queryUsage[] = "query ?-unique? ?-list? ?-nilskip? ?-select method? ?-hash methodlist? ?-methodseparator "
                          "character? ?condition? list";
const char osortUsage[] = "osort method_1 ?-ascii|integer|real|versnum? ?-increasing|decreasing? ?-case|nocase? "
                          "?method_2 ...? ?method_n ...? list";

int wrongArgs(Tcl_Interp *interp, const char *usage)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "wrong # args: should be \"", usage, "\"", nullptr);
    return TCL_ERROR;
}

// The first of the switches that the argument begins, over its own length; -1 for none.
int matchSwitch(std::string_view argument, std::initializer_list<const char *> switches)
{
    int number = 0;
    for (const char *candidate : switches) {
        if (std::string_view(candidate).starts_with(argument)) return number;
        ++number;
    }
    return -1;
}

// The elements of the list at their first occurrence, as the interpreter result.
int appendUnique(Tcl_Interp *interp, const char *text)
{
    TclListWords words(text, interp);
    if (!words.isValid()) return TCL_ERROR;
    Tcl_ResetResult(interp);
    ValueSet<String> seen(hashString);
    for (int index = 0; index < words.count(); ++index)
        if (seen.insert(String(words[index]))) Tcl_AppendElement(interp, words[index]);
    return TCL_OK;
}

// The report query: the switches and what they set.
enum QuerySwitch { SELECT, HASH, UNIQUE, LIST, NILSKIP, METHOD_SEPARATOR };

struct QueryOptions {
    String select;
    const char *hash = nullptr;
    const char *condition = nullptr;
    bool unique = false, listMode = false, skipNil = false;
};

int missingValue(Tcl_Interp *interp, const char *option, const char *what)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "\"", option, "\" must be followed by a ", what, nullptr);
    return TCL_ERROR;
}

int readQueryOptions(Tcl_Interp *interp, int argc, const char **argv, QueryOptions &options)
{
    int last = argc - 1;
    for (int index = 1; index < last; ++index) {
        const char *argument = argv[index];
        bool secondToLast = index == last - 1;
        int option =
            std::strlen(argument) < 2
                ? -1
                : matchSwitch(argument, {"-select", "-hash", "-unique", "-list", "-nilskip", "-methodseparator"});
        switch (option) {
            case SELECT:
                if (secondToLast) return missingValue(interp, argument, "methodname");
                options.select = argv[++index];
                break;
            case HASH:
                if (secondToLast) return missingValue(interp, argument, "methodlist");
                options.hash = argv[++index];
                break;
            case METHOD_SEPARATOR:
                if (secondToLast || std::strlen(argv[index + 1]) != 1)
                    return missingValue(interp, argument, "character");
                setMethodSeparator(argv[++index][0]);
                break;
            case UNIQUE: options.unique = true; break;
            case LIST: options.listMode = true; break;
            case NILSKIP: options.skipNil = true; break;
            default:
                if (secondToLast && std::strlen(argument) >= 2) {
                    options.condition = argument;
                    break;
                }
                Tcl_ResetResult(interp);
                Tcl_AppendResult(interp, "bad switch \"", argument,
                                 "\" must be -unique, -list, -nilskip, -select, -hash or -methodseparator", nullptr);
                return TCL_ERROR;
        }
    }
    return TCL_OK;
}

// The sort keys of osort and their records.
enum SortType { ASCII, INTEGER, REAL, VERSNUM };

struct SortKey {
    String path;
    std::vector<const char *> options;
    SortType type = ASCII;
    bool decreasing = false;
    bool noCase = false;
};

// An object being sorted, and where its name value is kept for the calls of every key.
struct SortEntry {
    TclObject *object;
    std::size_t nameSlot;
};

// The name values of one sort's objects (keptNameValue), one reference each.
class KeptNames {
public:
    explicit KeptNames(std::size_t count) : values_(count, nullptr) {}
    ~KeptNames()
    {
        for (Tcl_Obj *value : values_)
            if (value) Tcl_DecrRefCount(value);
    }
    KeptNames(const KeptNames &) = delete;
    KeptNames &operator=(const KeptNames &) = delete;

    Tcl_Obj *&operator[](std::size_t slot) { return values_[slot]; }

private:
    std::vector<Tcl_Obj *> values_;
};

struct RWSortList {
    SortEntry entry;
    std::string text;  // -ascii; names are short, and a short text needs no allocation
    VersionNumber version;  // -versnum
    int integer = 0;
    double real = 0;
};

int compareValues(const RWSortList &x, const RWSortList &y, SortType type)
{
    switch (type) {
        case INTEGER: return x.integer < y.integer ? -1 : x.integer > y.integer;
        case REAL: return x.real < y.real ? -1 : x.real > y.real;
        case VERSNUM: {
            auto order = x.version <=> y.version;
            return order < 0 ? -1 : order > 0;
        }
        case ASCII: break;
    }
    return std::strcmp(x.text.c_str(), y.text.c_str());
}

// The kind of value is fixed for the whole sort, so each kind gets a merge loop of its own with
// the comparison inlined into it.
template <SortType type> void sortRecordsBy(std::vector<RWSortList *> &order, bool decreasing)
{
    mergeSortBy(order.data(), order.size(), sizeof(RWSortList *), [decreasing](const void *a, const void *b) {
        const RWSortList *x = *static_cast<RWSortList *const *>(a);
        const RWSortList *y = *static_cast<RWSortList *const *>(b);
        return decreasing ? compareValues(*y, *x, type) : compareValues(*x, *y, type);
    });
}

void sortRecords(std::vector<RWSortList *> &order, const SortKey &key)
{
    switch (key.type) {
        case INTEGER: sortRecordsBy<INTEGER>(order, key.decreasing); break;
        case REAL: sortRecordsBy<REAL>(order, key.decreasing); break;
        case VERSNUM: sortRecordsBy<VERSNUM>(order, key.decreasing); break;
        case ASCII: sortRecordsBy<ASCII>(order, key.decreasing); break;
    }
}

// Reads the key's options from the right, so that the one nearest the method path wins.
int readSortOptions(Tcl_Interp *interp, SortKey &key)
{
    enum { INCREASING, DECREASING, OPT_ASCII, OPT_INTEGER, OPT_REAL, CASE, NOCASE, OPT_VERSNUM };
    for (auto option = key.options.rbegin(); option != key.options.rend(); ++option) {
        std::string_view text = *option;
        // "-i" and "-in" could be -increasing or -integer.
        int match = text.size() < 2 || text == "-i" || text == "-in"
                        ? -1
                        : matchSwitch(text, {"-increasing", "-decreasing", "-ascii", "-integer", "-real", "-case",
                                             "-nocase", "-versnum"});
        switch (match) {
            case INCREASING: key.decreasing = false; break;
            case DECREASING: key.decreasing = true; break;
            case OPT_ASCII: key.type = ASCII; break;
            case OPT_INTEGER: key.type = INTEGER; break;
            case OPT_REAL: key.type = REAL; break;
            case OPT_VERSNUM: key.type = VERSNUM; break;
            case CASE: key.noCase = false; break;
            case NOCASE: key.noCase = true; break;
            default:
                Tcl_ResetResult(interp);
                Tcl_AppendResult(
                    interp, "bad switch \"", *option,
                    "\": must be -ascii, -integer, -real, -versnum, -increasing -decreasing, -case, or -nocase",
                    nullptr);
                return TCL_ERROR;
        }
    }
    return TCL_OK;
}

// Fills the record from the object's value of the key. TCL_ERROR with messages pending when the
// call failed, with Tcl's message in the result when the value is no number.
int fillRecord(Tcl_Interp *interp, const SortKey &key, MethodPathCall &call, const LivenessSnapshot &snapshot,
               KeptNames &names, RWSortList &record)
{
    if (call.call(record.entry.object, &snapshot, &names[record.entry.nameSlot]) != TCL_OK) return TCL_ERROR;
    std::string value = Tcl_GetStringResult(interp);
    Tcl_ResetResult(interp);
    if (key.noCase)
        for (char &c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    switch (key.type) {
        case INTEGER:
            if (Tcl_GetInt(interp, value.c_str(), &record.integer) != TCL_OK) return TCL_ERROR;
            break;
        case REAL:
            if (Tcl_GetDouble(interp, value.c_str(), &record.real) != TCL_OK) return TCL_ERROR;
            break;
        case VERSNUM: record.version = VersionNumber(value.c_str()); break;
        case ASCII: record.text = std::move(value); break;
    }
    return TCL_OK;
}

// One stable sort of the objects by the key.
int sortByKey(Tcl_Interp *interp, SortKey &key, const LivenessSnapshot &snapshot, KeptNames &names,
              std::vector<SortEntry> &objects)
{
    std::vector<RWSortList> records(objects.size());
    std::vector<RWSortList *> order(objects.size());
    MethodPathCall call(key.path);
    // After the first key the objects come in the order of the previous sort, scattered over
    // memory, and each call waits for the object and its kept name in turn: both are fetched
    // some calls ahead. Only prefetched, never read: a call may delete a later object.
    constexpr std::size_t ahead = 8;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (index + 2 * ahead < objects.size()) __builtin_prefetch(&names[objects[index + 2 * ahead].nameSlot]);
        if (index + ahead < objects.size()) {
            const SortEntry &later = objects[index + ahead];
            __builtin_prefetch(later.object);
            if (Tcl_Obj *name = names[later.nameSlot]) __builtin_prefetch(name);
        }
        records[index].entry = objects[index];
        order[index] = &records[index];
        if (fillRecord(interp, key, call, snapshot, names, records[index]) != TCL_OK) return TCL_ERROR;
    }
    sortRecords(order, key);
    for (std::size_t index = 0; index < objects.size(); ++index) objects[index] = order[index]->entry;
    return TCL_OK;
}

}  // namespace

int queryCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2 || argc > 7) return wrongArgs(interp, queryUsage);
    QueryOptions options;
    if (readQueryOptions(interp, argc, argv, options) != TCL_OK) return TCL_ERROR;
    // Until the command returns, objects may be named only in the texts it works on.
    TclCollectorDisabler disabler;
    const char *listText = argv[argc - 1];
    SList<TclObject> objects;
    int count = 0;
    if (parseObjectList(listText, options.skipNil, objects, count) != 0) return returnTclError();
    Tcl_ResetResult(interp);
    if (count == 0) return TCL_OK;

    // A query object named alone lends its own table, with its indexes.
    auto *queryObject = count == 1 ? dynamic_cast<TclRWQueryObject *>(TclObject::find(listText, 0)) : nullptr;
    std::unique_ptr<RWTable> temporary;
    if (!queryObject) temporary = std::make_unique<RWTable>(&objects);
    RWTable &table = queryObject ? queryObject->table() : *temporary;

    const MessageMark mark;
    if (options.hash) {
        TclListWords paths(options.hash, interp);
        if (!paths.isValid()) return TCL_ERROR;
        for (int index = 0; index < paths.count(); ++index) table.addIndex(paths[index]);
        if (mark.raised()) return returnTclError();
    }
    std::unique_ptr<RWTable> result;
    if (options.condition && *options.condition) {
        if (evaluateCondition(options.condition, table, result)) return returnTclError();
    } else {
        result = std::make_unique<RWTable>(table.objects());
    }
    Tcl_ResetResult(interp);
    if (!result) return TCL_OK;
    String text;
    if (applyMethodPath(result->objects(), text, options.select, options.skipNil, options.listMode) != 0)
        return returnTclError();
    if (options.unique) return appendUnique(interp, text.text());
    setTclResult(text);
    return TCL_OK;
}

int osortCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2 || argv[1][0] == '-') return wrongArgs(interp, osortUsage);
    // Every object the list names is live at some time after this; the method calls may
    // delete objects, and only then is each one looked up before it is used.
    const LivenessSnapshot snapshot;
    SList<TclObject> list;
    int count = 0;
    if (parseObjectList(argv[argc - 1], false, list, count) != 0) return returnTclError();

    std::vector<SortKey> keys;
    for (int index = 1; index < argc - 1; ++index) {
        if (argv[index][0] != '-')
            keys.push_back(SortKey{argv[index], {}});
        else
            keys.back().options.push_back(argv[index]);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        if (readSortOptions(interp, *key) != TCL_OK) return TCL_ERROR;

    std::vector<SortEntry> objects;
    objects.reserve(static_cast<std::size_t>(count));
    SListIter<TclObject> next(list);
    while (TclObject *object = next()) objects.push_back({object, objects.size()});
    KeptNames names(objects.size());
    // The last key first: each sort is stable, so the first key decides and the others break ties.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const MessageMark mark;
        // A failing method's own error says more than the empty result it leaves behind.
        if (sortByKey(interp, *key, snapshot, names, objects) != TCL_OK)
            return mark.raised() ? returnTclError() : TCL_ERROR;
        if (mark.raised()) return returnTclError();
    }
    Tcl_ResetResult(interp);
    for (const auto &[object, nameSlot] : objects) {
        if (!snapshot.isLive(object)) {
            raiseError(querymessages::objectDeleted);
            return returnTclError();
        }
        Tcl_AppendElement(interp, Tcl_GetString(keptNameValue(object, names[nameSlot])));
    }
    return TCL_OK;
}

int flattenCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return wrongArgs(interp, "flatten list");
    return appendUnique(interp, argv[1]);
}

void registerQueryCommands()
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    createProgramCommand(interp, "query", queryCommand);
    createProgramCommand(interp, "osort", osortCommand);
    createProgramCommand(interp, "flatten", flattenCommand);
    TclRWQueryObject::registerClass();
}

}  // namespace pim
