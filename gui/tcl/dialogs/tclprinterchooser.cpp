/*
 * Makes the printer chooser scriptable: the printer and the page size become attributes, and the
 * buttons fire the choosers' shared events.
 */
#include "gui/dialogs/msprinterchooser.h"
#include "gui/tcl/dialogs/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

using D = MsPrinterChooser;

const char *supers[] = {"StandardDialog", nullptr};
// "psPrinterCmd" reads and sets the chooser's printer name, so a script gives it a name and not a
// command line.
const TclMethodEntry members[] = {
    {"psPrinterCmd", attributeMember<D, &D::printerName, &D::setPrinterName>},
    {"pageWidth", attributeMember<D, &D::pageWidth, &D::setPageWidth>},
    {"pageHeight", attributeMember<D, &D::pageHeight, &D::setPageHeight>},
    {nullptr, nullptr},
};

}  // namespace

void registerPrinterChooserClass()
{
    registerGuiClass(
        {"PrinterChooser", ownedCreator<TclDialogBinding<D>>, supers, members, chooserEvents, destroyModalDialog});
}

}  // namespace pim
