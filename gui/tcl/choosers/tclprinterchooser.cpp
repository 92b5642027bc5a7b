/*
 * Registers the Tcl class PrinterChooser, whose members read and write the printer name and page
 * size of an MsPrinterChooser.
 */
#include "gui/choosers/msprinterchooser.h"
#include "gui/tcl/choosers/tclchoosers.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"
#include "gui/tcl/kernel/controlmembers.h"

namespace pim {

namespace {

const char *supers[] = {"StandardDialog", nullptr};
// The Tcl word psPrinterCmd is served by printerName and setPrinterName, so the script's word and
// the C++ name differ. The null pair ends the table.
const TclMethodEntry members[] = {
    {"psPrinterCmd",
     attributeMember<MsPrinterChooser, &MsPrinterChooser::printerName, &MsPrinterChooser::setPrinterName>},
    {"pageWidth", attributeMember<MsPrinterChooser, &MsPrinterChooser::pageWidth, &MsPrinterChooser::setPageWidth>},
    {"pageHeight", attributeMember<MsPrinterChooser, &MsPrinterChooser::pageHeight, &MsPrinterChooser::setPageHeight>},
    {nullptr, nullptr},
};

}  // namespace

void registerPrinterChooserClass()
{
    registerGuiClass({"PrinterChooser", ownedCreator<TclDialogBinding<MsPrinterChooser>>, supers, members,
                      chooserEvents, destroyModalDialog});
}

}  // namespace pim
