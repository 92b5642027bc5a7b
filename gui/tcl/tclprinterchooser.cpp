/*
 * Registers the printer chooser as a kind of StandardDialog with three attributes, the printer and
 * the page's width and height; the generic TclDialogBinding wraps the toolkit dialog, while
 * chooserEvents and destroyModalDialog supply its events and its destruction.
 */
#include "gui/msprinterchooser.h"
#include "gui/tcl/controlmembers.h"
#include "gui/tcl/tclchoosers.h"
#include "gui/tcl/tcldialogbinding.h"
#include "gui/tcl/tclmessagedialog.h"

namespace pim {

namespace {

using D = MsPrinterChooser;

const char *supers[] = {"StandardDialog", nullptr};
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
