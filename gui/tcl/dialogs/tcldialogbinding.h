#pragma once

// The binding of a standard dialog kind: the toolkit dialog and its Tcl object, made for an
// owner main window, whose pressed hooks run the toolkit's own first and then fire the Tcl
// events of their names.

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

class MsMainWindow;

template <class Dialog> class TclDialogBinding : public Dialog, public TclObject {
public:
    TclDialogBinding(TclClass *cls, const char *path, MsMainWindow *owner, const String &name)
        : Dialog(owner, name), TclObject(cls, path)
    {}
    ~TclDialogBinding() override { callDestructor(); }

    void *castTo(const std::type_info &type) override { return bindingCast<Dialog>(this, type); }

    void okPressed() override
    {
        Dialog::okPressed();
        fireGuiEvent(this, "okPressed");
    }
    void cancelPressed() override
    {
        Dialog::cancelPressed();
        fireGuiEvent(this, "cancelPressed");
    }
    void helpPressed() override
    {
        Dialog::helpPressed();
        fireGuiEvent(this, "helpPressed");
    }
    void yesPressed() override
    {
        Dialog::yesPressed();
        fireGuiEvent(this, "yesPressed");
    }
    void noPressed() override
    {
        Dialog::noPressed();
        fireGuiEvent(this, "noPressed");
    }
};

}  // namespace pim
