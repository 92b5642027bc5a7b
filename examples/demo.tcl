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

# A main window laid out by rows and columns. With a display the program runs until the window
# is closed; offscreen it closes itself a moment after it was first shown.
PimRegister::gui
MainWindow new .main -title "Hello, $who" -geometry 360x160+80+80
DlgColumn new .main.content
DlgRow new .main.content.top
DlgRow new .main.content.bottom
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
    if {[runsOffscreen]} {
        after 200 closeDemo
    }
}
.main popUp
