# Customisation along the levels: the module handler selects the installation's modules, the
# object-type and view handlers read the installation's, the modules', the user's and the
# repository levels' customisation files, and the winning spec objects are printed for some
# types and browsers, first at the corporate, then in the project "billing", whose own files
# change some of them (a view applies only at the level its scope lists reach: the
# installation's two views, which have none, at the corporate only). Then a list dialog offers
# the property definitions that the knowledge files give a class symbol, at the corporate and
# in "billing", whose knowledge files add one and clear another. It talks to whatever broker
# Q5_brokerport names, and photographs the dialogs into the folder after "--":
#
#   pim examples/customisation.tcl -Q5_brokerport=<port> [-- <folder>]
#
# Without Q5_brokerport it starts the test peer (tests/peer/orbpeer.py, Python 3) with the
# repository of customisation-scenario.json beside this script.
#
# Then a tool window ".main" takes its menus and tool bar from the installation's browser.mnu and
# the sample module's; the project's browser.mnu adds a menu, replaces an entry and unregisters
# one. Offscreen the window is photographed into the folder given after "--" (its menus open
# before and after the move, its view menu, the context menu of a tree) and an entry is chosen
# once; with a display it stays until it is closed.

source [file join [file dirname [info script]] unattended.tcl]
PimRegister::extGui

proc startPeer {} {
    set here [file dirname [file normalize [info script]]]
    set peer [file join $here .. tests peer orbpeer.py]
    set scenario [file join $here customisation-scenario.json]
    set channel [open |[list python3 $peer $scenario --limit=600] r+]
    if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
        error "the test peer did not start: $line"
    }
    q5_var set Q5_brokerport $port
    return $channel
}

if {[q5_var get Q5_brokerport] eq ""} {
    set peer [startPeer]
}

# The walk starts at the corporate, whatever the settings say.
q5_var set Q5_levelpath_ids {}
set context [ClientContext::global]
$context setLevelPath /ACME

set modules [ModuleHandler new]
set types [CustObjHandler new $modules]
set views [CustViewHandler new views $modules]

proc show {title} {
    global modules types views
    puts "== $title"
    foreach spec [$modules moduleSpecSet] {
        puts [format "   module %-8s %-4s %s (%s)" [$spec name] [$spec version] [$spec longName] [$spec type]]
    }
    foreach {type browser} {Class RepositoryTree Class List Diagram List Document List Invoice List} {
        set spec [$types getObjectSpec $type $browser]
        if {$spec eq ""} {
            puts [format "   %-9s %-15s (none)" $type $browser]
            continue
        }
        puts [format "   %-9s %-15s icon %-22s fold %s ascii %s extension %s" $type $browser [$spec normalIcon] \
            [$spec foldState] [$spec isAscii] [$spec fsExtension]]
    }
    foreach {type browser view} {Class List {} Class RepositoryTree Names Invoice List Ledger} {
        set spec [$views getViewSpec $type $browser $view]
        if {$spec eq ""} {
            puts [format "   view %-9s %-15s %-7s (none)" $type $browser $view]
            continue
        }
        puts [format "   view %-9s %-15s %-7s -> %s:%s:%s properties {%s}" $type $browser $view \
            [$spec repositoryType] [$spec browserType] [$spec viewName] [$spec properties]]
    }
}

show "at the corporate [$context currentLevelString]"
$context setLevelPath /ACME/billing
$types setCurrentContext
$views setCurrentContext
show "in the project [$context currentLevelString]"

# --- property knowledge: what a class symbol of a class diagram may have ---

MainWindow new .knowledge
.knowledge title "Properties"
.knowledge popUp
set properties [PropKnowledgeDB new .knowledge.properties $modules]
set classSymbol [PropLocation new .knowledge.classSymbol]
$classSymbol containerKind Diagram
$classSymbol diagramType cad
$classSymbol componentType Class

