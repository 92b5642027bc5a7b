#pragma once

// The Tcl classes of the choosers, made for a main window (.main.c): "ColorChooser" ("value"),
// "FileChooser" ("directory", "filter", "selectionPolicy", "selectedSet", "saveDialog"),
// "FontChooser" ("value") and "PrinterChooser" ("psPrinterCmd", "pageWidth", "pageHeight").
// Their popUp returns once "okPressed" or "cancelPressed" has run.

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

void registerColorChooserClass();
void registerFileChooserClass();
void registerFontChooserClass();
void registerPrinterChooserClass();

// The events of every chooser, in their registration order.
extern const char *const chooserEvents[];

}  // namespace pim
