#pragma once

// One entry of a "mnu" file: a menu-bar button, a menu, a cascade, push, check or radio button,
// a separator or a radio group, named by its dotted path from the main window's menu bar (the
// name is the key). Its "type" must name one of the customised menu classes or a script class
// derived from one; the object made for it is found by its name and holds it. Where the object
// goes: after `predecessor` or before `ancestor` (each a sibling's last part with its leading
// "."), else the position of the object it replaced when that is not beyond its count among the
// siblings, else that count.
//
// The object goes with this one: an object that goes deletes the Tcl object it made (with the
// menu and the entries of a menu-bar button) when that still holds it.

#include "customize/objects/customizeobject.h"

namespace pim {

class CustMenuHandler;

class CustMenuObject : public CustomizeObject {
public:
    CustMenuObject() = default;
    ~CustMenuObject() override;

    void *castTo(const std::type_info &type) override;

    int inScope(const LevelPath &path) override;
    // The class's constructor with the messages it raised discarded; a radio button takes its
    // arbiter's path as a fourth word, and one that is not made leaves 221005. A name that a
    // script's object bears makes nothing (221023): that object stays.
    TclObject *createObject(TclClass *cls, int argc, const char **argv) override;
    String key() const override { return name(); }
    const char *specClassName() const override { return "CustMenuEntry"; }
    // The eight customised menu classes and the script classes derived from them.
    bool makesClass(const TclClass &cls) const override;

    // The Tcl object of its name when that holds this object, else null.
    TclObject *madeObject() const;
    // Deletes the Tcl object it made, if any: 0.
    int deleteTclObject();

    int previousIndex() const { return previousIndex_; }
    void setPreviousIndex(int index) { previousIndex_ = index; }
    int inToolBar() const { return inToolBar_; }
    void setInToolBar(int flag) { inToolBar_ = flag; }
    int inPopUpMenu() const { return inPopUpMenu_; }
    void setInPopUpMenu(int flag) { inPopUpMenu_ = flag; }
    const String &arbiter() const { return arbiter_; }
    void setArbiter(const String &arbiter) { arbiter_ = arbiter; }
    const String &predecessor() const { return predecessor_; }
    void setPredecessor(const String &name) { predecessor_ = name; }
    const String &ancestor() const { return ancestor_; }
    void setAncestor(const String &name) { ancestor_ = name; }

    // The handler that owns it, or null.
    CustMenuHandler *menuHandler() const;

private:
    int previousIndex_ = -1;
    int inToolBar_ = 0;
    int inPopUpMenu_ = 0;
    String arbiter_;
    String predecessor_;
    String ancestor_;
};

}  // namespace pim
