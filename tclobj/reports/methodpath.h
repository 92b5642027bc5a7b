#pragma once

// The two texts in which report scripts name objects and values:
// - a method path: methods joined by the method separator («owner.name»), each piece a list of
//   words: the method and its arguments («property colour»);
// - an object list: a Tcl list of object names whose last element may carry a method path
//   («@Item3&.owner» stands for the owners of @Item3&).
// Every value is a method call on an object through the main interpreter; every failure is a
// message pending in the current handler.

#include "foundation/containers/slist.h"
#include "foundation/text/string.h"
#include "tclobj/objects/zltclglobs.h"

#include <vector>

namespace pim {

class LivenessSnapshot;
class TclObject;

// One character for the whole process, "." until a query replaces it.
char methodSeparator();
void setMethodSeparator(char separator);

// The pieces of a method path; adjacent separators give empty pieces.
std::vector<String> splitMethodPath(const String &path);

// Calls «[[<object> p1] p2] ...», each call made of words, so that no name or value is read as
// script text. TCL_OK leaves the value in the interpreter result, which the
// caller copies and resets; on TCL_ERROR the error is pending as messages.
int callMethodPath(TclObject *object, const String &path);

// The name of a live object as a Tcl value kept in `kept` (holding one reference; null at first)
// for many calls: Tcl keeps in the value the command it resolved, so a call through it looks up
// no name. It is made again when it no longer resolves to the object (renamed, or hidden by a
// command of the current namespace).
Tcl_Obj *keptNameValue(TclObject *object, Tcl_Obj *&kept);

// One method path called on many objects: split once (again only when the method separator
// has changed), each piece kept as a Tcl value that Tcl reads into its words at the first call.
class MethodPathCall {
public:
    explicit MethodPathCall(const String &path);
    ~MethodPathCall();
    MethodPathCall(const MethodPathCall &) = delete;
    MethodPathCall &operator=(const MethodPathCall &) = delete;

    // callMethodPath on the object. With a snapshot taken while the object was live, the
    // object needs no lookup as long as no object was deleted since; with a place to keep its
    // name value (keptNameValue), the call goes through that value.
    int call(TclObject *object, const LivenessSnapshot *snapshot = nullptr, Tcl_Obj **keptName = nullptr);

private:
    void split();
    void releasePieces();
    int callPiece(Tcl_Interp *interp, Tcl_Obj *target, Tcl_Obj *piece);

    String path_;
    char separator_ = 0;
    std::vector<Tcl_Obj *> pieces_;
    std::vector<Tcl_Obj *> words_;  // the words of the piece being called
};

// 1 for a nil object, another integer for a real one, -1 when the call failed. A result that
// is not an integer counts as a real object.
int isNil(TclObject *object);

// The objects an object list text names, appended in order. 0, or 1 with messages pending (and
// perhaps some of the objects appended).
int parseObjectList(const String &text, bool skipNil, SList<TclObject> &objects, int &count);

// The values of the path for each object, joined by blanks (empty values left out), or in list
// mode one list element per object. 0, or 1 with messages pending.
int applyMethodPath(const SList<TclObject> *objects, String &result, const String &path, bool skipNil, bool listMode);
// One piece of a path over the objects; an empty method gives the objects' names.
int callForEach(const SList<TclObject> &objects, String &result, const String &method, bool skipNil, bool listMode);

// The elements of a Tcl list. With an interpreter a malformed list leaves Tcl's message in its
// result; without one nothing is left behind.
class TclListWords {
public:
    explicit TclListWords(const char *text, Tcl_Interp *interp = nullptr);
    ~TclListWords();
    TclListWords(const TclListWords &) = delete;
    TclListWords &operator=(const TclListWords &) = delete;

    bool isValid() const { return valid_; }
    int count() const { return count_; }
    const char *operator[](int index) const { return words_[index]; }

private:
    int count_ = 0;
    const char **words_ = nullptr;
    bool valid_;
};

}  // namespace pim
