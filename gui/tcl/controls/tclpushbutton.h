#pragma once

// The Tcl class "PushButton": a push button under any GuiParent (a template dialog's means its
// button row), with "label" and "default", firing "activated".

#include "gui/controls/mspushbutton.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclPushButton : public MsPushButton, public TclObject {
public:
    TclPushButton(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : MsPushButton(parent, name), TclObject(cls, path)
    {}
    ~TclPushButton() override;

    void *castTo(const std::type_info &type) override;
    void activated() override;

    static void registerPushButtonClass();
};

}  // namespace pim
