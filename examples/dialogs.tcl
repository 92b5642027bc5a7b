# One dialog of each kind the toolkit offers: every message box, a template dialog with a work
# element, entry, login, selection and list dialogs, the colour, file (open and save), font and
# printer choosers, and the splash of the desktop script (shown by a second pim, splash/desk.tcl).
# Each answer is printed.
#
#   pim examples/dialogs.tcl
#
# Offscreen each dialog is photographed as it shows into the folder given after "--" and
# answered at once, so the script runs by itself and ends:
#
#   QT_QPA_PLATFORM=offscreen pim examples/dialogs.tcl -- shots

source [file join [file dirname [info script]] unattended.tcl]
PimRegister::gui
if {$unattended} {
    # The printers of a small office, so the printer chooser looks the same on every machine.
    testDialog printers {
        {office 0 {Laser 5 PS} {Room 2.14} {Duplex, two trays} {Letter 8.5 11 A4 8.27 11.69 A3 11.69 16.54} A4}
        {plotter 2 {Big Plot 900} Basement {} {A1 23.39 33.11 A0 33.11 46.81} A0}
    }
}

# Shows the dialog; unattended, photographs it as name.png and gives it the answer.
proc show {dialog name answer} {
    global unattended
    if {$unattended} { testDialog queue {*}[answerActions $name $answer] }
    $dialog popUp
    if {$unattended} { update }
}

proc report {dialog what} {
    puts "$dialog: $what"
}

# The splash appears only when the start-up script is named desk.
set desk [file join [file dirname [info script]] splash desk.tcl]
if {$unattended} {
    exec [info nameofexecutable] $desk -- $shots
} else {
    exec [info nameofexecutable] $desk &
}

MainWindow new .main
.main title "Dialogs"
.main popUp

foreach {class text} {
    InfoDialog "The model was saved."
    WarningDialog "The diagram holds elements that are not in the model.\nRemove them?"
    ErrorDialog "The file 'model.pim' cannot be read: permission denied."
    FatalDialog "The repository is gone. Pim must stop."
    QuestionDialog "Save the changes to 'Orders' before closing?"
    YesNoWarningDialog "Overwrite the existing class 'Customer'?"
} {
    set box .main.[string tolower $class]
    $class new $box
    $box message $text
    foreach event {okPressed cancelPressed yesPressed noPressed helpPressed} {
        catch {$box $event [list report $box $event]}
    }
    show $box $class {key Escape}
}

TemplateDialog new .main.template
.main.template title "Class properties"
DlgColumn new .main.template.work
Label new .main.template.work.name
.main.template.work.name text "&Name:"
SingleLineText new .main.template.work.field
.main.template.work.field text "Customer"
DlgRow new .main.template.work.kinds
foreach kind {Abstract Persistent Active} {
    CheckButton new .main.template.work.kinds.[string tolower $kind]
    .main.template.work.kinds.[string tolower $kind] label $kind
}
.main.template okPressed {report .main.template "name [.main.template.work.field text]"}
show .main.template TemplateDialog {press OK}

EntryDialog new .main.entry
.main.entry title "New package"
.main.entry message "&Name of the new package:"
.main.entry entry "Billing"
.main.entry okPressed {report .main.entry "entry [.main.entry entry]"}
show .main.entry EntryDialog {press OK}

LoginDialog new .main.login
.main.login title "Repository login"
.main.login message "&Password for 'admin':"
.main.login okPressed {report .main.login "a password of [string length [.main.login entry]] characters"}
show .main.login LoginDialog {type secret}
if {$unattended} { testDialog do {press OK} }

SelectionDialog new .main.selection
.main.selection title "Open diagram"
.main.selection message "&Diagram to open:"
.main.selection entrySet {"Class diagram: Orders" "Class diagram: Billing" "Sequence: Place order" "State: Invoice" "Use cases"}
.main.selection text "Sequence"
.main.selection okPressed {report .main.selection "text [.main.selection text]"}
.main.selection cancelPressed {report .main.selection cancelled}
show .main.selection SelectionDialog {press OK}

ListDialog new .main.list
.main.list title "Delete classes"
.main.list message "&Classes to delete:"
.main.list selectionPolicy EXTENDED
.main.list entrySet {Customer Invoice InvoiceLine Order OrderLine Payment Product Supplier Warehouse Shipment}
.main.list selectedSet {Invoice Payment}
.main.list okPressed {report .main.list "selected [.main.list selectedSet]"}
.main.list cancelPressed {report .main.list cancelled}
show .main.list ListDialog {press OK}

ColorChooser new .main.colour
.main.colour value #40#96#160
.main.colour okPressed {report .main.colour "value [.main.colour value]"}
show .main.colour ColorChooser {press OK}

FileChooser new .main.open
.main.open title "Open model"
.main.open filter *.tcl
.main.open selectionPolicy EXTENDED
.main.open okPressed {report .main.open "selected [.main.open selectedSet]"}
.main.open cancelPressed {report .main.open cancelled}
show .main.open FileOpen {press Cancel}

FileChooser new .main.save
.main.save title "Save model as"
.main.save saveDialog 1
.main.save okPressed {report .main.save "save as [.main.save selectedSet]"}
.main.save cancelPressed {report .main.save cancelled}
show .main.save FileSave {press Cancel}

FontChooser new .main.font
.main.font value "DejaVu Sans-bold-16-0"
.main.font okPressed {report .main.font "value [.main.font value]"}
show .main.font FontChooser {press OK}

PrinterChooser new .main.printer
.main.printer okPressed {report .main.printer "[.main.printer psPrinterCmd] [.main.printer pageWidth] x [.main.printer pageHeight]"}
show .main.printer PrinterChooser {press OK}

if {$unattended} { exit 0 }
