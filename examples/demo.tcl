# What scripts can do with the program so far: classes of their own on the program's object
# system, objects that are Tcl commands, numbered errors, collected objects, and a main window
# run by the message loop that browses a repository through its Tcl classes: a tree of its
# levels (the corporate, projects, configuration versions, phases, systems; a node's children
# are read when it is unfolded) and a list of the file versions under the selected level.
# Activating a class diagram's row opens it for editing in a window of its own: a class diagram
# area with a tool bar (Select, Class, Association, Undo, Save) and a message area.
#
# It needs a repository: scripts/demo starts the test peer with the sample repository
# (examples/repository-scenario.json) and runs
#
#   pim examples/demo.tcl -Q5_brokerport=<port> -- ?<folder for pictures>?
#
# Offscreen (asked for, or without a display) the demo photographs its main window into the
# folder after "--" as demo.png once its terminal has walked the repository, then opens the
# ledger's class diagram, selects a class and moves it, adds one and types its name, draws an
# association and undoes it, and saves as a user would, photographs the editor as
# demo-editor.png and ends by itself.
# Without a repository it says why and ends with status 1.

source [file join [file dirname [info script]] unattended.tcl]
set here [file dirname [file normalize [info script]]]
source [file join $here .. tests peer orbpeer.tcl]
PimRegister::repository

set who $tcl_platform(user)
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

# ---- The repository: the sample repository's corporate ----
proc giveUp {why} {
    puts stderr "The demo cannot show a repository: $why"
    exit 1
}
set port [q5_var get Q5_brokerport]
if {$port eq ""} {
    giveUp "no broker is named. scripts/demo starts the test peer with the sample repository;\
        or give the port of a broker that serves it with -Q5_brokerport=<port>."
}
set corporateId [orbPeer::objectText Corporate 1 196609]
set corporate [Corporate new $corporateId]
if {[catch {$corporate name} message]} {
    giveUp "the repository behind the broker at port $port does not answer:\n$message"
}

# The main window of a small repository browser: menus, a tool bar and a message area; the tree
# of levels linked to the list of file versions; an output terminal that runs command lines. With
# a display the program runs until the window is closed; offscreen it closes itself once the
# terminal's commands have run.
PimRegister::gui
MainWindow new .main -title "Repository [$corporate name]" -geometry 760x520+80+80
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
entry $file reload Reload R Ctrl+R fileopen "Reads the selected level's file versions again" {
    showFileVersions [.main.content.split.tree selected]
}
entry $file props Properties... r Alt+P properties "Shows the browser's settings" showProperties
MenuSeparator new $file.sep
entry $file quit Exit x "" "" "Ends the program" closeDemo
set tools [menuOf tools Tools T]
entry $tools walk "Walk the repository" W F5 find "Prints the whole repository in the terminal" walkRepository
set help [menuOf help Help H]
entry $help about "About the demo" A F1 help "Tells what this window shows" {
    report "The levels of the repository, the file versions of the level selected, and a terminal."
}
.main.bar helpEntry .main.bar.help
.main.tools entrySet [list $file.reload $file.props SEPARATOR $tools.walk SEPARATOR $help.about]

# The browser's settings in a notebook dialog, one page a topic; Apply keeps it open.
proc showProperties {} {
    if {[info commands .main.props] eq ""} {
        NoteBkDialog new .main.props
        .main.props title "Browser settings"
        NoteBkPage new .main.props.general -label General
        DlgColumn new .main.props.general.col
        Label new .main.props.general.col.nameLabel -text "Corporate:"
        SingleLineText new .main.props.general.col.name
        .main.props.general.col.name text [$::corporate name]
        CheckButton new .main.props.general.col.frozen -label "Show frozen versions" -state 1
        NoteBkPage new .main.props.columns -label Columns
        DlgColumn new .main.props.columns.col
        foreach {name label} {version "Version" status "Status" holder "System version"} {
            CheckButton new .main.props.columns.col.$name -label $label -state 1
        }
        .main.props applyNowPressed {report "Settings applied."}
        .main.props okPressed {report "Settings kept."}
    }
    .main.props popUp
}

DlgColumn new .main.content
VerSplitter new .main.content.split
BrowsTree new .main.content.split.tree
.main.content.split.tree rowCount 12
.main.content.split.tree columnCount 24
BrowsView new .main.content.split.view
.main.content.split.view mode DETAIL
.main.content.split.view rowCount 12
.main.content.split.view columnCount 52
.main.content.split.tree view .main.content.split.view
BrowsHeader new .main.content.split.view.name -label File -width 22
BrowsHeader new .main.content.split.view.version -label Version -width 11
BrowsHeader new .main.content.split.view.status -label Status -width 12
BrowsHeader new .main.content.split.view.holder -label "System version" -width 22

# ---- The levels: each node knows its kind and its repository object ----
set icons {corporate viewnetconnect project viewnewfolder configVersion properties phase viewnewfolder
           system filenew}

