#pragma once

// The members of Tcl classes: program handlers, attribute accessors and methods with Tcl
// bodies. A callback is shared by pointer between a class and every class that inherited it,
// so callbacks live until the process ends.

#include "tclobj/objects/zltclglobs.h"

#include <memory>
#include <string>

namespace pim {

class TclObject;

// argv[0] is the object's name, argv[1] the member name, then the arguments.
using TclMethodFunc = int (*)(TclObject *self, int argc, const char **argv);

struct TclMethodEntry {
    const char *name;
    TclMethodFunc handler;
};

class TclClassCB : public ZlTclGlobs {
public:
    // Returns a Tcl code: TCL_OK, TCL_ERROR (messages pending) or another code passed through.
    virtual int call(TclObject *object, int argc, const char **argv) = 0;
    // The dispatcher's form; the words as Tcl values.
    virtual int callObjects(TclObject *object, int objc, Tcl_Obj *const objv[]);

    // Makes a callback that lives until the process ends.
    template <class T, class... Args> static T *make(Args &&...args)
    {
        auto callback = std::make_unique<T>(std::forward<Args>(args)...);
        T *pointer = callback.get();
        keep(std::move(callback));
        return pointer;
    }

private:
    static void keep(std::unique_ptr<TclClassCB> callback);
};

class FuncCommand : public TclClassCB {
public:
    explicit FuncCommand(TclMethodFunc handler) : handler_(handler) {}
    int call(TclObject *object, int argc, const char **argv) override;

private:
    TclMethodFunc handler_;
};

class AttribCB : public TclClassCB {
public:
    explicit AttribCB(std::string key) : key(std::move(key)) {}
    std::string key;
};

// «<object> <name>» reads the stored value (empty when none), «<object> <name> <value>» sets it.
class AttribAccesser : public AttribCB {
public:
    using AttribCB::AttribCB;
    int call(TclObject *object, int argc, const char **argv) override;
};

// An event script: every "%this" in a value being set becomes the object's name.
class TclCodeAttrib : public AttribAccesser {
public:
    using AttribAccesser::AttribAccesser;
    int call(TclObject *object, int argc, const char **argv) override;
    // The name goes in as one Tcl word: a plain name as it is, one with blanks, brackets,
    // braces, "$", ";" or quotes list-quoted, so that a name from a file never becomes code.
    // An inserted name is not scanned again.
    static std::string replaceThis(const char *value, const char *objectName);
};

// A Tcl procedure called directly by the program: methods, script constructors and
// self-promoters. The procedure's namespace is made when it does not exist, so that names of
// the form "Class::method" can be defined.
class TclProcActivator {
public:
    virtual ~TclProcActivator();

    // argv[1] the procedure name, argv[2] its argument list, argv[3] its body (as for proc).
    // TCL_ERROR with the Tcl error turned into messages.
    int define(int argc, const char **argv);
    bool isDefined() const { return procName_ != nullptr; }
    const char *procName() const;
    // Calls the procedure with objv[0] replaced by its name; the result stays in the
    // interpreter.
    int callProcedure(int objc, Tcl_Obj *const objv[]);

protected:
    void adoptProcedure(const TclProcActivator &other);

private:
    Tcl_Obj *procName_ = nullptr;  // fully qualified
};

class TclMethod : public TclProcActivator, public TclClassCB {
public:
    int call(TclObject *object, int argc, const char **argv) override;
    int callObjects(TclObject *object, int objc, Tcl_Obj *const objv[]) override;
};

// The class and method parts of "Class::method"; both empty for any other text.
class MethodName {
public:
    MethodName(std::string className, std::string method);
    explicit MethodName(const char *text);

    bool isPlain() const { return className.empty(); }
    std::string text() const { return className + "::" + method; }

    std::string className;
    std::string method;
};

}  // namespace pim
