# What scripts can do with the program so far: classes of their own on the program's object
# system, objects that are Tcl commands, numbered errors, collected objects, and a main window
# run by the message loop.
#
#   pim examples/demo.tcl -- <your name>

set who [expr {[llength $argv] ? [lindex $argv 0] : "world"}]
puts "Hello, $who."

# A class: attributes (read and set by name) and methods whose first argument is the object.
Class Account : {Object} {
    constructor
    attribute owner
    attribute balance
    method deposit
    method withdraw
    method describe
}
constructor Account {class this name owner} {
    set account [Object::constructor $class $this $name]
    $account owner $owner
    $account balance 0
    return $account
}
method Account::deposit {this amount} {
    $this balance [expr {[$this balance] + $amount}]
}
method Account::withdraw {this amount} {
    if {$amount > [$this balance]} {
        error "$this holds only [$this balance]"
    }
    $this balance [expr {[$this balance] - $amount}]
}
method Account::describe {this} {
    return "[$this objType] $this of [$this owner]: [$this balance]"
}

# A derived class overrides one method and still reaches its super class's.
Class Savings : {Account} {attribute rate method describe}
method Savings::describe {this} {
    return "[$this Account::describe] at [$this rate]%"
}

Account new current $who
current deposit 100
Savings new savings $who -rate 2
savings deposit 50
puts [current describe]
puts [savings describe]
puts "savings isA Account: [savings isA Account]; Account's methods: [Account info methods]"

# Failures arrive as numbered messages: the text, and the list in errorCode.
catch {current nosuch} message
puts "calling a missing member:\n  $message\n  errorCode: $errorCode"
catch {current withdraw 1000} message
puts "a failing method:\n  $message"

# Objects without an owner are collected once no variable names them.
set kept [GCObject new]
set forgotten [string range [GCObject new] 0 end-1]
GCControl collect
puts "after a collection: $kept [expr {[isCommand $kept] ? "lives" : "is gone"}],\
 ${forgotten}& [expr {[isCommand ${forgotten}&] ? "lives" : "is gone"}]"

current delete
savings delete

# The main window of a small model browser: menus, a tool bar and a message area; a tree of
# packages linked to a list of their classes; an output terminal that runs command lines. With a
# display the program runs until the window is closed; offscreen it closes itself once the
# terminal's commands have run.
PimRegister::gui
MainWindow new .main -title "Hello, $who" -geometry 640x460+80+80
MenuBar new .main.bar
MessageArea new .main.msg
ToolBar new .main.tools

proc report {text} {
    .main.msg message $text
}
proc menuOf {name label mnemonic} {
    MenuBarButton new .main.bar.$name
    .main.bar.$name label $label
    .main.bar.$name mnemonic $mnemonic
    return [Menu new .main.bar.$name.menu]
}
proc entry {menu name label mnemonic accelerator picture hint script} {
    MenuPushButton new $menu.$name
    $menu.$name label $label
    $menu.$name mnemonic $mnemonic
    if {$accelerator ne ""} { $menu.$name accelerator $accelerator }
    if {$picture ne ""} { $menu.$name toolBarPixmap $picture }
    $menu.$name hintText $hint
    $menu.$name activated $script
    return $menu.$name
}
set file [menuOf file File F]
entry $file new New N Ctrl+N filenew "Makes an empty model" {report "New model."}
entry $file open Open... O Ctrl+O fileopen "Opens a model from a file" {report "Nothing to open here."}
entry $file save Save S Ctrl+S filesave "Saves the model" {report "Saved."}
entry $file props Properties... r Alt+P properties "Shows the model's properties" showProperties
MenuSeparator new $file.sep
entry $file quit Exit x "" "" "Ends the program" closeDemo
set tools [menuOf tools Tools T]
entry $tools check "Check model" C F5 find "Runs the model checks in the terminal" runChecks
set help [menuOf help Help H]
entry $help about "About the demo" A F1 help "Tells what this window shows" {
    report "A tree of packages, the classes of the one selected, and a terminal."
}
.main.bar helpEntry .main.bar.help
.main.tools entrySet [list $file.new $file.open $file.save $file.props SEPARATOR $tools.check SEPARATOR $help.about]