# The levels below a level, each {kind object label}. A configuration version's phases are its
# project's.
proc childrenOf {kind object} {
    set children {}
    switch -- $kind {
        corporate {
            foreach project [[$object projectList] projects] {
                lappend children [list project $project [$project name]]
            }
        }
        project {
            foreach config [[$object configList] configs] {
                foreach configVersion [[$config configVersionList] configVersions] {
                    lappend children [list configVersion $configVersion "[$config name] [$configVersion versionNumber]"]
                }
            }
        }
        configVersion {
            foreach phase [phasesOf [$object project]] {
                lappend children [list phase $phase "[$phase name] ([$phase type])"]
            }
        }
        phase {
            foreach system [[$object systemList] systems] {
                lappend children [list system $system "[$system name] ([$system type])"]
            }
        }
    }
    return $children
}
proc phasesOf {project} {
    [$project phaseList] phases
}

set nodeCount 0
proc addNode {parent kind object label} {
    global icons level
    set node $parent.n[incr ::nodeCount]
    BrowsNode new $node -label $label -icon [dict get $icons $kind]
    set level($node) [list $kind $object]
    if {$kind ne "system"} {
        $node hasChildren 1
        $node unFolded [list fillNode $node]
    }
    $node selected [list showFileVersions $node]
    return $node
}

# A node's children are read from the repository the first time it is unfolded.
proc fillNode {node} {
    global level
    if {[llength [$node childSet]]} return
    lassign $level($node) kind object
    if {[catch {childrenOf $kind $object} children]} {
        report "The levels below [$node label] cannot be read: $children"
        return
    }
    foreach child $children {
        addNode $node {*}$child
    }
    if {![llength $children]} { $node hasChildren 0 }
}

# The systems at or below a level, each phase read once.
proc systemsUnder {kind object} {
    switch -- $kind {
        system { return [list $object] }
        phase { return [[$object systemList] systems] }
        configVersion { set phases [phasesOf [$object project]] }
        project { set phases [phasesOf $object] }
        corporate {
            set systems {}
            foreach project [[$object projectList] projects] {
                lappend systems {*}[systemsUnder project $project]
            }
            return $systems
        }
    }
    set systems {}
    foreach phase $phases {
        lappend systems {*}[systemsUnder phase $phase]
    }
    return $systems
}

# The list shows the file versions that the system versions at or below the node hold.
proc showFileVersions {node} {
    global level
    if {$node eq "" || ![$node selectState]} return
    set view .main.content.split.view
    foreach row [$view objectSet] { $row delete }
    lassign $level($node) kind object
    set count 0
    if {[catch {
        foreach system [systemsUnder $kind $object] {
            foreach systemVersion [[$system systemVersionList] systemVersions] {
                set links [$systemVersion fileVersionLinkList]
                if {[$links isNil]} continue
                foreach link [$links fileVersionLinks] {
                    set fileVersion [$link fileVersion]
                    set row [BrowsObject new $view.f[incr count] -label [[$link file] name] -smallIcon filenew \
                        -details [list [$fileVersion versionNumber] [$fileVersion status] \
                                      "[$system name] [$systemVersion versionNumber]"]]
                    $row activated [list openFileVersion $fileVersion [[$link file] name]]
                }
            }
        }
    } message]} {
        report "The file versions under [$node label] cannot be read: $message"
        return
    }
    report "[$node label]: $count file versions."
}

set root [addNode .main.content.split.tree corporate $corporate "[$corporate name] (corporate)"]

# The terminal prints the whole repository with the repository walk.
OutTermWindow new .main.content.terminal
.main.content.terminal rowCount 7
.main.content.terminal columnCount 72
proc walkRepository {} {
    set walk [file join $::here repositorywalk.tcl]
    .main.content.terminal commandLine \
        "echo Walking the repository...;[list [info nameofexecutable]] -b repository [list $walk] -Q5_brokerport=$::port -- $::corporateId"
    .main.content.terminal execute
}
.main.content.terminal ready {
    report "Repository walked."
    if {[runsOffscreen]} { after 200 finishOffscreen }
}

# Offscreen the tree is shown unfolded down to a system, whose file versions the list shows.
proc unfoldTo {path} {
    set node $::root
    foreach label $path {
        fillNode $node
        $node foldState 1
        set node [childLabelled $node $label]
    }
    return $node
}
proc childLabelled {node label} {
    foreach child [$node childSet] {
        if {[$child label] eq $label} { return $child }
    }
    return $node
}
proc finishOffscreen {} {
    photographWindow demo
    if {$::shots ne ""} { puts "The main window is photographed as [file join $::shots demo.png]." }
    foreach row [.main.content.split.view objectSet] {
        if {[$row label] eq "ledger classes"} { set diagramRow $row }
    }
    if {![info exists diagramRow]} {
        report "The ledger holds no class diagram."
        closeDemo
        return
    }
    # As a double click on the row does; the steps follow once the editor is shown.
    uplevel #0 [$diagramRow activated]
    after 0 editLikeAUser
}