# The long names the knowledge gives at the context's position, offered in a list dialog.
proc offerProperties {picture} {
    global properties classSymbol unattended context
    set names [lmap definition [$properties definitions $classSymbol] {$definition longName}]
    puts "== properties of a class symbol at [$context currentLevelString]: [join $names {, }]"
    set dialog [ListDialog new .knowledge.offer]
    $dialog title "Properties of a class symbol"
    $dialog message "&Properties at [$context currentLevelString]:"
    $dialog selectionPolicy EXTENDED
    $dialog entrySet $names
    $dialog okPressed [list puts "   chosen: [list [lindex $names 0]]"]
    $dialog selectedSet [list [lindex $names 0]]
    # Offscreen the dialog answers itself, when the toolkit's test commands were loaded
    # (not when "-b extGui" loaded the toolkit before this script could ask for them).
    if {!$unattended} {
        $dialog popUp
    } elseif {[llength [info commands testDialog]]} {
        testDialog queue {*}[answerActions $picture {press OK}]
        $dialog popUp
        update
    }
    $dialog delete
}

$context setLevelPath /ACME
offerProperties knowledge-corporate
$context setLevelPath /ACME/billing
offerProperties knowledge-billing

# ---- A tool window whose menus follow the customisation files ----

# What the menu handlers ask of the browser's main window: the selected objects, the view menu
# and the view shown.
Class BrowserWindow : {MainWindow} {method selectedObjSet method viewSelector method infoView method selectionChanged}
method BrowserWindow::selectedObjSet {this} { return $::selected }
method BrowserWindow::viewSelector {this} { return .main.mb.view.menu }
method BrowserWindow::infoView {this} { return showView }
method BrowserWindow::selectionChanged {this all} {}
proc showView {display view} { puts "   view $view shown" }
set selected {}

# The menu bar's buttons and, for each, its entries: label, sensitivity, tool-bar entries last.
proc showMenus {title} {
    puts "== $title"
    foreach button [.main.mb entrySet] {
        set entries {}
        foreach entry [[$button menu] entrySet] {
            if {[catch {$entry label} label]} { set label - }
            if {$label ne "-" && ![$entry sensitive]} { append label " (off)" }
            lappend entries $label
        }
        puts [format "   %-9s %s" [$button label] [join $entries ", "]]
    }
    set tools [lmap entry [.main.tools entrySet] {expr {$entry eq "SEPARATOR" ? "|" : [$entry label]}}]
    puts "   tool bar  [join $tools { }]"
}

# Offscreen the tour drives the menus through the toolkit's test commands when they were loaded
# (not when "-b extGui" loaded the toolkit before this script could ask for them); either way it
# ends by itself.
set driven [expr {$unattended && [llength [info commands testMenu]]}]

proc photographMenu {name button} {
    global driven
    if {!$driven} { return }
    testMenu open $button
    photographWindow $name
    testMenu close
}

$context setLevelPath /ACME
$views setCurrentContext
BrowserWindow new .main -title "Repository browser" -geometry 560x300+40+40
MenuBar new .main.mb
ToolBar new .main.tools
DlgRow new .main.row
BrowsTree new .main.row.tree
.main.row.tree rowCount 10
.main.row.tree columnCount 40
foreach name {Orders Invoices} {
    BrowsNode new .main.row.tree.[string tolower $name]
    .main.row.tree.[string tolower $name] label $name
}
set menus [CustBrMenuHandler new browser $modules]
$menus levelChanged
$menus selectionChanged
$views adjustViewMenu Class RepositoryTree

proc tour {} {
    global context menus views selected
    showMenus "the tool window at the corporate"
    photographMenu customisation-menus .main.mb.file
    photographMenu customisation-views .main.mb.view
    $context setLevelPath /ACME/billing
    $menus setCurrentContext
    set selected .main.row.tree.orders
    $menus selectionChanged
    update
    showMenus "the tool window in the project [$context currentLevelString], one object selected"
    photographMenu customisation-menus-billing .main.mb.file
    TreePopUpMenu new .main.row.tree.menu
    .main.row.tree.menu entrySet [$menus validPopUpEntrySet]
    puts "   pop-up    [join [lmap entry [.main.row.tree.menu entrySet] {$entry label}] {, }]"
    if {$::driven} {
        testBrowser rightClick .main.row.tree.orders
        photographWindow customisation-popup
        testMenu close
        testMenu open .main.mb.file
        testMenu choose .main.mb.file.menu.open
        update
    }
    if {$::unattended} { exit 0 }
}

.main firstExposed { after 100 tour }
.main popUp