# The model's properties in a notebook dialog, one page a topic; Apply keeps it open.
proc showProperties {} {
    if {[info commands .main.props] eq ""} {
        NoteBkDialog new .main.props
        .main.props title "Model properties"
        NoteBkPage new .main.props.general -label General
        DlgColumn new .main.props.general.col
        Label new .main.props.general.col.nameLabel -text "Name of the model:"
        SingleLineText new .main.props.general.col.name
        .main.props.general.col.name text "Sales model"
        CheckButton new .main.props.general.col.shared -label "Shared with the team"
        NoteBkPage new .main.props.checks -label Checks
        DlgColumn new .main.props.checks.col
        foreach {name label} {dangling "Dangling associations" names "Names of classes" cycles "Cycles of packages"} {
            CheckButton new .main.props.checks.col.$name -label $label -state 1
        }
        .main.props applyNowPressed {report "Properties applied."}
        .main.props okPressed {report "Properties of [.main.props.general.col.name text] kept."}
    }
    .main.props popUp
}

DlgColumn new .main.content
VerSplitter new .main.content.split
BrowsTree new .main.content.split.tree
.main.content.split.tree rowCount 9
.main.content.split.tree columnCount 18
BrowsView new .main.content.split.view
.main.content.split.view mode DETAIL
.main.content.split.view rowCount 9
.main.content.split.view columnCount 40
.main.content.split.tree view .main.content.split.view
BrowsHeader new .main.content.split.view.name -label Class -width 14
BrowsHeader new .main.content.split.view.kind -label Kind -width 16
BrowsHeader new .main.content.split.view.size -label Attributes -width 9

# Selecting a package lists its classes.
set packages {
    Orders {{Order class 4} {OrderLine class 3} {Status enumeration 5}}
    Customers {{Customer class 6} {Address class 5}}
    Stock {{Article class 4} {Store class 2} {Movement "association class" 3}}
}
BrowsNode new .main.content.split.tree.model -label "Sales model" -icon viewnewfolder -foldState 1
foreach {package classes} $packages {
    set node .main.content.split.tree.model.[string tolower $package]
    BrowsNode new $node -label $package -icon viewnewfolder
    $node selected [list showClasses $classes]
}
proc showClasses {classes} {
    set view .main.content.split.view
    foreach object [$view objectSet] { $object delete }
    set count 0
    foreach class $classes {
        lassign $class name kind attributes
        BrowsObject new $view.c[incr count] -label $name -smallIcon zel -details [list $kind $attributes]
    }
    report "[llength $classes] classes."
}

OutTermWindow new .main.content.terminal
.main.content.terminal rowCount 8
.main.content.terminal columnCount 64
proc runChecks {} {
    .main.content.terminal commandLine {echo Checking the model...;sh -c "echo 3 packages, 8 classes; echo no dangling associations"}
    .main.content.terminal execute
}
.main.content.terminal ready {
    report "Model checked."
    if {[runsOffscreen]} { after 200 closeDemo }
}

# Offscreen when asked for, or when there is no display (the program then chooses it).
proc runsOffscreen {} {
    global env
    if {[info exists env(QT_QPA_PLATFORM)]} {
        return [expr {$env(QT_QPA_PLATFORM) eq "offscreen"}]
    }
    return [expr {![info exists env(DISPLAY)] && ![info exists env(WAYLAND_DISPLAY)]}]
}
proc closeDemo {} {
    puts "Goodbye."
    .main delete
}
.main closed closeDemo
.main firstExposed {
    puts "The main window \"[.main title]\" is shown at [.main geometry]."
    .main.content.split.tree selected .main.content.split.tree.model.orders
    showClasses [dict get $packages Orders]
    runChecks
}
.main popUp