# ---- The class diagram editor ----

# A file version of a class diagram opens in the editor; other files are only named.
proc openFileVersion {fileVersion name} {
    if {![$fileVersion isA Graph]} {
        report "$name is no diagram."
        return
    }
    PimRegister::extGui
    # The editor's class diagrams ask the client context where the user stands; without a
    # position of its own the demo stands at no level.
    if {[q5_var get Q5_levelpath_ids] eq "" && [q5_var get Q5_levelpath] eq ""} { q5_var set Q5_levelpath_ids "" }
    if {[info commands .main.editor] eq ""} { makeEditor }
    .main.editor title "Class diagram $name"
    .main.editor popUp
    update
    if {[catch {.main.editor.c.area edit $fileVersion} message]} {
        editorReport "$name cannot be opened: $message"
        return
    }
    # A dialog's area shown for the first time draws what it was given only when asked.
    .main.editor.c.area redraw
    editorReport "$name is open for editing."
}

# The editor's message line, also printed, so that a run without a display shows each step.
proc editorReport {text} {
    .main.editor.c.msg text $text
    puts "editor: $text"
}

# The editor window: its tool bar (the current symbol of the area, and its operations), the
# class diagram area and a message line; OK closes it.
proc editorTool {name label script} {
    PushButton new .main.editor.c.tools.$name -label $label
    .main.editor.c.tools.$name activated $script
}
proc makeEditor {} {
    TemplateDialog new .main.editor
    DlgColumn new .main.editor.c
    DlgRow new .main.editor.c.tools
    editorTool select Select {useSymbol Select}
    editorTool class Class {useSymbol cad_class}
    editorTool association Association {useSymbol association}
    editorTool undo Undo undoEdit
    editorTool save Save saveDiagram
    CADArea new .main.editor.c.area
    .main.editor.c.area setSize 600 340
    Label new .main.editor.c.msg -text ""
    .main.editor.c.area changed {editorReport "The diagram is changed."}
    .main.editor.c.area possibleOperationsChanged {
        set offered [.main.editor.c.area possibleOperations]
        .main.editor.c.tools.undo sensitive [expr {"undo" in $offered}]
        .main.editor.c.tools.save sensitive [expr {"save" in $offered}]
    }
    .main.editor okPressed {.main.editor.c.area quit}
}
proc useSymbol {symbol} {
    .main.editor.c.area currentSymbol $symbol
    editorReport "Tool: $symbol"
}
proc undoEdit {} {
    if {[catch {.main.editor.c.area toggleUndo} message]} { editorReport "Nothing undone: $message" }
}
proc saveDiagram {} {
    if {[catch {.main.editor.c.area save} message]} {
        editorReport "Not saved: $message"
    } else {
        editorReport "Saved."
    }
}

# Offscreen: the steps a user takes, through the toolkit's test commands, then the picture.
# The class "Account" is stored at 40, 40 (120 x 80), "Entry" beside it at 320, 40; Account is
# moved down by 80.
proc userStep {text} {
    puts "user: $text"
}
proc editLikeAUser {} {
    set area .main.editor.c.area
    update
    useSymbol Select
    userStep "clicks the class Account"
    testArea click $area 60 100
    # Account dragged down by the button held over a few motions.
    userStep "drags Account down by 80"
    testArea press $area 60 100
    foreach y {120 150 180} { testArea moveHeld $area 60 $y }
    testArea release $area 60 180
    useSymbol cad_class
    userStep "places a class below Entry"
    testArea click $area 360 260
    # A click on the new class's name starts editing it, one on empty space ends the edit.
    useSymbol Select
    userStep "names it Invoice"
    testArea click $area 360 226
    testArea type $area Invoice
    testArea click $area 560 320
    # An association drawn to Account, and taken back.
    useSymbol association
    userStep "draws an association from Invoice to Account"
    testArea click $area 360 280
    testArea click $area 100 170
    useSymbol Select
    userStep "undoes it"
    undoEdit
    userStep "saves the diagram"
    saveDiagram
    after 50 {set ::idled 1}
    vwait ::idled
    if {$::shots ne ""} {
        testDialog do [list grab [file join $::shots demo-editor.png]]
        puts "The editor is photographed as [file join $::shots demo-editor.png]."
    }
    .main.editor popDown
    closeDemo
}
proc closeDemo {} {
    puts "Goodbye."
    .main delete
}
.main closed closeDemo
.main firstExposed {
    puts "The main window \"[.main title]\" is shown at [.main geometry]."
    fillNode $root
    $root foldState 1
    if {[runsOffscreen]} {
        set node [unfoldTo {billing "main 1.1" "analysis (analysis)" "ledger (subsystem)"}]
        .main.content.split.tree selected $node
        showFileVersions $node
    } else {
        .main.content.split.tree selected $root
    }
    walkRepository
}
.main popUp
