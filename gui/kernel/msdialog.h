#pragma once

// The base of the main window and of every dialog: an element that is a parent of dialog
// elements, with a title and the operations that show and hide its window. The window is the
// parent part's window, which the subclass makes; it exists once the dialog is set up (the
// main window when the message loop starts, other dialogs at their first popUp).

#include "gui/kernel/msguielement.h"
#include "gui/kernel/msguiparent.h"

namespace pim {

class MsDialog : public MsGuiElement, public MsGuiParent {
public:
    explicit MsDialog(const String &name) : MsGuiElement(name) {}

    void *castTo(const std::type_info &type) override;

    // Shown windows are restored when minimised, shown, raised and given the focus; a main
    // window not set up yet is shown when the loop sets it up.
    virtual void popUp();
    virtual void popDown();
    virtual void setTitle(const String &title) { title_ = title; }
    const String &title() const { return title_; }

    bool isSetUp() const override { return setUp_; }
    // Creates the window's contents from what was stored, once.
    void setUp();

protected:
    // Sets up the children; subclasses add their own steps.
    virtual void setUpWindow() { setUpChildren(); }

private:
    String title_;
    bool setUp_ = false;
};

}  // namespace pim
