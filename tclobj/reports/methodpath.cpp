/*
 * Resolves object lists and method paths by calling Tcl commands on objects, one path piece at a
 * time. parseObjectList turns a text into objects; when its last element carries a path,
 * applyMethodPath runs it and the resulting text is parsed as an object list again, so the two can
 * recurse into each other. applyMethodPath works through callForEach, which reaches Tcl by
 * callMethodPath and MethodPathCall. Values travel in the interpreter result, so each must be
 * copied or held before the next call replaces it.
 */
#include "tclobj/reports/methodpath.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <cstdlib>
#include <string>

namespace pim {

namespace {

char separator = '.';

// A method result may name objects whose paths name further objects without end; this many
// nested object lists is far beyond any report and still far from the end of the stack.
constexpr int maxListNesting = 64;
int listNesting = 0;

// Keeps listNesting balanced on every way out of parseObjectList, early error returns included.
class NestingGuard {
public:
    NestingGuard() { ++listNesting; }
    ~NestingGuard() { --listNesting; }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;
};

// A method call may delete objects that a list still holds; such a pointer is never used.
bool checkLive(TclObject *object, const LivenessSnapshot *snapshot = nullptr)
{
    // Without a snapshot the object is looked up by its pointer, which may already dangle and so
    // must not be dereferenced before this check.
    if (snapshot ? snapshot->isLive(object) : TclObject::isLive(object)) return true;
    ExceptionHandler::current()->raise(ERROR, querymessages::objectDeleted);
    return false;
}

// Where the method path of the last element begins (at its separator), or npos. Object names
// end in "&", so the search starts at the last "&"; a name without one may begin with
// separator characters, which belong to the name.
std::size_t trailingPathStart(std::string_view element)
{
    std::size_t from = element.rfind('&');
    if (from == std::string_view::npos) {
        from = element.find_first_not_of(separator);
        if (from == std::string_view::npos) return std::string_view::npos;
    }
    // For "@Item3&.owner" the search starts at index 6 and gives 7; for "..a.b" it starts at 2 and
    // gives 3.
    return element.find(separator, from);
}

void appendValue(std::string &text, std::string_view value, bool listMode)
{
    // In list mode an empty value still adds an element, {}, so that values keep their positions;
    // otherwise it adds nothing, not even a blank.
    if (listMode) {
        Tcl_DString element;
        Tcl_DStringInit(&element);
        Tcl_DStringAppendElement(&element, std::string(value).c_str());
        if (!text.empty()) text += ' ';
        text.append(Tcl_DStringValue(&element), static_cast<std::size_t>(Tcl_DStringLength(&element)));
        Tcl_DStringFree(&element);
        return;
    }
    if (value.empty()) return;
    if (!text.empty()) text += ' ';
    text += value;
}

}  // namespace

char methodSeparator()
{
    return separator;
}

void setMethodSeparator(char c)
{
    separator = c;
}

std::vector<String> splitMethodPath(const String &path)
{
    std::vector<String> pieces;
    std::string_view rest = path.view();
    for (;;) {
        // "a..b" gives "a", "" and "b". An empty path gives one empty piece, so the result has at
        // least one element.
        std::size_t at = rest.find(separator);
        pieces.emplace_back(rest.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        rest.remove_prefix(at + 1);
    }
}

int callMethodPath(TclObject *object, const String &path)
{
    return MethodPathCall(path).call(object);
}

MethodPathCall::MethodPathCall(const String &path) : path_(path)
{
    split();
}

MethodPathCall::~MethodPathCall()
{
    releasePieces();
}

void MethodPathCall::split()
{
    releasePieces();
    // Remembers which separator the pieces were cut with, so that call can tell when they are out
    // of date.
    separator_ = methodSeparator();
    for (const String &piece : splitMethodPath(path_)) {
        std::string_view text = piece.view();
        pieces_.push_back(Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
        Tcl_IncrRefCount(pieces_.back());
    }
}

void MethodPathCall::releasePieces()
{
    for (Tcl_Obj *piece : pieces_) Tcl_DecrRefCount(piece);
    pieces_.clear();
}

namespace {

bool namesObject(Tcl_Obj *name, TclObject *object)
{
    // Resolving the name is not enough: the command must also run objectCommand with this very
    // object as its client data, or another command has taken the name.
    Tcl_Command command = Tcl_GetCommandFromObj(ZlTclGlobs::interp, name);
    Tcl_CmdInfo info;
    return command && Tcl_GetCommandInfoFromToken(command, &info) && info.isNativeObjectProc &&
           info.objProc == TclObject::objectCommand && info.objClientData == object;
}

}  // namespace

// The returned value belongs to `kept`; a caller that holds it across calls takes a reference of
// its own.
Tcl_Obj *keptNameValue(TclObject *object, Tcl_Obj *&kept)
{
    if (kept && namesObject(kept, object)) return kept;
    if (kept) Tcl_DecrRefCount(kept);
    kept = Tcl_NewStringObj(object->getName(), -1);
    Tcl_IncrRefCount(kept);
    return kept;
}

int MethodPathCall::call(TclObject *object, const LivenessSnapshot *snapshot, Tcl_Obj **keptName)
{
    if (!checkLive(object, snapshot)) return TCL_ERROR;
    if (separator_ != methodSeparator()) split();
    Tcl_Interp *interp = ZlTclGlobs::interp;
    // Names and values reach here from servers: each call is a word list, never a script text.
    Tcl_Obj *target = keptName ? keptNameValue(object, *keptName) : Tcl_NewStringObj(object->getName(), -1);
    // This reference is dropped after the first piece, whether the value is new or also held by
    // keptName.
    Tcl_IncrRefCount(target);
    int code = TCL_OK;
    // Each result becomes the next target: for "owner.name", the value of "owner" is the command
    // on which "name" is called.
    for (Tcl_Obj *piece : pieces_) {
        code = callPiece(interp, target, piece);
        Tcl_DecrRefCount(target);
        if (code == TCL_ERROR) {
            TclError();
            return TCL_ERROR;
        }
        target = Tcl_GetObjResult(interp);
        // The next call replaces the interpreter result, so the value needs this reference to
        // survive as that call's first word.
        Tcl_IncrRefCount(target);
    }
    Tcl_DecrRefCount(target);
    return code;
}

// Calls the method that a piece of a path names on the target: the piece is a Tcl list whose
// first word is the method and whose further words are its arguments.
int MethodPathCall::callPiece(Tcl_Interp *interp, Tcl_Obj *target, Tcl_Obj *piece)
{
    int count = 0;
    Tcl_Obj **items = nullptr;
    if (Tcl_ListObjGetElements(interp, piece, &count, &items) != TCL_OK) return TCL_ERROR;
    // words_ is reused to avoid an allocation per call. It holds borrowed pointers: call keeps the
    // target alive and pieces_ keeps the piece.
    words_.assign(1, target);
    words_.insert(words_.end(), items, items + count);
    return Tcl_EvalObjv(interp, static_cast<int>(words_.size()), words_.data(), 0);
}

int isNil(TclObject *object)
{
    if (callMethodPath(object, "isNil") != TCL_OK) return -1;
    const char *text = Tcl_GetStringResult(ZlTclGlobs::interp);
    char *end = nullptr;
    long value = std::strtol(text, &end, 10);
    // "1" gives 1, while "0", "2" or a text without leading digits gives 0 and counts as a real
    // object.
    int nil = end != text && value == 1 ? 1 : 0;
    // Clears the flag's text so that it is not taken for the value of a later step.
    Tcl_ResetResult(ZlTclGlobs::interp);
    return nil;
}

int parseObjectList(const String &text, bool skipNil, SList<TclObject> &objects, int &count)
{
    count = 0;
    if (listNesting >= maxListNesting) {
        ExceptionHandler::current()->raise(ERROR, querymessages::pathsTooDeep) << maxListNesting;
        return 1;
    }
    // The guard lives until this function returns, so it also counts the recursive parse at the
    // end.
    NestingGuard nesting;
    TclListWords words(text.text(), ZlTclGlobs::interp);
    if (!words.isValid()) {
        TclError();
        return 1;
    }
    // An empty list is no error, and returning here keeps the access to the last word in range.
    if (words.count() == 0) return 0;

    std::string_view last = words[words.count() - 1];
    std::size_t pathStart = trailingPathStart(last);
    String path;
    if (pathStart != std::string_view::npos) path = String(last.substr(pathStart + 1));

    // Without a path the objects named are the answer; with one, the objects its values name.
    SList<TclObject> found;
    // With a path, the named objects are only an intermediate step and must not reach the caller's
    // list.
    SList<TclObject> &named = pathStart == std::string_view::npos ? objects : found;
    int foundCount = 0;
    for (int index = 0; index < words.count(); ++index) {
        std::string name = words[index];
        // Cuts the path from the last element only: "@Item3&.owner" becomes "@Item3&", and "owner"
        // was saved in path above.
        if (index == words.count() - 1 && pathStart != std::string_view::npos) name.resize(pathStart);
        if (name.empty()) continue;
        TclObject *object = TclObject::find(name.c_str(), 1);
        if (!object) return 1;
        // Nil objects are dropped before the path is applied, so no method of the path is called
        // on them.
        if (skipNil) {
            int nil = isNil(object);
            if (nil < 0) return 1;
            if (nil == 1) continue;
        }
        named.append(object);
        ++foundCount;
    }
    if (pathStart == std::string_view::npos) {
        count = foundCount;
        return 0;
    }
    String names;
    if (applyMethodPath(&found, names, path, skipNil, false) != 0) return 1;
    // The values may end in a path of their own, hence a full parse. The innermost parse, the one
    // without a path, sets the final count.
    return parseObjectList(names, skipNil, objects, count);
}

int applyMethodPath(const SList<TclObject> *objects, String &result, const String &path, bool skipNil, bool listMode)
{
    result = "";
    if (!objects) return 0;
    std::vector<String> pieces = splitMethodPath(path);
    // Works on a copy, because the list is cleared and refilled between pieces while the caller's
    // list stays as it was.
    SList<TclObject> working(*objects);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        bool lastPiece = index + 1 == pieces.size();
        // Only the last piece may use list mode: earlier results are read back as object lists,
        // where quoting each value as one element would hide several names inside it.
        if (callForEach(working, result, pieces[index], skipNil, listMode && lastPiece) != 0) return 1;
        if (lastPiece) break;
        working.clear();
        int count = 0;
        if (parseObjectList(result, skipNil, working, count) != 0) return 1;
    }
    return 0;
}

int callForEach(const SList<TclObject> &objects, String &result, const String &method, bool skipNil, bool listMode)
{
    std::string text;
    result = "";
    SListIter<TclObject> next(objects);
    while (TclObject *object = next()) {
        // Checked on each turn, because the method called on an earlier object may have deleted
        // this one.
        if (!checkLive(object)) return 1;
        if (skipNil) {
            int nil = isNil(object);
            if (nil < 0) return 1;
            if (nil == 1) continue;
        }
        // An empty piece calls no method and yields the name itself, which is how a query without
        // a selected method lists its objects.
        if (method.isEmpty()) {
            appendValue(text, object->getName(), listMode);
            continue;
        }
        if (callMethodPath(object, method) != TCL_OK) return 1;
        Tcl_Obj *value = Tcl_GetObjResult(ZlTclGlobs::interp);
        int length = 0;
        const char *bytes = Tcl_GetStringFromObj(value, &length);
        appendValue(text, std::string_view(bytes, static_cast<std::size_t>(length)), listMode);
        // The value was copied into text above, so the result can be cleared before the next
        // object.
        Tcl_ResetResult(ZlTclGlobs::interp);
    }
    result = String(std::string_view(text));
    return 0;
}

// count_ and words_ are declared before valid_, so their defaults are set before Tcl_SplitList
// writes to them; declaring valid_ first would let the defaults overwrite its output.
TclListWords::TclListWords(const char *text, Tcl_Interp *interp)
    : valid_(Tcl_SplitList(interp, text, &count_, &words_) == TCL_OK)
{
    if (!valid_) count_ = 0;
}

TclListWords::~TclListWords()
{
    // Tcl_SplitList puts the pointers and the strings in one block, so a single free releases
    // both; words_ stays null when the split failed.
    if (words_) Tcl_Free(reinterpret_cast<char *>(words_));
}

}  // namespace pim
