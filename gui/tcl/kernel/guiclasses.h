#pragma once

namespace pim {

// One row of a registration table: a Tcl class and its registrar, null while the class is not
// built.
struct GuiClassRow {
    const char *name;
    void (*registrar)();
};

// Runs the registrars of the rows in order.
void registerGuiClassRows(const GuiClassRow *rows, int count);

// The "gui" binding group: every toolkit Tcl class that is not a core class, superclasses
// before the classes that name them, then the Tcl messenger.
void registerGuiClasses();

}  // namespace pim
