# A main window with the menus of a modelling tool: a menu bar (File, Edit, View and Help last),
# a cascade, check and radio entries, accelerators, a tool bar with standard pictures and one
# picture file of the installation, and a message area that shows the hint of the highlighted
# entry. Every road to a command (menu, key, tool-bar button) ends in the same "activated".
#
#   pim examples/menus.tcl
#
# Offscreen the window closes itself a moment after it shows.

source [file join [file dirname [info script]] unattended.tcl]
PimRegister::gui

# Shows what a command did in the message area, where a user looks for it.
proc report {text} {
    .main.msg message $text
}

# One push button: label, mnemonic, accelerator, tool-bar picture and hint.
proc pushEntry {menu name label mnemonic accelerator picture hint} {
    MenuPushButton new $menu.$name
    $menu.$name label $label
    if {$mnemonic ne ""} { $menu.$name mnemonic $mnemonic }
    if {$accelerator ne ""} { $menu.$name accelerator $accelerator }
    if {$picture ne ""} { $menu.$name toolBarPixmap $picture }
    $menu.$name hintText $hint
    $menu.$name activated [list report "$label chosen."]
    return $menu.$name
}

proc titleMenu {bar name label mnemonic} {
    MenuBarButton new $bar.$name
    $bar.$name label $label
    $bar.$name mnemonic $mnemonic
    return [Menu new $bar.$name.menu]
}

MainWindow new .main -title "Menus" -geometry 480x300+60+60
MenuBar new .main.bar
MessageArea new .main.msg
ToolBar new .main.tools

set file [titleMenu .main.bar file File F]
pushEntry $file new New N Ctrl+N filenew "Makes an empty model"
pushEntry $file open Open... O Ctrl+O fileopen "Opens a model from a file"
pushEntry $file save Save S Ctrl+S filesave "Saves the model"
MenuSeparator new $file.sep1
CascadeButton new $file.recent
$file.recent label "Recent models"
$file.recent mnemonic R
$file.recent hintText "Opens one of the models used last"
Menu new $file.recent.menu
pushEntry $file.recent.menu first "orders.q5m" "" "" "" "Opens orders.q5m"
pushEntry $file.recent.menu second "library.q5m" "" "" "" "Opens library.q5m"
pushEntry $file print Print... P Ctrl+P print "Prints the current diagram"
MenuSeparator new $file.sep2
pushEntry $file quit Exit x Alt+F4 "" "Ends the program"
$file.quit activated {.main delete}

set edit [titleMenu .main.bar edit Edit E]
pushEntry $edit undo Undo U Ctrl+Z undo "Takes the last change back"
pushEntry $edit cut Cut t Ctrl+X cut "Moves the selection to the clipboard"
pushEntry $edit copy Copy C Ctrl+C copy "Copies the selection to the clipboard"
pushEntry $edit paste Paste P Ctrl+V paste "Inserts the clipboard"
$edit.paste sensitive 0
pushEntry $edit delete Delete D Del delete "Deletes the selection"

# View: a check entry and a radio group of three sizes.
set view [titleMenu .main.bar view View V]
MenuCheckButton new $view.grid
$view.grid label Grid
$view.grid mnemonic G
$view.grid accelerator Ctrl+G
$view.grid hintText "Shows or hides the grid"
$view.grid state 1
$view.grid stateChanged {report "Grid [expr {[.main.bar.view.menu.grid state] ? "shown" : "hidden"}]."}
MenuSeparator new $view.sep
MenuArbiter new $view.size
foreach {name label mnemonic picture} {large "Large icons" L viewlargeicons small "Small icons" S viewsmallicons
                                       details Details D viewdetails} {
    MenuRadioButton new $view.$name $view.size
    $view.$name label $label
    $view.$name mnemonic $mnemonic
    $view.$name toolBarPixmap $picture
    $view.$name hintText "Shows the elements as $label"
}
$view.size currentButton 1
$view.size currentButtonChanged {
    report "[[lindex [.main.bar.view.menu.size buttonSet] [.main.bar.view.menu.size currentButton]] label] chosen."
}
# A picture file of the installation (share/bitmaps/zel.bmp) on the tool bar.
MenuPushButton new $view.zel
$view.zel label "Zoom to element"
$view.zel mnemonic Z
$view.zel toolBarPixmap zel
$view.zel hintText "Shows the selected element at full size"
$view.zel activated {report "Zoomed."}

set help [titleMenu .main.bar help Help H]
pushEntry $help about "About menus.tcl" A F1 help "Tells what this example shows"
.main.bar helpEntry .main.bar.help

.main.tools entrySet [list $file.new $file.open $file.save SEPARATOR $edit.cut $edit.copy $edit.paste \
                          SEPARATOR $file.print $view.large $view.small $view.details SEPARATOR $view.zel \
                          SEPARATOR $help.about]

report "Ready."
.main closed {.main delete}

# Offscreen the window closes itself a moment after it shows.
.main firstExposed {
    if {$unattended} { after 200 {.main delete} }
}
.main popUp
