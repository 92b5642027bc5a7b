#pragma once

// The base of every program object that scripts can see. The object is a Tcl command of its
// own name; «<object> <member> args...» dispatches to the members of its class. It keeps a
// dictionary of attribute values (script-set attributes and event scripts). It shares the
// virtual RTTI base with the program class a binding joins it to, so a member handler reaches
// that part through the object's castTo alone.

#include "foundation/containers/identset.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/zltclglobs.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

class TclClass;

class TclObject : public ZlTclGlobs, public virtual RTTI {
public:
    TclObject(TclClass *cls, const char *name);
    ~TclObject() override;
    TclObject(const TclObject &) = delete;
    TclObject &operator=(const TclObject &) = delete;

    void *castTo(const std::type_info &type) override;

    // The name of the object's command (the last one it had once the command is gone).
    const char *getName() const;
    TclClass *getClass() const { return tclClass_; }
    void setClass(TclClass *cls) { tclClass_ = cls; }

    // The object whose command has the name, or null (210036 raised when report is set).
    static TclObject *find(const char *name, int report);

    void setAttribute(const String &key, const String &value);
    void removeAttribute(const String &key);
    // The stored value, or null.
    const std::string *attribute(std::string_view key) const;
    const std::unordered_map<std::string, std::string> &attributeValues() const { return attributeValues_; }

    // Runs the script stored under the event name, if any; failures become background errors.
    void fireEvent(const char *event);

    // Runs the Tcl destructor, removes the command, and deletes the object (or hands it to the
    // class's delete function). TCL_ERROR when the Tcl destructor failed: its messages are
    // then pending; the object is gone all the same.
    int destroy();
    // Runs the Tcl method "destructor" (keeping an error in progress), then removes the
    // command; the object has no class afterwards. TCL_ERROR when the destructor failed.
    int callDestructor();
    // Runs the class's self-promoter; non-zero on failure (the error is in the result).
    int selfPromote();
    // Called before the Tcl destructor runs. An object that something deletes along with itself
    // (a node its parent) leaves it here, so that a destructor deleting that owner does not
    // delete the dying object a second time.
    virtual void leaveOwner() {}
    // What the "delete" member does once its words are checked: destroy. A class whose objects
    // something else holds refuses here (with its message), or deletes later.
    virtual int deleteFromScript() { return destroy(); }

    virtual void markReferences(ObjectMarks &marked);
    virtual int isCollectable() const { return 0; }

    bool hasCommand() const { return token_ != nullptr; }
    std::uint64_t serial() const { return serial_; }
    unsigned generation() const { return generation_; }

    // Every object of the process that has not been deleted, in no particular order.
    static const IdentSet<TclObject> &liveObjects();
    static bool isLive(TclObject *object);
    // Interpreters come and go in tests; objects of an earlier one are never collected.
    static unsigned currentGeneration();
    static void startGeneration();

    // The command procedure of every object.
    static int objectCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);

    // The creator of the class Object: «Object new <name>».
    static TclObject *objectCreator(TclClass *cls, int argc, const char **argv);

    // The class Object: the root of script-defined classes.
    static TclClass *objectClass;
    static void registerObjectClass();

private:
    static void commandDeleted(ClientData clientData);
    int dispatch(int objc, Tcl_Obj *const objv[]);

    Tcl_Command token_ = nullptr;
    std::string name_;
    TclClass *tclClass_;
    std::unordered_map<std::string, std::string> attributeValues_;
    std::uint64_t serial_;
    unsigned generation_;
};

// Keeps the interpreter result across a nested evaluation; the collector stays disabled while
// a non-empty result is kept outside the interpreter.
class ResultSaver : public ZlTclGlobs {
public:
    ResultSaver() = default;
    ~ResultSaver();
    ResultSaver(const ResultSaver &) = delete;
    ResultSaver &operator=(const ResultSaver &) = delete;

    void save();
    void restore();
    // Gives up the saved result without restoring it (and enables the collector again).
    void discard();

private:
    Tcl_Obj *saved_ = nullptr;
};

// isCommand <name>: "1" when a command of that name exists.
int isCommand(Tcl_Interp *interp, int count, const char **words);

}  // namespace pim
